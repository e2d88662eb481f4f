#pragma once
// Each level of each mode keeps its best winning time in the store, under keys of this game's own
// ("BestTime" + mode + "_" + level, seconds as a float). When the win screen opens the race's time
// (the race clock, stopped at the player's crossing) is set as the record if there is none or it is
// faster, and the screen says "New record!", and the race's ride is kept as the level's ghost
// (RaceGhost). Only a win sets a record.
#include <string>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"
#include "game/scene_refs.hpp"

namespace game {

std::string bestTimeKey(int mode, int level);

class BestTime : public engine::Component {
public:
    engine::Ref<engine::Object> winScreen;
    engine::Ref<engine::Text> newRecord;  // "New record!" when the record fell, empty otherwise

    void update() override;

private:
    void judge();
    ScreenWatch winWatch_;
    bool winShown_ = false;
};

}  // namespace game
