// UI element models and audio sources.
#include <gtest/gtest.h>

#include "engine/audio.hpp"
#include "engine/ui.hpp"
#include "engine/world.hpp"
#include "tests/support/test_world.hpp"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Google Test builds a new fixture for each test, so no control carries over. The members are
// initialised in declaration order: the world must come first, then the canvas object, then the
// canvas on it.
struct Ui : ::testing::Test {
    TestWorld w;
    Object& canvasObject = w->createObject("canvas");
    Canvas& canvas = canvasObject.addComponent<Canvas>();

    // With no parent given, the button goes under the fixture's canvas; passing another canvas's
    // object puts it on that canvas instead. The order of calls matters to the hit tests, since
    // later elements draw on top.
    Button& button(const char* name, Rect rect, Object* parent = nullptr) {
        Button& b = w->createObject(name, parent ? parent : &canvasObject).addComponent<Button>();
        b.rect = rect;
        return b;
    }
};

TEST_F(Ui, ButtonRunsItsHandlersOnlyWhileItAcceptsInput) {
    int clicks = 0;
    Button& b = button("play", {0, 0, 100, 50});
    b.addListener([&] { ++clicks; });
    EXPECT_TRUE(b.press());
    b.interactable = false;
    EXPECT_FALSE(b.press());
    b.interactable = true;
    canvas.setEnabled(false);  // a hidden canvas hides its elements
    EXPECT_FALSE(b.shown());
    EXPECT_FALSE(b.press());
    canvas.setEnabled(true);
    // The canvas is enabled again first, so the refusal below can come only from the inactive
    // object.
    b.object().setActive(false);
    EXPECT_FALSE(b.press());
    // Four presses were made and just the first was accepted, so a refused press must not reach
    // the handler.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, HitTestFindsTheTopmostShownInputAcceptingControl) {
    Button& below = button("below", {0, 0, 200, 200});
    Button& above = button("above", {50, 50, 100, 100});
    EXPECT_EQ(hitTest(*w, {60, 60}), &above);  // later in scene order draws on top
    EXPECT_EQ(hitTest(*w, {10, 10}), &below);
    EXPECT_EQ(hitTest(*w, {300, 300}), nullptr);
    // A control that refuses input does not block the press either: the same point now falls
    // through to the button underneath.
    above.interactable = false;
    EXPECT_EQ(hitTest(*w, {60, 60}), &below);

    Object& popupObject = w->createObject("popup");
    Canvas& popup = popupObject.addComponent<Canvas>();
    popup.sortOrder = 5;
    Button& onPopup = button("ok", {0, 0, 100, 100}, &popupObject);
    // Same rect as the popup's button, and created after it. Once the popup is disabled, this one
    // also beats "below", whose rect holds {10, 10} too.
    button("late on base", {0, 0, 100, 100});
    EXPECT_EQ(hitTest(*w, {10, 10}), &onPopup);  // a higher sort order wins over scene order
    popup.setEnabled(false);
    EXPECT_EQ(hitTest(*w, {10, 10})->object().name(), "late on base");
}

TEST_F(Ui, AShownCoveringCanvasTakesEveryPressFromTheCanvasesBelow) {
    Button& start = button("start", {0, 0, 400, 400});
    Object& pauseObject = w->createObject("pause");
    Canvas& pause = pauseObject.addComponent<Canvas>();
    pause.sortOrder = 7;
    pause.coversBelow = true;
    Button& resume = button("resume", {300, 300, 100, 100}, &pauseObject);

    EXPECT_EQ(hitTest(*w, {10, 10}), nullptr);  // the start button lies under the pause screen
    // Both buttons hold this point, as start spans 0 to 400 and resume 300 to 400 on each axis.
    EXPECT_EQ(hitTest(*w, {350, 350}), &resume);
    EXPECT_FALSE(reachable(start));
    EXPECT_TRUE(reachable(resume));
    EXPECT_TRUE(covered(start.object()));
    // The result is the sort order of the covering canvas, and an empty optional once nothing
    // covers.
    EXPECT_EQ(coveringOrder(*w), 7);

    pause.setEnabled(false);  // a hidden screen covers nothing
    EXPECT_EQ(hitTest(*w, {10, 10}), &start);
    EXPECT_TRUE(reachable(start));
    EXPECT_EQ(coveringOrder(*w), std::nullopt);

    pause.setEnabled(true);
    pause.coversBelow = false;  // a see-through layer lets presses through where it has no control
    EXPECT_EQ(hitTest(*w, {10, 10}), &start);
}

