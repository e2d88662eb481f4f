// The window on SDL's dummy video driver: it opens without a display, draws the UI from the models,
// letterboxes the reference resolution, takes clicks from the event queue and saves identical
// screenshots run after run.
#include "app/window/window.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/window/input_translator.hpp"
#include "app/window/png_file.hpp"
#include "app/window/view/ui_painter.hpp"
#include "engine/log.hpp"
#include "tests/app/ui_scene.hpp"
#include "tests/support/case_names.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/test_world.hpp"

using testing_support::drawFrame;
using testing_support::pixelAt;
using testing_support::UiScene;

namespace {

// Drives a real window on SDL's dummy driver from both ends: synthetic mouse and touch events go
// in through SDL's queue, and finished frames are read back as RGB bytes and checked pixel by
// pixel. The fixture holds a world, a scene built in it, a window and the translator that turns
// events into clicks on that world. Tests name points in the 1920x1080 reference space and let the
// window map them to its own pixels. Pushing an event only queues it; nothing reaches the scene
// until pump() runs. Changes to the models show in the next drawn frame, not in one already read.
struct DummyWindow : ::testing::Test {
    testing_support::TestWorld world;
    UiScene scene;
    std::unique_ptr<app::Window> window = testing_support::openDummyWindow();
    app::InputTranslator input{*world};

    // A fatal failure here makes gtest skip the test body, so the tests may use the window without
    // checking it again. The scene is built only once the window is known to exist.
    void SetUp() override {
        ASSERT_TRUE(window);
        scene.build(*world);
    }

