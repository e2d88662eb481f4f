#pragma once
// What the window draws over the race's interface that its models hold as values only: the start
// slider's perfect window, the start lights gone green when it is time to tap, and the joystick's knob
// where the stick stands. A UiPainter::Decoration.
#include "app/window/view/ui_painter.hpp"

namespace app {

void decorateHud(const engine::Object& object, UiPainter& painter);

}  // namespace app
