#pragma once
// The built-in player of the headless runner: it agrees to the privacy question, goes to the level list,
// picks the highest open level of the current mode, starts it, taps in the perfect window, takes the
// inside of each bend and steers round a horse that blocks its lane (staying off the rails), sprints in
// the final stretch, and takes the next level after a win or tries again after a loss. It acts through
// the same buttons and controls a person would use.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/ref.hpp"
#include "engine/ui.hpp"
#include "engine/world.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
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

    bool steers = true;  // false: keeps the lane it starts in, whatever comes

    // The lanes the player weighs across the band, from the inside of a left-hand bend (clear of the
    // rails' hold at about 4) to the inside of a right-hand one.
    static constexpr float kInsideLane = 3.5f;
    static constexpr float kLaneStep = 0.5f;
    static constexpr int kLanes = 15;
    static_assert(-kInsideLane + (kLanes - 1) * kLaneStep == kInsideLane);
    static float laneAt(int i) { return -kInsideLane + static_cast<float>(i) * kLaneStep; }
    // Whether a horse in one of the traffic lanes is in the candidate lane's way.
    static bool laneBlocked(float candidate, std::span<const float> traffic);
    // What a lane costs: its distance from the lane wanted, half its distance from the horse's own lane,
    // and much more when it is blocked.
    static float laneCost(float candidate, float wanted, float lane, std::span<const float> traffic);
    // The cheapest lane, the first of equally cheap ones in the order above; the horse's own lane when
    // no cost compares (NaN).
    static float cheapestLane(float wanted, float lane, std::span<const float> traffic);

private:
    // What the player watches, by name.
    enum Watched {
        PrivacyPanel,
        LoadingCanvas,
        PopUpCanvas,
        MenuCanvas,
        ModeCanvas,
        SelectModeButton,
        LevelSelectionCanvas,
        SelectButton,
        GameWinCanvas,
        GameLooseCanvas,
        FinalSprintText,
        kWatched
    };
    // One watched object: looked up once per scene (a scene makes all its objects when it loads), and
    // again only if the one found is destroyed.
    struct Sight {
        engine::Ref<engine::Object> object;
        engine::Ref<engine::Canvas> canvas;  // its canvas, if it has one: shown while that is enabled
        bool looked = false;
        bool found = false;
    };
    // The components (or objects) of a kind in the scene, in scene order, and the one in use: it is kept
    // while it stays active, and otherwise the first active one of the scene takes its place.
    template <class T>
    struct Candidates {
        std::vector<engine::Ref<T>> all;
        engine::Ref<T> current;
    };

    void lookAround(engine::World& world);  // once per scene: forgets the last scene's, finds the new ones
    engine::Object* see(engine::World& world, Watched what);
    bool shown(engine::World& world, Watched what);
    template <class T>
    static T* active(Candidates<T>& candidates);

    void menus(engine::World& world);
    void race(engine::World& world);
    void steer();
    // The lane to steer for from here, weighing the lanes in trafficLanes_ as blocked.
    float chooseLane(const packages::CoursePath& path, float here, float lane) const;
    bool act(engine::World& world, const std::string& button);  // presses it and waits a moment

    int racesWanted_;
    Report report_;
    int racesFinished_ = 0;
    double nextAction_ = 0.0;  // real time before which the player only watches
    bool resultSeen_ = false;
    bool sprinting_ = false;
    uint64_t sceneLoads_ = ~uint64_t{0};  // the scene the lookups below belong to
    std::array<Sight, kWatched> sights_;
    Candidates<packages::Joystick> joysticks_;
    Candidates<packages::SprintButton> sprintButtons_;
    Candidates<engine::Object> rotators_;
    engine::Ref<engine::Object> steeredModel_;             // the model the rotator in use stands on ...
    engine::Ref<packages::HorseLocomotion> steeredHorse_;  // ... and its horse
    std::vector<engine::Ref<packages::HorseLocomotion>> horses_;  // the scene's, in scene order
    std::vector<float> trafficLanes_;  // the lanes of the horses in the way; reused each frame
    // The last choice of lane and what it was made from: a frame without a physics step, or the
    // countdown, sees the same field and gets the same lane without weighing it again.
    struct LaneChoice {
        bool valid = false;
        const packages::CoursePath* path = nullptr;
        float here = 0.0f, lane = 0.0f, target = 0.0f;
        std::vector<float> traffic;
    };
    LaneChoice lastChoice_;
};

}  // namespace app