    // The mapping uses the window's shape at the moment of the push, so a resize has to be pumped
    // before the next point is pushed. At 960x540 the reference point (900, 400) becomes the
    // window point (450, 200).
    void pushMouse(Uint32 type, glm::vec2 referencePoint, Uint32 which = 0) {
        const glm::vec2 p = window->toWindow(referencePoint);
        SDL_Event e{};
        e.type = type;
        e.button.windowID = window->id();
        // Tells a real mouse (0, the default) from the mouse events SDL makes out of touches,
        // which carry SDL_TOUCH_MOUSEID.
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = int(p.x);
        e.button.y = int(p.y);
        // SDL_Event is a union, so the type decides which member a reader looks at; a motion event
        // is read through e.motion, and its position is set there as well.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = int(p.x);
            e.motion.y = int(p.y);
        }
        // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a
        // negative number on an error. A failure leaves only this helper; the calling test runs
        // on.
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Touch positions are fractions of the window, not pixels: in a window 960 wide, x = 480 is
    // sent as 0.5. Both calls of a tap use the same touch and finger ids, so down and up belong to
    // one finger.
    void pushFinger(Uint32 type, glm::vec2 referencePoint) {
        const glm::vec2 p = window->toWindow(referencePoint);
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 7;
        e.tfinger.fingerId = 3;
        e.tfinger.x = p.x / float(window->size().x);
        e.tfinger.y = p.y / float(window->size().y);
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    }
    // Press and release are both queued before either is handled, so one pump sees the whole click
    // in order.
    void click(glm::vec2 referencePoint) {
        pushMouse(SDL_MOUSEBUTTONDOWN, referencePoint);
        pushMouse(SDL_MOUSEBUTTONUP, referencePoint);
        pump();
    }
    // Handles what is queued and hands each event the window passes on to the translator. The
    // expectation also fails the test if polling reports anything but true.
    void pump() {
        EXPECT_TRUE(window->pollEvents([&](const SDL_Event& e) { input.handle(e, *window); }));
    }
};

// 960x540 has the same 16:9 shape as the 1920x1080 reference, so the scale is exactly 0.5 and no
// bars are left: the area starts at 0, 0 and covers the window.
TEST_F(DummyWindow, OpensResizableAt960x540WithTheReferenceAreaFillingIt) {
    EXPECT_EQ(window->size(), glm::ivec2(960, 540));
    EXPECT_EQ(window->pixelSize(), glm::ivec2(960, 540));
    EXPECT_TRUE(SDL_GetWindowFlags(window->sdlWindow()) & SDL_WINDOW_RESIZABLE);
    const SDL_Rect area = window->referenceArea();
    EXPECT_EQ(area.x, 0);
    EXPECT_EQ(area.y, 0);
    EXPECT_EQ(area.w, 960);
    EXPECT_EQ(area.h, 540);
}

// The click counters are never reset, so each check states the running total: play stays at 1
// after its first click, and store reaches 1 only with the last one.
TEST_F(DummyWindow, AClickFromTheEventQueueRunsTheButtonUnderIt) {
    click(UiScene::centre(scene.play->rect));
    EXPECT_EQ(scene.playClicks, 1);
    EXPECT_EQ(scene.storeClicks, 0);

    // Down on one button and up on the other is no click.
    pushMouse(SDL_MOUSEBUTTONDOWN, UiScene::centre(scene.play->rect));
    pushMouse(SDL_MOUSEBUTTONUP, UiScene::centre(scene.store->rect));
    pump();
    EXPECT_EQ(scene.playClicks, 1);
    EXPECT_EQ(scene.storeClicks, 0);

    // A button that accepts no input takes no click.
    scene.store->interactable = false;
    click(UiScene::centre(scene.store->rect));
    EXPECT_EQ(scene.storeClicks, 0);
    scene.store->interactable = true;
    click(UiScene::centre(scene.store->rect));
    EXPECT_EQ(scene.storeClicks, 1);
}

// The queue holds the pairs interleaved, finger first and then its mouse twin, for the press and
// for the release. Counting both sources would give 2 clicks; the twin is recognised by its
// SDL_TOUCH_MOUSEID.
TEST_F(DummyWindow, ATouchClicksOnceThoughSdlAlsoReportsItAsTheMouse) {
    const glm::vec2 at = UiScene::centre(scene.play->rect);
    pushFinger(SDL_FINGERDOWN, at);
    pushMouse(SDL_MOUSEBUTTONDOWN, at, SDL_TOUCH_MOUSEID);
    pushFinger(SDL_FINGERUP, at);
    pushMouse(SDL_MOUSEBUTTONUP, at, SDL_TOUCH_MOUSEID);
    pump();
    EXPECT_EQ(scene.playClicks, 1);
}

// The slider runs from 700 to 1500, so a quarter is reference x 900, window x 450, and three
// quarters is 1300, window x 650. Both are whole window pixels, so the cut to int loses nothing
// and the exact float comparison holds. The release at the clamped end adds no fourth change, and
// neither does the motion after it.
TEST_F(DummyWindow, DraggingTheSliderSetsItsValueAndRunsItsHandler) {
    const engine::Rect r = scene.slider->rect;  // 700..1500 wide
    pushMouse(SDL_MOUSEBUTTONDOWN, {r.x + r.width * 0.25f, r.y + 10});
    pushMouse(SDL_MOUSEMOTION, {r.x + r.width * 0.75f, r.y + 400});  // off the slider, still dragging
    pushMouse(SDL_MOUSEMOTION, {r.x + r.width + 300, r.y});          // past its end: clamped
    pushMouse(SDL_MOUSEBUTTONUP, {r.x + r.width + 300, r.y});
    pushMouse(SDL_MOUSEMOTION, {r.x, r.y + 10});  // no longer held
    pump();
    EXPECT_EQ(scene.sliderChanges, (std::vector<float>{0.25f, 0.75f, 1.0f}));
    EXPECT_FLOAT_EQ(scene.slider->value(), 1.0f);
}

TEST_F(DummyWindow, DrawsTheShownCanvasWithItsElements) {
    app::UiPainter painter(window->renderer());
    const auto rgb = drawFrame(*window, painter, *world);
    // Three bytes per pixel, rows without padding; pixelAt is given the row width of 960 to find a
    // pixel.
    ASSERT_EQ(rgb.size(), 960u * 540 * 3);
    // Reads the first frame only, since it refers to rgb. Later frames have to be passed to
    // pixelAt themselves, as is done for the locked button.
    auto at = [&](glm::vec2 reference) { return pixelAt(rgb, 960, window->toWindow(reference)); };

    // The picture: its green panel at a corner inside it.
    const glm::ivec3 panel = at({scene.picture->rect.x + 20, scene.picture->rect.y + 20});
    EXPECT_EQ(panel.r, 0);
    EXPECT_GT(panel.g, 60);
    // The slider: filled left of its value, track right of it, in different colours.
    const engine::Rect s = scene.slider->rect;
    // The two points lie at 20% and 80% of the width, so the check needs the slider's value to lie
    // between them.
    EXPECT_NE(at({s.x + s.width * 0.2f, s.y + s.height / 2}), at({s.x + s.width * 0.8f, s.y + s.height / 2}));
    // Buttons are panels; a button that accepts no input looks darker.
    const glm::vec2 storeCorner{scene.store->rect.x + 30, scene.store->rect.y + 30};
    // Taken from the first frame, while the button still accepts input, to compare with the second
    // frame below.
    const glm::ivec3 open = at(storeCorner);
    EXPECT_GT(open.r + open.g + open.b, 0);
    scene.store->interactable = false;
    const glm::ivec3 locked =
        pixelAt(drawFrame(*window, painter, *world), 960, window->toWindow(storeCorner));
    EXPECT_LT(locked.r + locked.g + locked.b, open.r + open.g + open.b);
    // Off every element the frame is black.
    EXPECT_EQ(at({1800, 1000}), glm::ivec3(0));

    // A hidden canvas draws nothing at all.
    scene.canvas->setEnabled(false);
    // Every byte has to be 0, so one lit channel anywhere in the frame fails this.
    const auto hidden = drawFrame(*window, painter, *world);
    EXPECT_EQ(std::count(hidden.begin(), hidden.end(), 0), long(hidden.size()));
}

TEST_F(DummyWindow, DrawsTextsInTheirColour) {
    app::UiPainter painter(window->renderer());
    if (!painter.texts().hasFont()) GTEST_SKIP() << "no DejaVu font on this machine";
    const auto rgb = drawFrame(*window, painter, *world);
    const engine::Rect t = scene.title->rect;
    int red = 0;
    // Steps of 2 reference units are steps of one window pixel at this scale, so each pixel of the
    // title's rectangle is looked at once.
    for (float y = t.y; y < t.y + t.height; y += 2)
        for (float x = t.x; x < t.x + t.width; x += 2) {
            const glm::ivec3 p = pixelAt(rgb, 960, window->toWindow({x, y}));
            // The limits leave room for the blended edges of the glyphs; only nearly pure red
            // counts.
            if (p.r > 200 && p.g < 40 && p.b < 40) ++red;
        }
    EXPECT_GT(red, 100);  // the title's glyphs, in red

    // A steady screen renders its texts once.
    const size_t renders = painter.texts().renders();
    drawFrame(*window, painter, *world);
    EXPECT_EQ(painter.texts().renders(), renders);
    scene.title->text = "Level 2";
    drawFrame(*window, painter, *world);
    EXPECT_EQ(painter.texts().renders(), renders + 1);
}

// With room for 2, the third text pushes out "one", leaving "two" and "three" after 3 renders.
// Asking for "three" is a hit; asking for "one" renders it again, the 4th. The two last requests
// differ from it in size or colour and bring the count to 6.
TEST_F(DummyWindow, TheTextCacheKeepsOnlyItsCapacity) {
    app::TextCache cache(window->renderer(), {}, 2);
    if (!cache.hasFont()) GTEST_SKIP() << "no DejaVu font on this machine";
    const SDL_Color white{255, 255, 255, 255};
    for (const char* t : {"one", "two", "three"}) EXPECT_TRUE(cache.get(t, 20, white, 0).texture);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.renders(), 3u);
    cache.get("three", 20, white, 0);  // kept
    EXPECT_EQ(cache.renders(), 3u);
    cache.get("one", 20, white, 0);  // the oldest went first
    EXPECT_EQ(cache.renders(), 4u);
    cache.get("one", 21, white, 0);             // another size is another text
    cache.get("one", 21, {255, 0, 0, 255}, 0);  // and another colour
    EXPECT_EQ(cache.renders(), 6u);
}

