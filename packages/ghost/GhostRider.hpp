#pragma once
// A ride of an earlier race shown again: the component places its object where the track says the horse
// was at the time it is given, facing as it faced. It is drawn only: its object carries no body, collider
// or locomotion, so it meets no trigger zone, holds up no horse and takes no race position.
#include "engine/component.hpp"
#include "packages/ghost/GhostTrack.hpp"

namespace packages {

class GhostRider : public engine::Component {
public:
    GhostTrack track;  // empty: nothing to ride

    // Places the object at t seconds after the release: shown from the moment the ride leaves its start
    // mark to its crossing; hidden before, after and with no track.
    void rideAt(float t);
    void hide() { shown_ = false; }

    bool shown() const { return shown_; }
    bool galloping() const { return galloping_; }  // on the move at this time of the ride
    float distance() const { return distance_; }   // world units ridden so far, for the gallop's step

private:
    bool shown_ = false;
    bool galloping_ = false;
    float distance_ = 0.0f;
    float lastTime_ = 0.0f;
};

}  // namespace packages
