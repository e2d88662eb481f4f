#pragma once
// The names that the scenes, the game's components and the front-ends share: the tags the race
// components look for, and the objects, canvases and buttons that more than one layer finds by name.
// Each is spelled once, here, so that a typo is a compile error instead of a zone nobody meets.
#include <array>
#include <string>

namespace game {

// Tags of scene objects (one each), and the entries of a tag list.
namespace tag {
inline constexpr const char* kTurnCollider = "TurnCollider";    // a turn zone over a bend
inline constexpr const char* kRightCollider = "RightCollider";  // beside the outer rail of a left bend
inline constexpr const char* kFinalSprint = "FinalSprint";      // the final-stretch volume
inline constexpr const char* kFinishCollider = "FinishCollider";
inline constexpr const char* kWall = "Wall";  // a rail post
inline constexpr const char* kCameraTarget = "CameraTarget";
inline constexpr const char* kRotator = "Rotator";  // the player's sideways offset
inline constexpr const char* kAi = "Ai";            // in a rival's tag list
}  // namespace tag

// Names of scene objects.
namespace names {
// Racer objects: the player's, and the rivals' in their fixed order.
inline constexpr const char* kPlayer = "Player";
inline constexpr const char* kAntonio = "Antonio";
inline constexpr const char* kHugo = "Hugo";
inline constexpr const char* kBrayden = "Brayden";
inline constexpr const char* kDiego = "Diego";
inline constexpr std::array<const char*, 4> kRivals{kAntonio, kHugo, kBrayden, kDiego};

// The consent scene.
inline constexpr const char* kPrivacyPanel = "PrivacyPanel";
inline constexpr const char* kLoadingPanel = "loadingPanel";
inline constexpr const char* kAgree = "Agree";
inline constexpr const char* kClose = "Close";

// The menu scene's canvases, and the buttons the built-in player presses.
inline constexpr const char* kMenuCanvas = "MenuCanvas";
inline constexpr const char* kPopUpCanvas = "PopUpCanvas";
inline constexpr const char* kModeCanvas = "ModeCanvas";
inline constexpr const char* kLevelSelectionCanvas = "LevelSelectionCanvas";
inline constexpr const char* kHorseSelectionCanvas = "HorseSelectionCanvas";
inline constexpr const char* kStoreCanvas = "StoreCanvas";
inline constexpr const char* kSettingCanvas = "SettingCanvas";
inline constexpr const char* kExitCanvas = "ExitCanvas";
inline constexpr const char* kPrivacyCanvas = "PrivacyCanvas";
inline constexpr const char* kRateusCanvas = "RateusCanvas";
inline constexpr const char* kCoinsViewCanvas = "CoinsViewCanvas";
inline constexpr const char* kLoadingCanvas = "LoadingCanvas";
inline constexpr const char* kErrorCanvas = "Error";
inline constexpr const char* kPlay = "Play";
inline constexpr const char* kPopUpOk = "PopUp OK";
inline constexpr const char* kSelectModeButton = "SelectMode_Button";
inline constexpr const char* kSelectButton = "Select_Button";  // "Race!" once a level is chosen
// The button of mode or level `number` (1-based, as the buttons count).
inline std::string modeButton(int number) {
    return "Mode " + std::to_string(number);
}
inline std::string levelButton(int number) {
    return "Level " + std::to_string(number);
}

// The race scene's canvases and what the front-ends watch on them.
inline constexpr const char* kGamePlayUi = "GamePlayUi";
inline constexpr const char* kExtraCanvas = "Extra_Canvas";
inline constexpr const char* kScoreCardCanvas = "ScoreCard_Canvas";
inline constexpr const char* kGameWinCanvas = "GameWin_Canvas";
inline constexpr const char* kGameLooseCanvas = "GameLoose_Canvas";
inline constexpr const char* kGamePauseCanvas = "GamePause_Canvas";
inline constexpr const char* kRaceLoadingCanvas = "loadind_Canvas";
inline constexpr const char* kFinalSprintText = "Final_Sprint_Text";
inline constexpr const char* kNextLevel = "Next Level";
inline constexpr const char* kLossRestart = "Loss Restart";
}  // namespace names

}  // namespace game
