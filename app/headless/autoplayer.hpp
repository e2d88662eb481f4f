#pragma once
// The built-in player of the headless runner: it agrees to the privacy question, goes to the level list,
// picks the highest open level of the current mode, starts it, taps in the perfect window, steers away
// from the rails, sprints in the final stretch, and takes the next level after a win or tries again
// after a loss. It acts through the same buttons and controls a person would use.
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "engine/ref.hpp"
#include "engine/world.hpp"
#include "packages/animal_controller/SprintButton.hpp"
#include "packages/joystick/Joystick.hpp"

namespace app {

class AutoPlayer {
public:
    // How the player tells the end of each race ("autoplay: race 3 won").
    using Report = std::function<void(const std::string&)>;

    // races < 0: no limit. report: where race results go; by default the engine's log.
    explicit AutoPlayer(int races, Report report = {}) : racesWanted_(races), report_(std::move(report)) {}

    // Looks at the screen before a frame and acts; false once the wanted number of races is done.
    bool beforeFrame(engine::World& world);

private:
    // The objects the player looks at, found once per scene (a scene's objects stay until it goes).
    engine::Object* find(engine::World& world, const std::string& name);
    bool shown(engine::World& world, const std::string& name);
    // The active component of type T, found again once the one found before is gone or hidden.
    template <class T>
    T* active(engine::World& world, engine::Ref<T>& cache) {
        if (!cache || !cache->isActiveAndEnabled()) cache = world.findObjectOfType<T>();
        return cache.get();
    }

    void menus(engine::World& world);
    void race(engine::World& world);
    bool act(engine::World& world, const std::string& button);  // presses it and waits a moment

    int racesWanted_;
    Report report_;
    int racesFinished_ = 0;
    double nextAction_ = 0.0;  // real time before which the player only watches
    bool resultSeen_ = false;
    bool sprinting_ = false;
    int scene_ = -1;
    std::map<std::string, engine::Ref<engine::Object>> found_;
    engine::Ref<packages::Joystick> joystick_;
    engine::Ref<packages::SprintButton> sprintButton_;
    engine::Ref<engine::Object> rotator_;
};

}  // namespace app
