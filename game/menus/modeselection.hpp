#pragma once
// The mode and level selection canvases: turns the saved progress into open, locked, marked and
// completed buttons, lets the player choose a mode and a level, shows the chosen level's objectives and
// stars, and writes the choice for the race. Button operations take 1-based numbers; keys are 0-based.
#include <array>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

class modeselection : public engine::Component {
public:
    static inline engine::Ref<modeselection> instance;

    std::vector<engine::Ref<engine::Button>> Mode;  // child 1 of each is its selection marker
    engine::Ref<engine::Object> SelectMode_Button;
    engine::Ref<engine::Object> Unlock_All_ModesBtn;
    engine::Ref<engine::ScrollBar> Level_Move;
    // Child 0 is shown while the level is open, child 1 marks the highest open level; the button's
    // object carries the image that turns into Level_Complete.
    std::vector<engine::Ref<engine::Button>> Level;
    engine::Ref<engine::Object> Select_Button;
    std::vector<engine::Ref<engine::Object>> Shines;  // one per level
    std::vector<engine::Ref<engine::Object>> Lines;   // one per level
    std::string Level_Complete;
    std::array<engine::Ref<engine::Text>, 5> levelDescriptions;
    std::vector<engine::Ref<engine::Image>> Star;
    std::string emptyStar, fillStar;
    std::vector<std::string> PlayerPref_of_Star;  // key prefix of each star

    void awake() override;
    void start() override;  // the level list of the stored mode, then the mode list

    void Check_Mode();
    void Select_Mode(int No);
    void Unlock_All_Modes();
    void Check_Level();
    void Select_Level(int No);
    void StarsFunctionality(int level);
    void abac();  // reveals the level details again

private:
    void showLevelDetails(int n);
    void setStars(const std::string& picture);
    int markedMode(int unlockMode) const;
    int markedLevel(int mode, int unlockLevel) const;
    // Level button i's picture as the scene made it, which a button that is not completed shows.
    void setLevelPicture(int i, bool completed);

    std::vector<std::string> authoredPictures_;  // taken at the first rebuild, before any change
};

}  // namespace game
