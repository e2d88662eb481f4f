#pragma once
// The brain on the rendering camera: while enabled it puts the rendering camera where its live free-look
// camera is. Disabling it leaves the camera free for other scripts (the orbit camera of the win view).
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "packages/camera_rig/FreeLookCamera.hpp"

namespace packages {

class CameraBrain : public engine::Component {
public:
    engine::Ref<FreeLookCamera> liveCamera;

    void lateUpdate() override {
        if (FreeLookCamera* cam = liveCamera.get()) {
            transform().setPosition(cam->transform().position());
            transform().setRotation(cam->transform().rotation());
        }
    }
};

}  // namespace packages
