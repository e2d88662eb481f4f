#pragma once
// A part of both front-ends that reaches into the window: the layer check must name it.
#include "app/window/window.hpp"
