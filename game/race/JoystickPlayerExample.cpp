#include "game/race/JoystickPlayerExample.hpp"

#include <limits>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/scene_names.hpp"

namespace game {

void JoystickPlayerExample::awake() {
    if (!instance) instance = this;
}

void JoystickPlayerExample::start() {
    invokeRepeating(&JoystickPlayerExample::test, kFirstCheck, kCheckPeriod);
}

void JoystickPlayerExample::fixedUpdate() {
    const float h = joystick ? joystick->horizontal() : 0.0f;
    const float v = joystick ? joystick->vertical() : 0.0f;
    if (active) return;
    engine::Object* rotator = Horse_Rotator.get();
    const glm::vec2 step = customDir * speed * world().deltaTime();
    if (rotator && h < 0.0f) rotator->transform().translate(glm::vec3(-step, 0.0f));
    if (rotator && h > 0.0f) rotator->transform().translate(glm::vec3(step, 0.0f));
    dir = {h, v};
}

void JoystickPlayerExample::test() {
    // The rails are laid with the scene: their posts are found once, in the world's order, and at each
    // check only those still active count, as a search of the active objects would find them.
    if (!wallsFound_) {
        wallsFound_ = true;
        for (const auto& o : world().objects())
            if (o->compareTag(tag::kWall)) walls_.push_back({o.get()});
    }
    const glm::vec3 here = transform().position();
    float best = std::numeric_limits<float>::infinity();
    engine::Transform* nearest = nullptr;
    for (Post& post : walls_) {
        engine::Object* wall = post.object.get();
        if (!wall || !wall->activeInHierarchy()) continue;
        // A post's place is worked out again only once it or a transform above it changed.
        engine::Transform& t = wall->transform();
        if (const uint64_t version = t.worldVersion(); version != post.version) {
            post.at = t.position();
            post.version = version;
        }
        const float d = glm::distance(post.at, here);
        if (d < best) {  // the first of equally near walls wins
            best = d;
            nearest = &t;
        }
    }
    if (nearest) NearestWall = nearest;  // a Ref is made once, for the nearest only
    engine::Transform* wall = NearestWall.get();
    if (!wall) return;  // no wall found, now or before
    dis = glm::distance(wall->position(), here);
    if (dis < kWallNear) {
        active = true;
        engine::Log::info("wall comes near with distance == {}", dis);
        if (dir.x > 0.0f)
            if (engine::Object* rotator = Horse_Rotator.get())
                rotator->transform().translate(glm::vec3(-customDir * speed * world().deltaTime(), 0.0f));
    } else {
        active = false;
    }
    engine::Log::info("D i s t a n c e == {}", dis);
}

}  // namespace game