TEST_F(DummyWindow, WithoutItsFontItSaysSoOnceAndDrawsTheRest) {
    // Has to exist before the painter, because the message is already expected once the painter
    // has been made and asked for its font.
    engine::LogCapture log;
    app::UiPainter painter(window->renderer(), "/nonexistent/DejaVuSans.ttf");
    EXPECT_FALSE(painter.texts().hasFont());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("texts are not drawn"), std::string::npos) << log.lines()[0];
    const auto rgb = drawFrame(*window, painter, *world);
    EXPECT_NE(pixelAt(rgb, 960, window->toWindow({scene.picture->rect.x + 20, scene.picture->rect.y + 20})),
              glm::ivec3(0));
    // Still one line after a whole frame: drawing the scene's texts without a font does not repeat
    // the message.
    EXPECT_EQ(log.lines().size(), 1u);
}

// At a fill of 0.5 the picture ends at half its width, so 5% is drawn while 60% and 95% stay
// black. At 0 even the 5% point is black, so nothing of the panel is left behind.
TEST_F(DummyWindow, AnImageShowsOnlyItsFilledShareFromTheLeft) {
    app::UiPainter painter(window->renderer());
    scene.picture->fillAmount = 0.5f;
    const auto rgb = drawFrame(*window, painter, *world);
    const engine::Rect r = scene.picture->rect;
    EXPECT_NE(pixelAt(rgb, 960, window->toWindow({r.x + r.width * 0.05f, r.y + 20})), glm::ivec3(0));
    EXPECT_EQ(pixelAt(rgb, 960, window->toWindow({r.x + r.width * 0.6f, r.y + 20})), glm::ivec3(0));
    EXPECT_EQ(pixelAt(rgb, 960, window->toWindow({r.x + r.width * 0.95f, r.y + 20})), glm::ivec3(0));
    scene.picture->fillAmount = 0.0f;
    const auto empty = drawFrame(*window, painter, *world);
    EXPECT_EQ(pixelAt(empty, 960, window->toWindow({r.x + r.width * 0.05f, r.y + 20})), glm::ivec3(0));
}

