#pragma once
// The race setup. At creation it publishes itself and keeps exactly one player horse model: the selected
// store horse's, from the lower tier below level 5 and the upper tier from level 5 on; the other
// candidates and their sprint buttons are destroyed. Before the first frame it shows the current level's
// course layout and statement, puts the horses on that layout's start marks and shows "Level n".
// It also keeps the finishing order of the race: racers in the order they crossed the finish, which
// fills the score card's rows (the player's in yellow) and decides the player's finishing position.
//
// The current level ("CurrentLevel" + "CurrentMode") and the selected horse ("StoreObject_Selected") are
// read afresh by every operation. A stored value outside the scene's arrays plays as 0 (level 1, the first
// store horse) and is logged once.
#include <functional>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"
#include "game/state/stored_index.hpp"

namespace game {

class LevelManager : public engine::Component {
public:
    static inline engine::Ref<LevelManager> instacne;  // set at creation when empty or destroyed

    static constexpr int kUpperTierFrom = 5;  // the first level index that uses the upper-tier models

    std::vector<engine::Ref<engine::Object>>
        Level;  // a course layout per level (empty until built); child 0 holds the start marks
    // Builds a level's layout where the scene left its place empty; none leaves it empty.
    std::function<engine::Object&(int level)> buildLayout;
    std::vector<engine::Ref<engine::Object>> Horse;     // the racing horses; entry 0 becomes the chosen model
    std::vector<engine::Ref<engine::Object>> Player;    // upper-tier player models, one per store horse
    std::vector<engine::Ref<engine::Object>> Player_2;  // lower-tier player models, one per store horse
    std::vector<engine::Ref<engine::Object>> PlayerSprintBtns;    // the sprint button of each Player model
    std::vector<engine::Ref<engine::Object>> PlayerSprintBtns_2;  // the sprint button of each Player_2 model
    engine::Ref<engine::Object> StatementsGroup;                  // parent of the level statements
    std::vector<engine::Ref<engine::Text>> Level_Statement;       // a statement per level
    engine::Ref<engine::Text> LevelNo_Text;
    std::vector<int> LevelWinPosition;  // per level, the worst finishing position (1-based) that wins

    // The finishing order: racer objects in the order they crossed the finish, and the score card.
    std::vector<engine::Ref<engine::Object>> playerPoswithnames;
    std::vector<float> finishSeconds;  // each finisher's time from the release, as it crossed
    int playerTempPosition = 0;        // the player's finishing position (1-based); 0 until the player is in
    int AiHorsesCount = 0;             // rivals in the race
    std::vector<engine::Ref<engine::Text>> positionNo;
    std::vector<engine::Ref<engine::Text>> playerName;
    engine::Ref<engine::Object> Antonio, Hugo, Brayden, Diego;

    void awake() override;  // publish, log the selected horse, choose the player's model
    void start() override;  // layout and statement, start marks, level number, log

    // The layout of that level, built now when its place is empty and a builder is set; null outside Level.
    engine::Object* layout(int level);

    void Play_Level(int level);  // restarts the race scene on that level of the current mode
    void setHorsePositions();
    void Display_LevelNo_Text();
    void deactive_LevelStatement();
    void deactive_All_Horses();

    // The finishing order. A racer already in the list is not entered again (false, with a log line).
    // The player's time is the race clock, which stops at its crossing; a rival's, the time since the
    // release.
    bool AddPlayerIntoList(engine::Object& racer);
    bool checkTotalHorses() const;  // every racer is in: more entries than rivals
    // (Re)fills every score-card row from the first, records the player's place and the first-place key.
    void getplayerListwithPositions();
    // The worst finishing position (1-based) that wins the current level.
    int winPosition();

    // Read afresh and checked against this scene's arrays (Level, and Player for the horse).
    int currentLevel();
    int selectedHorse();
    bool upperTier() { return currentLevel() >= kUpperTierFrom; }

private:
    void selectPlayer();
    void Level_Check();
    void destroyEntry(const std::vector<engine::Ref<engine::Object>>& list, int i);
    void fillRow(int i, int position, const std::string& name);
    StoredIndexGuard stored_{"LevelManager"};
};

}  // namespace game
