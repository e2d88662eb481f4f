// The race in 3D, drawn offscreen through EGL from the real race scene ridden by the built-in player:
// the camera keeps the player's horse in the middle of the frame, the horses stand still at the gates
// and gallop once released, and the win view circles the winner. The player's jockey and marker are
// the only yellow in the frame before the final stretch, so they show where the player's horse is.
#include "app/window/render3d/race_renderer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/common/ui_actions.hpp"
#include "app/headless/autoplayer.hpp"
#include "app/window/render3d/horse_looks.hpp"
#include "app/window/render3d/turntable.hpp"
#include "app/window/view/game_view.hpp"
#include "app/window/window.hpp"
#include "content/game_content.hpp"
#include "content/layout/screen_layout.hpp"
#include "content/tables.hpp"
#include "engine/log.hpp"
#include "engine/settings_store.hpp"
#include "game/race/GameManager.hpp"
#include "game/race/RaceGhost.hpp"
#include "game/race/StartRace.hpp"
#include "game/scene_names.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
#include "packages/camera_rig/CameraBrain.hpp"
#include "packages/ghost/GhostRider.hpp"
#include "packages/orbit_camera/OrbitCamera.hpp"
#include "tests/support/game_view_3d.hpp"
#include "tests/support/platform.hpp"
#include "tests/support/test_world.hpp"

namespace {

using testing_support::kHeight;
using testing_support::kWidth;

struct Yellow {
    glm::vec2 centre{0.0f};  // as a share of the frame's width and height
    int pixels = 0;
};

Yellow yellowIn(const std::vector<uint8_t>& rgb) {
    Yellow y;
    glm::dvec2 sum(0.0);
    for (int py = 0; py < kHeight; ++py)
        for (int px = 0; px < kWidth; ++px) {
            const uint8_t* p = &rgb[static_cast<size_t>(py * kWidth + px) * 3];
            if (p[0] > 140 && p[1] > 0.8 * p[0] && p[2] < 0.35 * p[0]) {
                sum += glm::dvec2(px, py);
                ++y.pixels;
            }
        }
    if (y.pixels) y.centre = glm::vec2(sum / double(y.pixels)) / glm::vec2(kWidth, kHeight);
    return y;
}

size_t differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    size_t n = 0;
    for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
        n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return n;
}

struct Race3d : testing_support::GameView3dTest<kWidth, kHeight> {
    testing_support::TestWorld w{1};
    app::AutoPlayer player{1};

    void SetUp() override {
        GameView3dTest::SetUp();
        if (!ready()) return;
        w->setBuildList(content::buildList(nullptr));
        w->loadSceneNow(content::kRaceScene);
    }
    app::RaceRenderer& renderer() { return *view->renderer3d(); }
    std::vector<uint8_t> frame() {
        EXPECT_TRUE(renderer().draw(*w, {0, 0, kWidth, kHeight}));
        return window->gl()->readPixels();
    }
    void ride(double seconds, bool play = true) {
        for (double t = 0; t < seconds; t += testing_support::kFrame) {
            if (play) player.beforeFrame(*w);
            w.frames(1);
        }
    }
    bool released() {
        const game::StartRace* start = game::StartRace::instance.get();
        return start && start->startTimer;
    }
    float cameraHeading() {
        const glm::vec3 f = w->findObjectOfType<packages::CameraBrain>()->transform().forward();
        return glm::degrees(std::atan2(f.x, f.z));
    }
};

TEST_F(Race3d, ThePlayersHorseIsNearTheMiddleWhileTheCameraFollows) {
    for (int k = 0; k < 60 * 10 && !released(); ++k) ride(testing_support::kFrame);
    ASSERT_TRUE(released());
    for (int moment = 0; moment < 4; ++moment) {
        ride(5.0);
        const Yellow y = yellowIn(frame());
        ASSERT_GT(y.pixels, 60) << "no player's jockey in the frame at " << w->time() << " s";
        EXPECT_NEAR(y.centre.x, 0.5f, 0.08f) << "at " << w->time() << " s";
        EXPECT_NEAR(y.centre.y, 0.5f, 0.2f) << "at " << w->time() << " s";
    }
}

