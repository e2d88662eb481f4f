// Escape's way back: the topmost screen's own back button, by name or label, first choice first.
#include "app/window/back_action.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/ui.hpp"
#include "tests/support/test_world.hpp"

namespace {

struct BackActionTest : ::testing::Test {
    testing_support::TestWorld world;
    std::map<std::string, engine::Canvas*> canvases;
    std::map<std::string, engine::Button*> buttons;
    std::vector<std::string> pressed;

    // A labelled button on the canvas of that sort order (made at its first button).
    void button(engine::World& w, int sortOrder, const std::string& name, const std::string& label) {
        const std::string canvasName = "Canvas " + std::to_string(sortOrder);
        if (!canvases.count(canvasName)) {
            auto& c = w.createObject(canvasName).addComponent<engine::Canvas>();
            c.sortOrder = sortOrder;
            canvases[canvasName] = &c;
        }
        engine::Object& o = w.createObject(name, &canvases[canvasName]->object());
        auto& b = o.addComponent<engine::Button>();
        b.rect = {0, 0, 100, 100};
        b.addListener([this, name] { pressed.push_back(name); });
        w.createObject(name + " Label", &o).addComponent<engine::Text>().text = label;
        buttons[name] = &b;
    }
};

TEST_F(BackActionTest, PressesTheTopmostScreensWayBack) {
    world->build([&](engine::World& w) {
        button(w, 0, "Exit", "Exit");
        button(w, 0, "Store Back", "Back");
        button(w, 0, "Play", "Play");
        button(w, 8, "Error OK", "OK");
    });
    // The error over the store: its OK first, though the store's Back is shown too.
    EXPECT_TRUE(app::goBack(*world));
    canvases["Canvas 8"]->setEnabled(false);
    // Back before the main menu's exit.
    EXPECT_TRUE(app::goBack(*world));
    buttons["Store Back"]->object().setActive(false);
    EXPECT_TRUE(app::goBack(*world));
    // A way back that takes no input is no way back.
    buttons["Exit"]->interactable = false;
    EXPECT_FALSE(app::goBack(*world));
    EXPECT_EQ(pressed, (std::vector<std::string>{"Error OK", "Store Back", "Exit"}));
}

TEST_F(BackActionTest, PausesARaceAndResumesItFromThePauseScreen) {
    world->build([&](engine::World& w) {
        button(w, 1, "Pause", "II");
        button(w, 7, "Resume", "Resume");
        button(w, 7, "Pause Home", "Home");
    });
    canvases["Canvas 7"]->setEnabled(false);
    EXPECT_TRUE(app::goBack(*world));
    canvases["Canvas 7"]->setEnabled(true);
    EXPECT_TRUE(app::goBack(*world));
    EXPECT_EQ(pressed, (std::vector<std::string>{"Pause", "Resume"}));
}

}  // namespace
