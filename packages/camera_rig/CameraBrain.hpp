#pragma once
// The brain on the rendering camera: while enabled it puts the rendering camera where its live free-look
// camera is, with its lens. Disabling it leaves the camera free for other scripts (the orbit camera of
// the win view), with the lens it last had.
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "packages/camera_rig/FreeLookCamera.hpp"

namespace packages {

class CameraBrain : public engine::Component {
public:
    engine::Ref<FreeLookCamera> liveCamera;
    float fieldOfView = 42.0f;  // degrees, vertical: the rendering camera's lens

    void lateUpdate() override {
        if (FreeLookCamera* cam = liveCamera.get()) {
            transform().setPosition(cam->transform().position());
            transform().setRotation(cam->transform().rotation());
            fieldOfView = cam->fieldOfView;
        }
    }
};

}  // namespace packages
