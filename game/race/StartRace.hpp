#pragma once
// The start of a race. Before the first frame it binds the camera, the minimap, the player's starter and
// sprint button to the chosen horse. The scene's controls then light the start circles (OnclickStart),
// run the countdown "3", "2", "1" with a clip each (OpenGates), after which the perfect-start slider fills
// over `duration`. The player's tap (start_Manually) or the full slider releases the race (start_Game):
// the player's horse after 0.1 s for a tap in the perfect window, 1 s for another tap, 1.2 s for no tap;
// rivals after random short delays. The release opens the gates, starts the race clock and, a second
// later, shows the steering joystick.
#include <vector>

#include "engine/audio.hpp"
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/sequence.hpp"
#include "engine/ui.hpp"
#include "packages/camera_rig/FreeLookCamera.hpp"
#include "packages/minimap/Minimap.hpp"

namespace game {

class StartRace : public engine::Component {
public:
    static inline engine::Ref<StartRace> instance;  // set at creation when empty or destroyed

    // The perfect window of the slider, both ends included.
    static constexpr float kPerfectFrom = 0.6f;
    static constexpr float kPerfectTo = 0.8f;

    std::vector<engine::Ref<engine::Object>> Circle;      // start circles, at least 3
    int i = 0;                                            // the next circle; then the gate-part loop index
    engine::Ref<engine::Object> Gates;                    // the starting gate, with its animator
    std::vector<engine::Ref<engine::Object>> Race_Gates;  // gate parts, each with its tween
    engine::Ref<engine::Object> finishLine;               // live 5 s after the release
    std::vector<engine::Ref<engine::Object>>
        AiHorse;  // starters: 0 the player's (bound at start), then rivals
    std::vector<engine::Ref<engine::Object>> PlayersAi;    // starters of the upper-tier player models
    std::vector<engine::Ref<engine::Object>> PlayersAi_2;  // starters of the lower-tier player models
    engine::Ref<engine::Object> sprintButton;              // the chosen horse's (bound at start)
    engine::Ref<engine::Object> movement_Joystick;
    engine::Ref<engine::Object> currPositionText;
    engine::Ref<engine::Object> StartingEffects;
    engine::Ref<engine::Object> Gameplay;  // carries the gameplay audio
    engine::Ref<engine::Text> countdown_Text;
    float currCountdownValue = 0.0f;
    std::vector<engine::AudioClip> Count_Down;  // the clips of "3", "2", "1"
    engine::AudioClip Commantry;                // looped from the release on
    engine::Ref<engine::Slider> slider;         // 0..1
    float duration = 0.0f;                      // seconds the slider takes to fill
    float currentTime = 0.0f;                   // fill time elapsed
    engine::Ref<engine::Object> Race_Button;
    std::vector<engine::Ref<engine::Object>> Perfection_Text;  // verdicts: 0 early, 1 perfect, 2 late
    bool late = false;  // false after a perfect tap, true after any other start
    engine::Ref<packages::FreeLookCamera> CMTarget;
    engine::Ref<packages::Minimap> UGUIMap;
    bool startTimer = false;  // the race clock runs while true
    float timer = 0.0f;       // the race clock, seconds of game time
    // Seconds of game time since the release, running on after the race clock stops at the player's
    // crossing: what a rival that crosses later is timed by.
    float sinceRelease() const { return sinceRelease_; }

    void awake() override;
    void start() override;
    void update() override;

    void OnclickStart();    // lights the start circles, one a second
    void OpenGates();       // starts the countdown
    void start_Manually();  // the player's start tap
    void Gates_Open();      // plays every gate part's tween
    void Restart();         // leaves for scene 0
    engine::Sequence FillSlider();
    void start_Game(float delay);  // the release

    // Delayed-call targets.
    void Enable_Circle();
    void start_Slider();
    void active_Movement();
    void deActive_Gates();
    void deActive_Perfection_Text();
    void deActive_Start_Particles();

private:
    float sinceRelease_ = 0.0f;
    bool released_ = false;
    engine::Sequence countdown();
    void startSliderCalls();
    void playCommentary();
    void showVerdict(int index);
};

}  // namespace game
