#pragma once
// The first scene: a loading panel, the consent question asked until the player agrees once, then the
// menu scene loaded in the background while a progress bar and a percentage count up.
#include <memory>
#include <string>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/sequence.hpp"
#include "engine/ui.hpp"
#include "engine/world.hpp"

namespace game {

class privacyPolicy : public engine::Component {
public:
    std::string sceneToLoad;  // the menu scene's name
    engine::Ref<engine::Object> loadingPanel;
    engine::Ref<engine::Object> PrivacyPanel;  // the question with its agree and close buttons
    engine::Ref<engine::Image> progressBar;
    engine::Ref<engine::Text> percentLoaded;
    std::shared_ptr<const engine::LoadOperation> loadingOperation;  // the load, once started
    bool isProgressRun = false;

    void start() override;   // the loading panel; the consent check 5 s later
    void update() override;  // the progress display while the load runs

    void OnAgreeButton();  // consent given, then as OnCloseButton
    void OnCloseButton();  // the background load 5 s later
    void LoadingMenu();    // the consent check
    void OnClosefun();     // starts the background load; once only

    // The display's fill for a loader progress (0..0.9 while building): full from 0.9 on.
    static float fillFor(float progress);
    // fill x 100 rounded to the nearest whole number, ties to the even one, with "%" ("12%" for 0.125).
    static std::string percentText(float fill);

private:
    engine::Sequence loadMenu();
};

}  // namespace game
