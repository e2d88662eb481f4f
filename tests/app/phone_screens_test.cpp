// A phone in landscape, over a game played through (the consent, the menus, the store, the settings,
// races with their start, pause and result screens), at 740x360 and 844x390 CSS pixels:
// - thumbs: every control a player can touch takes touches over at least 44 x 44 CSS pixels that are
//   its own (no neighbour takes a press there), and nothing to touch lies in the bottom band;
// - eyes: no text is under 12 CSS pixels, and the texts over the moving course or on a bright button
//   read at a contrast of at least 4.5:1.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

#include "app/common/game_run.hpp"
#include "app/common/ui_actions.hpp"
#include "app/headless/autoplayer.hpp"
#include "app/window/input_translator.hpp"
#include "engine/log.hpp"
#include "engine/ui.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

struct Phone {
    const char* name;
    glm::vec2 size;  // CSS pixels
};
constexpr Phone kPhones[] = {{"740x360", {740, 360}}, {"844x390", {844, 390}}};

class PhoneScreens : public ::testing::Test {
protected:
    void SetUp() override {
        app::Options options;
        options.dataDir = data.path();
        options.ads = "a.fill=0,b.fill=0";  // no full-screen ad on the way
        std::string error;
        services = app::makeServices(options, error);
        ASSERT_TRUE(services) << error;
        world = app::startWorld(options, *services, false);
    }