TEST_F(DummyWindow, APictureIsDrawnAsItsShapeOverItsPanel) {
    app::UiPainter painter(window->renderer());
    painter.pictures().set("fillStar", {app::Shape::Diamond, engine::Color::white()});
    const auto rgb = drawFrame(*window, painter, *world);
    const engine::Rect r = scene.picture->rect;
    auto at = [&](float fx, float fy) {
        return pixelAt(rgb, 960, window->toWindow({r.x + r.width * fx, r.y + r.height * fy}));
    };
    // The panel's colour is sampled at 5% of each side, well outside the diamond, and serves as
    // the reference for the other points.
    const glm::ivec3 panel = at(0.05f, 0.05f);
    EXPECT_NE(at(0.5f, 0.5f), panel);  // the diamond's middle
    // Its inside corners are the panel: the diamond is not its bounding box.
    for (const glm::vec2 corner :
         {glm::vec2(0.2f, 0.2f), glm::vec2(0.8f, 0.2f), glm::vec2(0.2f, 0.8f), glm::vec2(0.8f, 0.8f)})
        EXPECT_EQ(at(corner.x, corner.y), panel) << corner.x << "," << corner.y;
}

// The popup is created after the menu, so drawing in creation order would put its blue cover on
// top. Only the sort order puts it below.
TEST_F(DummyWindow, AHigherSortOrderDrawsOnTopWhateverTheSceneOrder) {
    world->build([&](engine::World& w) {
        engine::Object& popup = w.createObject("Popup");
        popup.addComponent<engine::Canvas>().sortOrder = -1;  // below the menu canvas (sort order 0)
        auto& cover = w.createObject("Cover", &popup).addComponent<engine::Image>();
        cover.rect = {0, 0, 1920, 1080};
        cover.color = {0, 0, 1, 1};
    });
    app::UiPainter painter(window->renderer());
    const glm::vec2 inPicture = window->toWindow({scene.picture->rect.x + 20, scene.picture->rect.y + 20});
    EXPECT_EQ(pixelAt(drawFrame(*window, painter, *world), 960, inPicture).b,
              0);  // the menu's picture on top
    // Now the popup's -1 is above the menu's -2, and the same pixel turns fully blue without any
    // object being moved.
    scene.canvas->sortOrder = -2;
    EXPECT_EQ(pixelAt(drawFrame(*window, painter, *world), 960, inPicture), glm::ivec3(0, 0, 255));
}