// The start lights stand clear of the player's jockey, the start's verdict and the final-sprint banner
// clear of the player's horse, from its feet to the marker over its jockey; and the lens widens while
// the horse sprints and comes back after.
TEST_F(Race3d, LightsAndCaptionsLeaveThePlayersHorseClearAndTheLensWidensInTheSprint) {
    const engine::Object* verdict = app::findAny(*w, "Verdict PERFECT START!");
    const engine::Object* banner = app::findAny(*w, game::names::kFinalSprintText);
    const engine::Object* scoreCard = app::findAny(*w, "ScoreCard_Canvas");
    ASSERT_TRUE(verdict && banner && scoreCard);
    const auto* brain = w->findObjectOfType<packages::CameraBrain>();
    // Before the release: none of the start lights stands between the camera and the player's jockey.
    int lit = 0;
    for (int k = 0; k < 60 * 10 && !released(); k += 10) {
        ride(10 * testing_support::kFrame);
        // Looked up afresh: the models of the horses not chosen go at the first frame, racers and all.
        const engine::Object* racer = w->find(game::names::kPlayer);
        ASSERT_TRUE(racer);
        frame();
        const glm::vec3 jockey =
            renderer().toReference(racer->transform().position() + glm::vec3(0, 2.6f, 0));
        for (const char* name : {"Circle 1", "Circle 2", "Circle 3"}) {
            const engine::Object* light = app::findAny(*w, name);
            if (!light || !light->activeInHierarchy()) continue;
            ++lit;
            const engine::Rect r = light->getComponent<engine::Image>()->rect;
            EXPECT_FALSE(r.contains({jockey.x, jockey.y})) << name << " covers the player's jockey";
            EXPECT_GT(std::abs(r.x + r.width / 2 - jockey.x), r.width) << name << " stands over the jockey";
        }
    }
    EXPECT_GT(lit, 0) << "the start lights were never seen";
    int looked = 0;
    float widest = 0.0f;
    for (int k = 0; k < 60 * 120 && !app::isShown(*scoreCard); ++k) {
        ride(testing_support::kFrame);
        widest = std::max(widest, brain->fieldOfView);
        if (k % 15) continue;
        for (const engine::Object* caption : {verdict, banner}) {
            if (!caption->activeInHierarchy()) continue;
            const engine::Object* racer = w->find(game::names::kPlayer);
            ASSERT_TRUE(racer);
            frame();  // the renderer's view of this frame
            const glm::vec3 feet = racer->transform().position();
            const glm::vec3 low = renderer().toReference(feet);
            const glm::vec3 high = renderer().toReference(feet + glm::vec3(0, 4.2f, 0));
            const engine::Rect r = caption->getComponent<engine::Text>()->rect;
            EXPECT_TRUE(r.y + r.height <= high.y || r.y >= low.y)
                << caption->name() << " at " << r.y << ".." << r.y + r.height << " covers the horse at "
                << high.y << ".." << low.y << ", " << w->time() << " s";
            ++looked;
        }
    }
    EXPECT_GT(looked, 3) << "the captions were hardly seen";
    EXPECT_GT(widest, 46.0f) << "the lens never widened in the sprint";
    ride(3.0);
    EXPECT_NEAR(brain->fieldOfView, 42.0f, 0.5f) << "the lens came back once the sprint was over";
}

