#pragma once
// A camera script that circles a rotation centre: while enabled, each frame it turns about the vertical
// axis through the centre at its speed and looks at the centre; a centre that moves carries the camera
// with it. One shared instance a scene.
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/transform.hpp"

namespace packages {

class OrbitCamera : public engine::Component {
public:
    static inline engine::Ref<OrbitCamera> instance;  // set at creation when empty or destroyed

    engine::Ref<engine::Transform> rotationCentre;
    float speed = 20.0f;  // degrees per second of game time

    void setRotationCentre(engine::Transform& centre) { rotationCentre = &centre; }

    void awake() override;
    void lateUpdate() override;
    void onEnable() override;  // starts circling from where the camera is

private:
    glm::vec3 lastCentre_{0.0f};
    bool followed_ = false;
};

}  // namespace packages