TEST_F(DummyWindow, TheSameSceneGivesTheSamePixelsAndTheScreenshotHoldsThem) {
    app::UiPainter painter(window->renderer());
    // Kept as plain bytes, so it outlives the window it was read from.
    const auto first = drawFrame(*window, painter, *world);

    // A second window, painter and world from scratch.
    window.reset();
    testing_support::TestWorld otherWorld;
    UiScene other;
    other.build(*otherWorld);
    auto again = testing_support::openDummyWindow();
    ASSERT_TRUE(again);
    app::UiPainter otherPainter(again->renderer());
    // Clearing comes before painting: the painter draws over what is there, and pixels off every
    // element would otherwise keep their old content.
    again->clear();
    otherPainter.paint(*otherWorld, again->pixelBox());
    EXPECT_EQ(again->readPixels(), first);

    testing_support::TempDir dir;
    const auto file = dir.path() / "menu.png";
    // An empty string means success; on a failure the assertion prints the text returned. The same
    // goes for the error of the decoded file.
    ASSERT_EQ(again->saveScreenshot(file), "");
    const app::PngImage decoded = app::readPng(file);
    ASSERT_EQ(decoded.error, "");
    EXPECT_EQ(decoded.width, 960);
    EXPECT_EQ(decoded.height, 540);
    EXPECT_EQ(decoded.rgb, first);
}

// A window of another shape: the reference area letterboxed into it, bars black, clicks mapped through.
// A window size, printed as the test's name shows it.
struct WindowSize : glm::ivec2 {
    friend void PrintTo(const WindowSize& size, std::ostream* os) { *os << size.x << "x" << size.y; }
};

// Runs the same fixture in a window whose shape is not 16:9. The white backdrop makes the whole
// reference area bright, so a black pixel can only be a bar.
struct OtherShape : DummyWindow, ::testing::WithParamInterface<WindowSize> {
    void SetUp() override {
        // Replaces the fixture's 960x540 window before the base SetUp, so that the base checks the
        // window the test really uses.
        window = testing_support::openDummyWindow(GetParam().x, GetParam().y);
        DummyWindow::SetUp();
        // A white backdrop over the whole reference area, below the menu.
        world->build([&](engine::World& w) {
            engine::Object& back = w.createObject("Backdrop");
            back.addComponent<engine::Canvas>().sortOrder = -1;
            w.createObject("White", &back).addComponent<engine::Image>().rect = {0, 0, 1920, 1080};
        });
    }
};

