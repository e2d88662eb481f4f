// Whether the game can open a window: the variables that say a display (or SDL's own driver) is there.
#include "app/window/display.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace {

// Sets or clears environment variables for a test, and puts them back afterwards.
class Environment {
public:
    ~Environment() {
        for (auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
    void set(const std::string& name, const char* value) {
        if (!saved_.count(name)) {
            const char* old = std::getenv(name.c_str());
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? setenv(name.c_str(), value, 1) : unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(Display, IsThereWhenAnyDisplayVariableIsSet) {
    struct Case {
        const char *display, *wayland, *driver;
        bool available;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, false}, {"", "", "", false},  // set but empty counts as unset
        {":0", nullptr, nullptr, true},     {nullptr, "wayland-0", nullptr, true},
        {nullptr, nullptr, "dummy", true},
    };
    for (const Case& c : cases) {
        Environment env;
        env.set("DISPLAY", c.display);
        env.set("WAYLAND_DISPLAY", c.wayland);
        env.set("SDL_VIDEODRIVER", c.driver);
        EXPECT_EQ(app::displayAvailable(), c.available)
            << (c.display ? c.display : "-") << " " << (c.wayland ? c.wayland : "-") << " "
            << (c.driver ? c.driver : "-");
    }
}

TEST(Display, TheMessageIsOneLineThatSaysHowToRunHeadless) {
    const std::string m = app::noDisplayMessage();
    EXPECT_EQ(m.find('\n'), std::string::npos);
    EXPECT_NE(m.find("--headless"), std::string::npos);
    EXPECT_NE(m.find("scripts/play.sh"), std::string::npos);
}

}  // namespace
