#pragma once
// The camera rig's input hook: every free-look camera of a world reads its input axes through the one
// input source installed in that world. With none installed (or once it is destroyed) every axis reads
// 0. Each world keeps its own, so that two worlds (a test's, the menu's turntable) never share it.
#include <string>
#include <string_view>

#include "engine/ref.hpp"
#include "engine/world.hpp"
#include "packages/camera_rig/AxisInputSource.hpp"

namespace packages {

class CameraRig {
public:
    static void setInputSource(engine::World& world, AxisInputSource* source) {
        state(world).source = source;
    }
    static AxisInputSource* inputSource(engine::World& world) { return state(world).source.get(); }
    static float inputAxis(engine::World& world, std::string_view axisName) {
        const AxisInputSource* s = inputSource(world);
        return s ? s->getAxis(axisName) : 0.0f;
    }
    // Names the installed source, for the turn and wall triggers' log lines.
    static std::string inputSourceName(engine::World& world) {
        const AxisInputSource* s = inputSource(world);
        return "camera input source: " + (s ? s->describe() : std::string("none"));
    }

private:
    struct State {
        engine::Ref<AxisInputSource> source;
    };
    static State& state(engine::World& world) { return world.perWorld<State>(); }
};

}  // namespace packages