// Through a whole race, its bends and all, each rival's name stands over its own horse as the frame
// shows it: above its head, and no further to the side than half the name's width.
TEST_F(Race3d, EachRivalsNameStaysOverItsHorseThroughTheBends) {
    for (int k = 0; k < 60 * 10 && !released(); ++k) ride(testing_support::kFrame);
    ASSERT_TRUE(released());
    const engine::Object* scoreCard = app::findAny(*w, "ScoreCard_Canvas");
    float lastHeading = cameraHeading(), turned = 0.0f;
    int checked = 0;
    for (int k = 0; k < 60 * 120 && !app::isShown(*scoreCard); ++k) {
        ride(testing_support::kFrame);
        if (k % 20) continue;
        frame();
        const float heading = cameraHeading();
        turned += std::abs(std::remainder(heading - lastHeading, 360.0f));
        lastHeading = heading;
        for (const app::RaceRenderer::PlacedLabel& label : renderer().placeLabels(view->painter())) {
            const engine::Object* horse = w->find(label.name);
            ASSERT_TRUE(horse) << "a label names no horse: " << label.name;
            const glm::vec3 feet = renderer().toReference(horse->transform().position());
            const glm::vec3 head =
                renderer().toReference(horse->transform().position() + glm::vec3(0, 2.4f, 0));
            const engine::Rect& r = label.rect;
            if (r.x + r.width < 0 || r.x > engine::kReferenceWidth || r.y > engine::kReferenceHeight)
                continue;  // beside or below the frame: not seen
            const std::string where = label.name + " at " + std::to_string(w->time()) + " s";
            EXPECT_NEAR(r.x + r.width / 2, head.x, r.width / 2) << where;
            EXPECT_LE(r.y + r.height, head.y + 2.0f) << where << ": the name sinks into the horse";
            // Risen clear of the names of the horses in front, but never by more than a few names.
            EXPECT_GT(r.y + r.height, head.y - 4.0f * r.height - (feet.y - head.y))
                << where << ": it floats off";
            ++checked;
        }
    }
    EXPECT_GT(checked, 100) << "the rivals' names were hardly seen";
    std::printf("the camera turned through %.0f degrees; %d names checked\n", turned, checked);
    EXPECT_GT(turned, 60.0f) << "the race ran through no bend";
}

// The ghost of a best run is drawn see-through: riding just behind and beside the player's horse it
// shows, and what lies behind it still shows through.
TEST_F(Race3d, TheGhostIsDrawnSeeThrough) {
    for (int k = 0; k < 60 * 10 && !released(); ++k) ride(testing_support::kFrame);
    ride(2.0);
    const engine::Object* racer = w->find(game::names::kPlayer);
    ASSERT_TRUE(racer);
    const auto plain = frame();
    packages::GhostRider& ghost = *game::RaceGhost::instance->rider;
    const glm::vec3 forward = racer->parent()->parent()->transform().forward();
    const glm::vec3 side = glm::cross(glm::vec3(0, 1, 0), forward);
    const packages::GhostPose here{racer->transform().position() + side * 0.6f - forward * 2.0f,
                                   std::atan2(forward.x, forward.z)};
    ghost.track.observe(0.0f, {here.position - forward, here.heading});
    ghost.track.finish(1.0f, {here.position + forward, here.heading});
    ghost.rideAt(0.5f);
    const auto withGhost = frame();
    EXPECT_GT(differing(plain, withGhost), 300u) << "no ghost drawn";
    // A see-through ghost moves no pixel more than its share of the way from what lies behind.
    int largest = 0;
    for (size_t i = 0; i < plain.size(); ++i) largest = std::max(largest, std::abs(plain[i] - withGhost[i]));
    EXPECT_LT(largest, 110) << "the ghost hides what lies behind it";
    ghost.hide();
    EXPECT_EQ(differing(plain, frame()), 0u) << "a hidden ghost leaves nothing";
}

TEST_F(Race3d, DustTrailsTheHoovesOfASprintingHorse) {
    for (int k = 0; k < 60 * 10 && !released(); ++k) ride(testing_support::kFrame);
    ride(3.0);
    packages::HorseLocomotion* horse = nullptr;
    for (auto* h : w->findObjectsOfType<packages::HorseLocomotion>())
        if (!h->ridesByItself) horse = h;
    ASSERT_TRUE(horse && horse->running());
    horse->setSprint(false);
    const auto plain = frame();
    horse->setSprint(true);
    EXPECT_GT(differing(plain, frame()), 200u);
}