// The scale is the smaller of the two ratios: for 1280x540 the smaller of 0.67 and 0.5, for
// 960x720 the smaller of 0.5 and 0.67. Both give an area of 960x540, with bars of 160 pixels left
// and right or 90 above and below.
TEST_P(OtherShape, LetterboxesTheReferenceAreaAndMapsClicksThroughIt) {
    const glm::ivec2 size = GetParam();
    ASSERT_EQ(window->pixelSize(), size);
    app::UiPainter painter(window->renderer());
    const auto rgb = drawFrame(*window, painter, *world);
    const SDL_Rect area = window->referenceArea();
    EXPECT_EQ(area.w, 960);
    EXPECT_EQ(area.h, 540);
    EXPECT_EQ(area.x, (size.x - 960) / 2);
    EXPECT_EQ(area.y, (size.y - 540) / 2);
    // Bars black, the area's corners drawn.
    EXPECT_EQ(pixelAt(rgb, size.x, {0, 0}), glm::ivec3(0));
    EXPECT_EQ(pixelAt(rgb, size.x, {size.x - 1, size.y - 1}), glm::ivec3(0));
    EXPECT_EQ(pixelAt(rgb, size.x, {area.x, area.y}), glm::ivec3(255));
    // The last pixel inside the area is at start + size - 1; for 1280x540 that is x = 160 + 960 -
    // 1 = 1119, and x = 1120 is already bar.
    EXPECT_EQ(pixelAt(rgb, size.x, {area.x + area.w - 1, area.y + area.h - 1}), glm::ivec3(255));

    click(UiScene::centre(scene.play->rect));
    EXPECT_EQ(scene.playClicks, 1);
    // A click on the bar reaches nothing, not even the edge of the area.
    SDL_Event e{};
    // The zeroed event leaves the position at (0, 0), which lies in a bar for both shapes. It goes
    // straight to the translator, not through the queue.
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    bool taken = false;
    // Set only after the click above, which needed the translator's own way to the scene's
    // buttons.
    input.setActions({.pointerDown = [&](glm::vec2) { return taken = true; }});
    input.handle(e, *window);
    EXPECT_FALSE(taken);
}

INSTANTIATE_TEST_SUITE_P(Pillarbox, OtherShape, ::testing::Values(WindowSize{{1280, 540}}),
                         testing_support::CaseName());
INSTANTIATE_TEST_SUITE_P(Letterbox, OtherShape, ::testing::Values(WindowSize{{960, 720}}),
                         testing_support::CaseName());

TEST_F(DummyWindow, FollowsAResizeOfTheWindow) {
    SDL_SetWindowSize(window->sdlWindow(), 960, 720);
    // The resize has to be handled before the click below, whose position is worked out from the
    // window's new area: the height grows by 180, so the area starts 90 lower.
    pump();
    EXPECT_EQ(window->size(), glm::ivec2(960, 720));
    EXPECT_EQ(window->pixelSize(), glm::ivec2(960, 720));
    EXPECT_EQ(window->referenceArea().y, 90);
    click(UiScene::centre(scene.play->rect));
    EXPECT_EQ(scene.playClicks, 1);
}

// An offscreen window has no SDL window behind it, and its id is 0, which SDL gives to no real
// window. The scene is drawn at a quarter of the reference size, and the last check asks only that
// some byte is not black.
TEST(OffscreenWindow, DrawsWithoutAnyDisplay) {
    testing_support::TestWorld world;
    UiScene scene;
    scene.build(*world);
    auto window = app::Window::open({.width = 480, .height = 270, .offscreen = true});
    ASSERT_TRUE(window);
    EXPECT_EQ(window->id(), 0u);
    EXPECT_EQ(window->pixelSize(), glm::ivec2(480, 270));
    app::UiPainter painter(window->renderer());
    const auto rgb = drawFrame(*window, painter, *world);
    ASSERT_EQ(rgb.size(), 480u * 270 * 3);
    EXPECT_NE(std::count(rgb.begin(), rgb.end(), 0), long(rgb.size()));
}

// A width of 0 cannot give a window: open returns an empty pointer and logs exactly one line. The
// capture is made first, so that it sees that line.
TEST(WindowOpen, SaysWhyItCannotOpen) {
    engine::LogCapture log;
    EXPECT_FALSE(app::Window::open({.width = 0, .height = 540, .offscreen = true}));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("window:"), std::string::npos);
}

}  // namespace
