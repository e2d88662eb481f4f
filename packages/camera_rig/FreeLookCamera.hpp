#pragma once
// A camera that circles its follow target at a fixed radius and height and looks at its look-at target.
// Its horizontal (X) axis value is the heading around the target, in degrees; each frame the rig's input
// source adds the value of the axis's input axis times its speed.
//
// With the binding "behind the target", heading 0 is behind the follow target's facing instead of the
// world's -z: the camera rides behind whatever way the target runs, and the input leans the view away
// from there (up to leanLimit degrees), the lean easing back once the input stops. The axis value keeps
// its writes and its input, but does not steer this binding: a value written from outside (a position)
// would swing the view off its target.
//
// Follow and heading can be damped: the point followed and the heading ease toward where they should
// be, closing most of the gap in about the damping time. Damping counts game time; 0 is rigid.
#include <string>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/transform.hpp"

namespace packages {

class FreeLookCamera : public engine::Component {
public:
    struct Axis {
        float value = 0.0f;  // degrees of heading around the follow target
        std::string inputAxisName = "Mouse X";
        float maxSpeed = 300.0f;  // degrees per second at full input
    };
    enum class Binding {
        World,         // heading 0 looks along the world's +z from behind
        BehindTarget,  // heading 0 is behind the follow target's facing; the input leans it
    };

    engine::Ref<engine::Transform> follow;
    engine::Ref<engine::Transform> lookAt;
    Axis xAxis;
    float radius = 8.0f;  // behind the target, at heading 0
    float height = 3.0f;  // above the target
    // The camera aims this far past the look-at target along its heading: a flatter view, with more of
    // the way ahead and of the sky above it, the target lower in the frame.
    float lookAhead = 0.0f;
    Binding binding = Binding::World;
    float leanLimit = 25.0f;       // degrees: BehindTarget's lean at most, either way
    float recentreSeconds = 1.0f;  // BehindTarget: the lean's way back to 0 once the input stops
    float followDamping = 0.0f;    // seconds
    float headingDamping = 0.0f;   // seconds
    float fieldOfView = 42.0f;     // degrees, vertical: how wide the lens is

    // The heading of this frame around the target, in world degrees, -180..180 (0: looking along +z).
    float heading() const { return heading_; }
    float lean() const { return lean_; }  // BehindTarget: degrees the input turned the view

    void lateUpdate() override;

private:
    // A damping's share of the gap closed over a frame, kept for the frame time and damping it was for.
    class Closing {
    public:
        float of(float dt, float damping);

    private:
        float dt_ = -1.0f, damping_ = -1.0f, share_ = 0.0f;
    };
    float targetHeading(const engine::Transform* target, float dt);
    Closing followClosing_, headingClosing_;
    glm::vec3 facing_{0.0f};  // the target's facing at the latest heading worked out, and that heading
    float facingHeading_ = 0.0f;
    bool facingKnown_ = false;
    float heading_ = 0.0f;
    float lean_ = 0.0f;
    glm::vec3 followed_{0.0f};
    const engine::Transform* placedOn_ = nullptr;  // what followed_ and heading_ were last set for
};

}  // namespace packages