// In a straight the horizon lies well under the top banner, with sky above it and the horse below it.
TEST_F(Race3d, TheHorizonLiesUnderTheBannerInAStraight) {
    for (int k = 0; k < 60 * 10 && !released(); ++k) ride(testing_support::kFrame);
    ASSERT_TRUE(released());
    ride(2.5);  // on the first straight of every layout, the camera settled behind the horse
    const Yellow y = yellowIn(frame());
    const engine::Transform& camera = w->findObjectOfType<packages::CameraBrain>()->transform();
    const glm::vec3 level = glm::normalize(glm::vec3(camera.forward().x, 0.0f, camera.forward().z));
    const float horizon = renderer().toReference(camera.position() + level * 5000.0f).y;
    const float banner = content::layout::kTopBannerStrip.height, screen = engine::kReferenceHeight;
    std::printf("horizon at %.0f of %.0f reference pixels, the banner's foot at %.0f\n", horizon, screen,
                banner);
    EXPECT_GT(horizon, banner + 0.15f * screen);
    EXPECT_LT(horizon, banner + 0.35f * screen);
    ASSERT_GT(y.pixels, 60);
    EXPECT_GT(y.centre.y * screen, horizon) << "the jockey stands against the sky";
}

// Each level's course has its own sky and ground: the frame at its gates differs from every other's.
TEST_F(Race3d, EveryLevelsCourseLooksItsOwn) {
    struct Look {
        glm::vec3 sky, ground;  // the mean colour of the frame's top and bottom fifths
    };
    std::vector<Look> looks;
    for (int level = 0; level < content::kLevels; ++level) {
        w->settings().setInt("CurrentLevel0", level);
        w->settings().setInt("UnlockLevel0", level);
        w->loadSceneNow(content::kRaceScene);
        ride(0.5, false);
        const auto rgb = frame();
        auto mean = [&](int from, int to) {
            glm::dvec3 sum(0.0);
            for (int py = from; py < to; ++py)
                for (int px = 0; px < kWidth; ++px) {
                    const uint8_t* p = &rgb[static_cast<size_t>(py * kWidth + px) * 3];
                    sum += glm::dvec3(p[0], p[1], p[2]);
                }
            return glm::vec3(sum / double((to - from) * kWidth));
        };
        looks.push_back({mean(0, kHeight / 5), mean(kHeight * 4 / 5, kHeight)});
    }
    for (size_t a = 0; a < looks.size(); ++a)
        for (size_t b = a + 1; b < looks.size(); ++b) {
            const float apart =
                glm::distance(looks[a].sky, looks[b].sky) + glm::distance(looks[a].ground, looks[b].ground);
            EXPECT_GT(apart, 6.0f) << "levels " << a + 1 << " and " << b + 1 << " look alike";
        }
}

TEST_F(Race3d, TheFieldStandsStillAtTheGates) {
    ride(1.0, false);  // nobody taps: the horses wait in their gates
    ASSERT_FALSE(released());
    const auto before = frame();
    ride(0.5, false);
    ASSERT_FALSE(released());
    EXPECT_EQ(differing(before, frame()), 0u);
}

TEST_F(Race3d, ShadowsDarkenTheGroundUnderTheHorsesUnlessSwitchedOff) {
    ride(1.0, false);
    renderer().setQuality({.shadows = true});
    const auto with = frame();
    renderer().setQuality({.shadows = false});
    const auto without = frame();
    size_t darker = 0, lighter = 0;
    for (size_t i = 0; i + 2 < with.size(); i += 3) {
        const int a = with[i] + with[i + 1] + with[i + 2], b = without[i] + without[i + 1] + without[i + 2];
        darker += a + 30 < b;
        lighter += a > b;
    }
    EXPECT_GT(darker, 1000u);
    EXPECT_EQ(lighter, 0u) << "the shadows only darken";
}

