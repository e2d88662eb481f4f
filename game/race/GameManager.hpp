#pragma once
// The race scene's result and screen controller: the finish view, the win and loss screens with their
// rewards, the hint rotation, and the screen commands (pause, resume, restart, home, nextlevel, skip,
// win, loose). One per race scene, published in `instacne`.
#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace engine {
class Object;
}
namespace packages {
class CameraBrain;
}
namespace sdk {
class Analytics;
}

namespace game {

class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> instacne;

    // Screens and captions, set by the scene.
    engine::Ref<engine::Canvas> GamePlayUi;
    engine::Ref<engine::Canvas> Extra_Canvas;
    engine::Ref<engine::Canvas> ScoreCard_Canvas;
    engine::Ref<engine::Object> WinText;
    engine::Ref<engine::Object> Win_Particles;
    engine::Ref<engine::Object> LooseText;
    engine::Ref<engine::Object> GameWin_Canvas;  // opened by enabling the canvas on it
    engine::Ref<engine::Object> GameLoose_Canvas;
    engine::Ref<engine::Object> GamePause_Canvas;
    engine::Ref<engine::Object> loadind_Canvas;
    engine::Ref<engine::Text> PerfectStartCoins_Text;
    engine::Ref<engine::Text> TotalEarningCoins_Text;
    engine::Ref<engine::Text> Time_Text;
    engine::Ref<engine::Text> Time1, Time2, Time3, Time4, Time5;
    engine::Ref<engine::Text> Hint_Text;
    engine::Ref<packages::CameraBrain> CMBrain;  // its object also carries the orbit camera script
    int perfectCoins = 0;

    // Where the race's win and loss events go; none: they are only written to the log.
    sdk::Analytics* analytics = nullptr;

    // Working state.
    int counting = 0;
    std::string Hint;
    int Scene_Loading = 0;

    void awake() override;
    void start() override;

    // Results.
    void beforeWin();
    void beforeloose();
    void Win_Dialogue();
    void Loose_Dialogue();

    // Screens.
    void Change_HintText();
    void dialogue_Functionality(const std::string& dialogue_Panel);
    // The pause the game does by itself (focus lost, minimised, a phone turned upright): the "pause"
    // command's steps but its ad calls, so that leaving the game for a moment costs no interstitial.
    void pauseWithoutAds();
    void skipvideo();
    void load_Scene();

    // Each score-card row's finisher's time as it crossed; "--:--" for a row still running.
    void writeScoreCardTimes();

private:
    // The screen commands of dialogue_Functionality.
    void winCommand();
    void looseCommand();
    void pauseCommand();
    void resumeCommand();
    void restartCommand();
    void homeCommand();
    void nextLevelCommand();
    void skipCommand();

    void leave();  // shows the loading screen; the next scene loads a second later
    void logRaceEvent(const char* outcome);
    bool outcomeRequested_ = false;  // "win" or "loose" already scheduled in this race
};

}  // namespace game
