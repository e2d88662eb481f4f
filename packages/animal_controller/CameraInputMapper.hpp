#pragma once
// The animal controller's input source for the camera rig: a horizontal value that the race's turn and
// wall triggers write. It answers its horizontal touch axis with that value and every other axis with 0.
// It registers itself at creation (the scene's one mapper) and installs itself as the rig's input source
// before the first frame.
#include <string>
#include <string_view>

#include "engine/ref.hpp"
#include "packages/camera_rig/AxisInputSource.hpp"

namespace packages {

class CameraInputMapper : public AxisInputSource {
public:
    static inline engine::Ref<CameraInputMapper> instance;  // set at creation when empty or destroyed

    float horizontal = 0.0f;
    std::string horizontalAxisName = "Mouse X";

    void awake() override;
    void start() override;
    float getAxis(std::string_view axisName) const override;
    std::string describe() const override;
};

}  // namespace packages
