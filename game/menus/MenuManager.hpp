#pragma once
// The menu scene's screens: every screen change is one Panel_Activity call that shows a fixed set of
// canvases and display objects and hides all the others. Starting a race shows the loading canvas and
// loads the race scene one second later.
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"
#include "game/state/stored_index.hpp"

namespace game {

class MenuManager : public engine::Component {
public:
    static inline engine::Ref<MenuManager> instance;

    engine::Ref<engine::Canvas> MenuCanvas;
    engine::Ref<engine::Canvas> HorseSelectionCanvas;
    engine::Ref<engine::Canvas> LevelSelectionCanvas;
    engine::Ref<engine::Canvas> StoreCanvas;
    engine::Ref<engine::Canvas> ModeCanvas;
    engine::Ref<engine::Canvas> ExitCanvas;
    engine::Ref<engine::Canvas> PrivacyCanvas;
    engine::Ref<engine::Canvas> SettingCanvas;
    engine::Ref<engine::Canvas> PopUpCanvas;
    engine::Ref<engine::Canvas> CoinsViewCanvas;
    engine::Ref<engine::Canvas> LoadingCanvas;
    engine::Ref<engine::Canvas> RateusCanvas;
    engine::Ref<engine::Object> LiveMenu;
    std::vector<engine::Ref<engine::Object>> horseCharacter;  // one model per store horse, in store order

    void awake() override;  // registers the instance; the screen never sleeps
    void start() override;  // time and audio running; the pop-up on the first menu entry of a run

    // Shows each element whose flag is true and hides the others; `weapon` drives nothing. `horse` is the
    // model of the selected horse, read from the store at this moment; the other models are not touched.
    void Panel_Activity(bool menu, bool rate, bool popup, bool setting, bool exit, bool level, bool weapon,
                        bool mode, bool store, bool live, bool horseSelection, bool horse, bool privacy,
                        bool coin, bool loading);

    // Screens.
    void Enable_MenuCanvas();
    void Enable_PopUpCanvas();
    void Enable_RateUSCanvas();
    void Enable_HorseSelectionCanvas();
    void Enable_LevelSelectionCanvas();
    void Enable_ModePanel();
    void Enable_StoreCanvas();
    void Enable_SettingCanvas();
    void Enable_ExitCanvas();
    void Enable_PrivacyCanvas();
    void Enable_LoadingCanvas();  // and the race one second later

    void closeeverything();                      // changes no screen; an ad of sequence 1
    void Enable_Loading();                       // loads the race scene (build index 2)
    void ExitGame();                             // the next run shows the pop-up again; quits
    void Link_Function(const std::string& URL);  // http and https addresses only
    void dummy() {}

private:
    StoredIndexGuard stored_{"MenuManager"};  // a damaged selected horse falls back to 0, logged once
};

}  // namespace game
