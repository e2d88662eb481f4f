#pragma once
// An authored tween on an object: play() turns the object's local rotation from one set of angles to
// another over the duration, in game time (a gate part swinging open).
#include <glm/glm.hpp>

#include "engine/component.hpp"

namespace packages {

class Tween : public engine::Component {
public:
    glm::vec3 fromEulerAngles{0.0f};  // local, in degrees
    glm::vec3 toEulerAngles{0.0f};    // local, in degrees
    float duration = 1.0f;            // seconds of game time; <= 0 jumps to the end

    void play();  // from the start, also while playing
    bool isPlaying() const { return playing_; }
    float progress() const;  // 0 at the start, 1 at the end

    void update() override;

private:
    void apply();
    float elapsed_ = 0.0f;
    bool playing_ = false;
    bool played_ = false;
};

}  // namespace packages
