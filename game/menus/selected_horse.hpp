#pragma once
// The store index of the player's horse ("StoreObject_Selected") as an index into an array of horses.
namespace engine {
class SettingsStore;
}

namespace game {

// The stored selection when it indexes an array of `count` horses; otherwise horse 0, with one log line
// naming `reader`, so that a damaged store never makes anyone read outside an array.
int selectedHorseIndex(const engine::SettingsStore& store, int count, const char* reader);

}  // namespace game