TEST_F(Race3d, MultisamplingBlendsTheEdgesOfTheSamePictureAtFullAndLowResolution) {
    ride(1.0, false);
    auto colours = [](const std::vector<uint8_t>& rgb) {
        std::set<uint32_t> seen;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3)
            seen.insert(uint32_t(rgb[i]) << 16 | uint32_t(rgb[i + 1]) << 8 | rgb[i + 2]);
        return seen.size();
    };
    for (float resolution : {1.0f, 0.5f}) {
        renderer().setQuality({.resolution = resolution, .multisample = false});
        const auto hard = frame();
        renderer().setQuality({.resolution = resolution, .multisample = true});
        const auto smooth = frame();
        // The same picture, its edges blended: more colours. (Blown up from half the resolution, a
        // blended pixel spreads over four.)
        EXPECT_LT(differing(hard, smooth), size_t(kWidth * kHeight / 3)) << "at " << resolution;
        EXPECT_GT(double(colours(smooth)), 1.2 * double(colours(hard))) << "at " << resolution;
    }
}

TEST_F(Race3d, AMovingHorsesPixelsChangeWithItsPhaseAndRepeatEachStride) {
    const app::HorseLook look = app::storeHorseLook(2);
    const glm::vec3 eye(6.0f, 2.0f, 0.0f);  // from the side
    auto drawn = [&](float distance, app::Gait gait) {
        window->gl()->bindFrame();
        renderer().drawHorseAlone(look, app::gallopPhase(distance), gait, eye, 0.0f, {kWidth, kHeight});
        return window->gl()->readPixels();
    };
    const float quarter = app::kStrideLength / 4;
    const auto standing = drawn(0.0f, app::Gait::Stand);
    EXPECT_EQ(differing(standing, drawn(quarter, app::Gait::Stand)), 0u) << "standing, whatever it ran";
    for (const app::Gait gait : {app::Gait::Gallop, app::Gait::Walk}) {
        const auto start = drawn(0.0f, gait);
        const char* name = gait == app::Gait::Gallop ? "galloping" : "walking";
        EXPECT_GT(differing(start, drawn(quarter, gait)), 300u) << name;
        EXPECT_GT(differing(drawn(quarter, gait), drawn(2 * quarter, gait)), 300u) << name;
        EXPECT_EQ(differing(start, drawn(app::kStrideLength, gait)), 0u)
            << name << ": a stride later the same pose";
        EXPECT_GT(differing(standing, start), 300u) << name;
    }
}

TEST_F(Race3d, TheWinnersViewCirclesThePlayersHorse) {
    const engine::Object* scoreCard = app::findAny(*w, "ScoreCard_Canvas");
    for (int k = 0; k < 60 * 120 && !app::isShown(*scoreCard); ++k) ride(testing_support::kFrame);
    ASSERT_TRUE(app::isShown(*scoreCard));
    ride(0.5);
    const packages::OrbitCamera* orbit = packages::OrbitCamera::instance.get();
    ASSERT_TRUE(orbit && orbit->isActiveAndEnabled());
    const float heading = cameraHeading();
    const auto first = frame();
    ride(1.0);
    const auto later = frame();
    float turned = cameraHeading() - heading;
    if (turned < -180) turned += 360;
    // The horse runs on past the line while the camera circles it, which adds to or takes from the turn.
    EXPECT_NEAR(std::abs(turned), orbit->speed, 0.2f * orbit->speed) << "degrees a second";
    EXPECT_GT(differing(first, later), size_t(kWidth * kHeight / 5));
    // The winner stays framed right of the middle, where the score card leaves room.
    for (const auto& f : {first, later}) {
        const Yellow y = yellowIn(f);
        ASSERT_GT(y.pixels, 30);
        EXPECT_GT(y.centre.x, 0.7f);
    }
}

// Each menu screen's horse turns in 3D in its store coat where the flat picture stood: the main menu's,
// the store's and the "Your Horse" screen's own (the menu's horse stays hidden there).
struct HorseScreen {
    const char* name;
    std::vector<const char*> presses;  // the buttons that lead there from the main menu
    const char* picture;               // the shown picture's name, up to its store index
};

class Turntable : public ::testing::TestWithParam<HorseScreen> {};

INSTANTIATE_TEST_SUITE_P(MenuScreens, Turntable,
                         ::testing::Values(HorseScreen{"MainMenu", {}, "Menu horse "},
                                           HorseScreen{"YourHorse", {"Horses"}, "Your horse "},
                                           HorseScreen{"Store", {"Horses", "Open Store"}, "Store horse "}),
                         [](const auto& screen) { return std::string(screen.param.name); });

