#pragma once
// The camera rig's input hook: every free-look camera reads its input axes through the one installed
// input source. With none installed (or once it is destroyed) every axis reads 0.
#include <string>
#include <string_view>

#include "engine/ref.hpp"
#include "packages/camera_rig/AxisInputSource.hpp"

namespace packages {

class CameraRig {
public:
    static void setInputSource(AxisInputSource* source) { source_ = source; }
    static AxisInputSource* inputSource() { return source_.get(); }
    static float inputAxis(std::string_view axisName) {
        const AxisInputSource* s = source_.get();
        return s ? s->getAxis(axisName) : 0.0f;
    }
    // Names the installed source, for the turn and wall triggers' log lines.
    static std::string inputSourceName() {
        const AxisInputSource* s = source_.get();
        return "camera input source: " + (s ? s->describe() : std::string("none"));
    }

private:
    static inline engine::Ref<AxisInputSource> source_;
};

}  // namespace packages
