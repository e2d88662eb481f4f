#pragma once
// The on-screen joystick's model: a horizontal and a vertical value in [-1, 1], 0 while released. The
// front-end turns touches into them; tests and the built-in player set them directly.
#include "engine/component.hpp"

namespace packages {

class Joystick final : public engine::Component {
public:
    float horizontal() const { return horizontal_; }
    float vertical() const { return vertical_; }
    void setInput(float horizontal, float vertical);  // clamped to [-1, 1]; a non-number reads 0
    void release() { setInput(0.0f, 0.0f); }

private:
    float horizontal_ = 0.0f;
    float vertical_ = 0.0f;
};

}  // namespace packages
