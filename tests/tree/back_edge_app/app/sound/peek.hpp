#pragma once
// A part of what is heard that reaches into the headless runner: the layer check must name it.
#include "app/headless/script.hpp"
