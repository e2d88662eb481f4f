#pragma once
// What a new rider is told: how to start, steer and sprint, by touch and by keys. The same panel
// stands in the settings screen and, in the first race of a new store, over the start.
#include <string>

#include "content/ui_kit.hpp"

namespace content {

// A group named `name` below `parent`: a panel over `area` with the title and the three lines.
engine::Object& howToPlayPanel(Ui& ui, engine::Object& parent, const std::string& name, engine::Rect area);

}  // namespace content