TEST_P(Turntable, TheScreensHorseTurnsInItsCoat) {
    SKIP_WITHOUT_OS("draw with OpenGL ES");
    engine::LogCapture quiet;
    testing_support::TestWorld w(1);
    auto window = app::Window::open({.width = kWidth, .height = kHeight, .offscreen = true, .threeD = true});
    ASSERT_TRUE(window && window->gl());
    app::GameView view(window->renderer());
    view.painter().reportTo(window->paintedTiles());
    ASSERT_TRUE(view.use3d(*window->gl()));
    w->setBuildList(content::buildList(nullptr));
    w->loadSceneNow(content::kMenuScene);
    w.seconds(1.0);
    for (const char* press : GetParam().presses) {
        ASSERT_TRUE(w->find(press) && w->find(press)->getComponent<engine::Button>()) << press;
        w->find(press)->getComponent<engine::Button>()->press();
        w.seconds(0.5);
    }
    const engine::Object* horse = nullptr;
    int shown = 0;
    for (const engine::Image* image : w->findObjectsOfType<engine::Image>())
        if (image->object().activeInHierarchy() && image->canvas()->isActiveAndEnabled() &&
            app::Turntable::storeHorseOf(image->object()) >= 0) {
            horse = &image->object();
            ++shown;
        }
    ASSERT_TRUE(horse) << "no horse shown";
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(horse->name().rfind(GetParam().picture, 0), 0u) << horse->name();
    const engine::Rect r = horse->getComponent<engine::Image>()->rect;
    auto drawn = [&] {
        window->clear();
        view.draw(*w, window->pixelBox());
        return window->readPixels();
    };
    // The horse's rectangle, in the frame's pixels: what changes there as it turns.
    auto inside = [&](const std::vector<uint8_t>& rgb) {
        std::vector<uint8_t> part;
        const float s = float(kWidth) / engine::kReferenceWidth;
        for (int y = int(r.y * s); y < int((r.y + r.height) * s); ++y)
            for (int x = int(r.x * s); x < int((r.x + r.width) * s); ++x)
                for (int c = 0; c < 3; ++c) part.push_back(rgb[size_t(y * kWidth + x) * 3 + size_t(c)]);
        return part;
    };
    const auto first = inside(drawn());
    w.seconds(1.0);  // 30 degrees further round
    const auto later = inside(drawn());
    EXPECT_GT(differing(first, later), 200u);
    const auto outsideFirst = drawn();
    EXPECT_EQ(differing(outsideFirst, drawn()), 0u) << "a frame drawn twice at one moment is the same";
    EXPECT_EQ(app::Turntable::storeHorseOf(*w->find("Play")), -1);
}

// The loss screen: the player's horse walks back across the foot of the screen's column, right to left.
TEST_F(Race3d, OnTheLossScreenTheHorseWalksBackRightToLeft) {
    ride(1.0, false);
    w->findObjectOfType<game::GameManager>()->GameLoose_Canvas->getComponent<engine::Canvas>()->setEnabled(
        true);
    auto horseAt = [&] {  // the mean column of what is not the screen's dark backdrop, in the strip
        window->clear();
        view->draw(*w, window->pixelBox());
        const auto rgb = window->readPixels();
        double sum = 0;
        int n = 0;
        for (int py = kHeight * 82 / 100; py < kHeight; ++py)
            for (int px = kWidth / 2; px < kWidth; ++px) {
                const uint8_t* p = &rgb[static_cast<size_t>(py * kWidth + px) * 3];
                if (p[0] + p[1] + p[2] > 200) sum += px, ++n;
            }
        return n > 40 ? sum / n / kWidth : -1.0;
    };
    const double before = horseAt();
    ASSERT_GT(before, 0) << "no horse on the loss screen";
    ride(2.0, false);
    const double after = horseAt();
    ASSERT_GT(after, 0);
    EXPECT_LT(after, before - 0.03) << "it does not walk to the left";
}

}  // namespace
