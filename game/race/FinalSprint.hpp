#pragma once
// The final-stretch watcher, on an object directly below each racer object (the player's is named
// "Player"). Entering a volume tagged "FinalSprint" shows the final-sprint banner for 3 s. Crossing the
// volume tagged "FinishCollider" enters the racer in the finishing list and rebuilds the score card; the
// player's crossing shows the finish view at once, won when the player's place is the level's winning
// position or better. The crossing that completes the field asks the result screens for the outcome.
//
// A racer is entered once: crossing the finish again does nothing more.
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace game {

class FinalSprint : public engine::Component {
public:
    engine::Ref<engine::Object> Final_Sprint_Text;  // the final-sprint banner
    bool alreadyChecked = false;                    // this watcher has shown the player's finish view

    void onTriggerEnter(engine::BoxCollider& other) override;

    void checkDialogueCondition();  // decides win or loss and asks the result screens for it
    void DeactiveFinalSprint();     // hides the banner

private:
    void finish();
};

}  // namespace game
