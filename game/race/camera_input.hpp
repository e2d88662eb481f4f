#pragma once
// The one horizontal camera input that the turn and wall triggers write: the scene's camera input mapper.
#include <string_view>

namespace game::camera_input {

// Sets the mapper's horizontal value; without a mapper in the scene, logs that once per writer and
// returns false.
bool setHorizontal(float value, bool& reportedMissing, std::string_view writer);
// The mapper's horizontal value, 0 without a mapper.
float horizontal();
// Logs "value of delta.x = " and the value.
void logValue();

}  // namespace game::camera_input