TEST_F(Ui, ATouchAreaGrowsASmallControlAboutItsMiddleAndStaysWhereAFingerCanReach) {
    const TouchReach reach{.minSize = {100, 100}, .within = {0, 0, 1000, 900}};
    struct Case {
        const char* what;
        Rect drawn, area;
    };
    // In the first case the middle is (320, 330), so a 100 by 100 area starts at (270, 280). In
    // the third the middle is (320, 875); the grown area would span y 825 to 925, past the reach's
    // 900, so it moves up to 800. In the last the width grows from 50 to 100 about x 325, while
    // the height is cut from 2000 to 900.
    const Case cases[] = {
        {"grown each way about its middle", {300, 300, 40, 60}, {270, 280, 100, 100}},
        {"a control bigger than the least keeps its size", {300, 300, 200, 150}, {300, 300, 200, 150}},
        {"moved up out of the bottom band", {300, 860, 40, 30}, {270, 800, 100, 100}},
        {"moved right off the left edge", {0, 300, 40, 40}, {0, 270, 100, 100}},
        {"a big drawing that reaches into the band is moved up too",
         {300, 850, 200, 200},
         {300, 700, 200, 200}},
        {"taller than the screen's reach: cut to it", {300, 0, 50, 2000}, {275, 0, 100, 900}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Rect a = touchArea(c.drawn, reach);
        EXPECT_FLOAT_EQ(a.x, c.area.x);
        EXPECT_FLOAT_EQ(a.y, c.area.y);
        EXPECT_FLOAT_EQ(a.width, c.area.width);
        EXPECT_FLOAT_EQ(a.height, c.area.height);
    }
}

TEST_F(Ui, APressInATouchAreaGoesToTheNearestDrawingAndADrawingWinsOverAnyArea) {
    const TouchReach reach{.minSize = {100, 100}};
    // The areas of left and right span x 70 to 170 and 130 to 230, so they overlap from 130 to
    // 170. At x 145 left's drawing is 5 away and right's 15; at x 156 the distances are 16 and 4.
    Button& left = button("left", {100, 100, 40, 40});
    Button& right = button("right", {160, 100, 40, 40});
    Button& big = button("big", {400, 100, 200, 200});
    EXPECT_EQ(hitTest(*w, {90, 120}), nullptr) << "without a reach, only the drawing";
    EXPECT_EQ(hitTest(*w, {90, 120}, reach), &left);
    EXPECT_EQ(hitTest(*w, {145, 120}, reach), &left) << "both areas hold it: the nearer drawing";
    EXPECT_EQ(hitTest(*w, {156, 120}, reach), &right);
    EXPECT_EQ(hitTest(*w, {380, 150}, reach), nullptr) << "a big control's area is its drawing";
    EXPECT_EQ(hitTest(*w, {420, 150}, reach), &big);
    // The point is still inside left's area, so left gets the press once right stops accepting
    // input.
    right.interactable = false;
    EXPECT_EQ(hitTest(*w, {156, 120}, reach), &left);
}

// Takes the values a slider hands it, while its object lives.
struct ValueLog : Component {
    std::vector<float> values;
    void take(float v) { values.push_back(v); }
};

TEST_F(Ui, SliderRunsItsHandlerForPlayerInputOnlyAndClamps) {
    Slider& s = w->createObject("slider", &canvasObject).addComponent<Slider>();
    std::vector<float> changes;
    s.addListener([&](float v) { changes.push_back(v); });
    s.setValue(0.5f);
    // Setting from code clamps to the top of the range as well, but calls no handler.
    s.setValue(7.0f);
    EXPECT_FLOAT_EQ(s.value(), 1.0f);
    EXPECT_TRUE(changes.empty());
    s.playerSetValue(0.25f);
    s.playerSetValue(0.25f);  // no change, no call
    // The handler gets the clamped 0, not the raw -3, and runs because 0 differs from 0.25.
    s.playerSetValue(-3.0f);
    EXPECT_EQ(changes, (std::vector<float>{0.25f, 0.0f}));
    s.interactable = false;
    EXPECT_FALSE(s.playerSetValue(0.9f));
    EXPECT_FLOAT_EQ(s.value(), 0.0f);
}

TEST_F(Ui, ASliderDropsTheHandlerOfADestroyedComponentByItself) {
    Slider& s = w->createObject("slider", &canvasObject).addComponent<Slider>();
    Object& listener = w->createObject("listener");
    ValueLog& log = listener.addComponent<ValueLog>();
    std::vector<float> others;
    // This form ties the handler to the component that owns it. The lambda added next names no
    // owner, so it must survive the listener's destruction.
    s.onValueChanged.addListener(log, &ValueLog::take);
    s.addListener([&](float v) { others.push_back(v); });
    s.playerSetValue(0.5f);
    EXPECT_EQ(log.values, (std::vector<float>{0.5f}));
    w->destroy(listener);
    w.frames(1);  // the listener is freed at the end of the frame
    EXPECT_EQ(s.onValueChanged.listenerCount(), 1u);
    s.playerSetValue(0.75f);
    EXPECT_EQ(others, (std::vector<float>{0.5f, 0.75f}));
}

struct Sound : ::testing::Test {
    TestWorld w;
    AudioSource& source = w->createObject("music").addComponent<AudioSource>();
    // The clip lasts half a second; the durations in the tests below are chosen around that
    // length.
    void SetUp() override { source.clip = {"beep", 0.5f}; }
};

TEST_F(Sound, PlayRestartsAndAClipEndsUnlessItLoops) {
    source.play();
    w.seconds(0.3);
    EXPECT_TRUE(source.isPlaying());
    source.play();
    EXPECT_FLOAT_EQ(source.playbackTime(), 0.0f);
    // Counted from the restart, 0.6 s is past the clip's end.
    w.seconds(0.6);
    EXPECT_FALSE(source.isPlaying());
    source.loop = true;
    source.play();
    // Two seconds is four clip lengths, so the playback time must have wrapped to stay under 0.5.
    w.seconds(2.0);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.playbackTime(), 0.5f);
}

TEST_F(Sound, DisablingStopsAndPlayOnLoadStartsOnEnable) {
    source.play();
    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    // Set while the source is disabled, because enabling is what starts it.
    source.playOnAwake = true;
    source.setEnabled(true);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(Sound, GlobalPauseHoldsEverySource) {
    source.play();
    w.seconds(0.1);
    const float at = source.playbackTime();
    w->audio().setPaused(true);
    // Longer than the whole clip: without the pause the source would have ended. A held source
    // still counts as playing.
    w.seconds(1.0);
    EXPECT_FLOAT_EQ(source.playbackTime(), at);
    EXPECT_TRUE(source.isPlaying());
    w->audio().setPaused(false);
    w.seconds(0.1);
    EXPECT_GT(source.playbackTime(), at);
}

}  // namespace
