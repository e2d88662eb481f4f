#pragma once
// Steers the horse's rotator sideways with the joystick, without limits, and holds the steering while a
// wall is near: a wall check, 2 s after the start and then every second, finds the nearest active object
// tagged "Wall" (of those in the scene at the first check); closer than 5 units it holds the steering and,
// when the last steering was to the right, pushes the rotator back one step to the left. At 5 units or
// more the steering resumes.
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/transform.hpp"
#include "packages/joystick/Joystick.hpp"

namespace game {

class JoystickPlayerExample : public engine::Component {
public:
    static inline engine::Ref<JoystickPlayerExample> instance;  // set at creation when empty

    static constexpr float kWallNear = 5.0f;  // strictly closer than this holds the steering
    static constexpr float kFirstCheck = 2.0f;
    static constexpr float kCheckPeriod = 1.0f;

    engine::Ref<packages::Joystick> joystick;
    float speed = 1.0f;
    glm::vec2 customDir{1.0f, 0.0f};
    glm::vec2 dir{0.0f};  // the last joystick reading taken while steering
    engine::Ref<engine::Object> Horse_Rotator;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void test();  // the wall check

    // The wall check's findings, for the log and for tests.
    bool held() const { return active; }
    float wallDistance() const { return dis; }
    engine::Transform* nearestWall() const { return NearestWall.get(); }

private:
    // Every post tagged "Wall", from the first check on, with its place as of a world version.
    struct Post {
        engine::Ref<engine::Object> object;
        glm::vec3 at{0.0f};
        uint64_t version = ~uint64_t{0};
    };
    std::vector<Post> walls_;
    bool wallsFound_ = false;
    engine::Ref<engine::Transform> NearestWall;
    float dis = 0.0f;
    bool active = false;
};

}  // namespace game
