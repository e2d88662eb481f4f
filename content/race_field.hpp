#pragma once
// The field of a race: the four rivals and the player's candidate horses (every store horse in the lower
// and the upper tier's build), each with its starter, its final-stretch watcher and its marker on the
// progress strip, handed to the race setup and the rivals' pace.
#include <vector>

#include "content/ui_kit.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"

namespace game {
class LevelManager;
}
namespace packages {
class CameraBrain;
class FreeLookCamera;
class Minimap;
class RaceProgressStrip;
}  // namespace packages

namespace content::race {

struct Cameras {
    packages::FreeLookCamera* freeLook;
    packages::CameraBrain* brain;
    packages::Minimap* minimap;
};

// The in-race interface's frame that the racers hang on: its root, the joystick, the final-sprint
// banner and the progress strip, and the steering arrows.
struct Hud {
    engine::Object* root;
    engine::Object* joystick;
    engine::Object* banner;
    packages::RaceProgressStrip* strip;
    engine::Object* left;
    engine::Object* right;
};

struct PlayerModel {
    engine::Object* model;
    engine::Object* starter;
    engine::Object* sprintButton;
};

struct Rival {
    engine::Object* horse;
    engine::Object* starter;
    engine::Object* label;  // hidden when this rival finishes
};

// Rivals, then the player's candidates (lower tier first in the Horse order of the setup).
struct Field {
    std::vector<Rival> rivals;
    std::vector<PlayerModel> upper, lower;
};

Field field(engine::World& world, Ui& ui, game::LevelManager& setup, const Hud& hud, const Cameras& cams);

}  // namespace content::race
