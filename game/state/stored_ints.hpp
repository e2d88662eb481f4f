#pragma once
// The keys the game declares int may hold another form of the same number in a hand-edited or older
// file: a whole real (5000.0) or a text of digits ("5000"). Read as they are, they would be the default,
// and the next write would overwrite the player's value. Before the game reads anything they are turned
// back into ints, each said in one line; what cannot be read as an int stays, and the store names it
// when it is read.
#include "engine/settings_store.hpp"

namespace game {

// true for the keys of the saved-keys table that hold an int, plain or composed ("Complete" + 3).
bool isIntKey(std::string_view key);

// Rewrites every int key that holds a whole real or a text of digits in an int's range as that int.
void repairStoredInts(engine::SettingsStore& store);

}  // namespace game