    void step(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            world->step(1.0f / 60);
            look();
        }
    }
    void press(const std::string& name) {
        ASSERT_TRUE(app::pressButton(*world, name)) << name << " is not shown";
        step(1.2);
    }

    // The screen as it stands: every reachable control at both sizes (thumbs), or every shown text
    // (eyes). Each fault is kept once.
    void look() {
        for (const auto& object : world->objects()) {
            if (!object->activeInHierarchy()) continue;
            for (const auto& component : object->components()) {
                if (const auto* control = dynamic_cast<const engine::Control*>(component.get());
                    control && engine::reachable(*control)) {
                    seen.insert(object->name());
                    if (!eyes)
                        for (const Phone& phone : kPhones) checkTouch(*control, phone);
                }
                if (const auto* text = dynamic_cast<const engine::Text*>(component.get());
                    eyes && text && text->shown() && !text->text.empty())
                    checkText(*text);
            }
        }
    }

    void checkText(const engine::Text& text) {
        seen.insert(text.object().name());
        const std::string who = text.object().name() + " \"" + text.text + "\"";
        for (const Phone& phone : kPhones) {
            const float css = text.fontSize * app::letterbox(phone.size.x, phone.size.y).scale;
            if (css < 12.0f - 0.01f) {
                std::ostringstream s;
                s << css << " CSS px at " << phone.name;
                faults.emplace(who, s.str());
            }
        }
        // What lies behind, on the text's own rectangle: an image on its own object, its button's face, or
        // a backing shown beside it. The hint and the sprint label must have one (the course behind them
        // moves); a translucent one is taken over the course's brightest and darkest.
        const engine::Object& own = text.object();
        const engine::Image* behind = own.getComponent<engine::Image>();
        auto sameRect = [&](const engine::Image* image) {
            return image && image->shown() && image->rect.x == text.rect.x && image->rect.y == text.rect.y;
        };
        if (const engine::Object* parent = own.parent(); !behind && parent) {
            if (sameRect(parent->getComponent<engine::Image>()))
                behind = parent->getComponent<engine::Image>();
            for (int c = 0; !behind && c < parent->childCount(); ++c)
                if (const engine::Object* sibling = parent->child(c); sibling != &own)
                    if (const auto* image = sibling->getComponent<engine::Image>(); sameRect(image))
                        behind = image;
        }
        const bool mustHaveBacking = own.name() == "Hint_Text" || own.name().rfind("Sprint ", 0) == 0;
        if (!behind) {
            if (mustHaveBacking) faults.emplace(who, "nothing behind it but the course");
            return;
        }
        for (const engine::Color under : {engine::Color::white(), engine::Color::black()}) {
            const float ratio = engine::contrastRatio(text.color, engine::blended(behind->color, under));
            if (ratio < 4.5f) {
                std::ostringstream s;
                s << "contrast " << ratio << ":1 against " << behind->object().name();
                faults.emplace(who, s.str());
            }
        }
    }

    void checkTouch(const engine::Control& control, const Phone& phone) {
        const app::Letterbox box = app::letterbox(phone.size.x, phone.size.y);
        const engine::TouchReach reach = app::touchReach(box, phone.size);
        const engine::Rect area = engine::touchArea(control.rect, reach);
        const engine::Rect& drawn = control.rect;
        const std::string who = control.object().name() + " at " + phone.name;
        auto fault = [&](const std::string& what) { faults.emplace(who, what); };
        const float points = app::kTouchPoints / box.scale;  // the least touch area, in reference pixels
        if (area.width < points - 0.01f || area.height < points - 0.01f) {
            std::ostringstream s;
            s << "touch area " << area.width * box.scale << " x " << area.height * box.scale << " CSS px";
            fault(s.str());
            return;
        }
        const float bandTop = reach.within.y + reach.within.height;
        if (drawn.y + drawn.height > bandTop + 0.01f) {
            std::ostringstream s;
            s << "drawn into the bottom " << app::kBottomBandPoints << " CSS px (ends "
              << (engine::kReferenceHeight - drawn.y - drawn.height) * box.scale << " px from the edge)";
            fault(s.str());
        }
        // A 44 x 44 square in the touch area, about the drawing's middle where it fits, is all this
        // control's.
        const glm::vec2 middle{drawn.x + drawn.width / 2, drawn.y + drawn.height / 2};
        const glm::vec2 low{std::clamp(middle.x - points / 2, area.x, area.x + area.width - points),
                            std::clamp(middle.y - points / 2, area.y, area.y + area.height - points)};
        const float in = 0.5f;
        for (const glm::vec2 corner : {glm::vec2{in, in}, glm::vec2{points - in, in},
                                       glm::vec2{in, points - in}, glm::vec2{points - in, points - in}}) {
            const engine::Control* hit = engine::hitTest(*world, low + corner, reach);
            if (hit != &control)
                fault("a press in its touch area goes to " + (hit ? hit->object().name() : "nothing"));
        }
    }

    engine::LogCapture quiet;
    testing_support::TempDir data;
    std::unique_ptr<sdk::Services> services;
    std::unique_ptr<engine::World> world;
    bool eyes = false;  // checks the texts rather than the controls
    std::set<std::string> seen;
    std::set<std::pair<std::string, std::string>> faults;

    // Through the menus and two races of the built-in player, the first with a look at the pause screen.
    void playThrough() {
        step(5.5);
        press("Agree");
        step(5.5);
        press("PopUp OK");
        press("Settings");
        press("Settings Back");
        press("Horses");
        press("Open Store");
        press("Store Back");
        app::AutoPlayer player(2);
        bool paused = false;
        for (int frame = 0; frame < 60 * 600 && player.beforeFrame(*world); ++frame) {
            world->step(1.0f / 60);
            if (frame % 6 == 0) look();
            if (!paused && world->activeSceneIndex() == 2 && app::findButton(*world, "Pause") &&
                !app::findButton(*world, "Race_Button")) {
                paused = true;
                press("Pause");
                press("Resume");
            }
        }
    }
    std::string allFaults() const {
        std::ostringstream all;
        for (const auto& [who, what] : faults) all << "\n  " << who << ": " << what;
        return all.str();
    }
};

TEST_F(PhoneScreens, EveryControlHasATouchAreaOfItsOwnOutOfTheBottomBand) {
    playThrough();
    for (const char* name : {"Agree", "PopUp OK", "Play", "Settings", "Store Back", "Free Coins",
                             "Race_Button", "Pause", "Resume", "Win Home", "BtnUnmute_Music"})
        EXPECT_TRUE(seen.count(name)) << name << " was never on screen";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << allFaults();
}

TEST_F(PhoneScreens, EveryTextReadsAtPhoneSize) {
    eyes = true;
    playThrough();
    for (const char* name : {"Hint_Text", "Antonio Tag", "Player Tag", "LevelNo_Text"})
        EXPECT_TRUE(seen.count(name)) << name << " was never on screen";
    EXPECT_TRUE(faults.empty()) << faults.size() << " faults:" << allFaults();
}

}  // namespace
