#pragma once
// The best run of a level rides along as a ghost. Each race follows the player's horse from the release
// to its crossing (packages::GhostTrack, ten samples a second); when that race sets the level's record
// (BestTime), the ride is kept as the level's ghost in a data file of its own, "ghost-<mode>-<level>.bin".
// In the next races of that level and mode, with the Settings switch on, the kept ride is shown again by
// `rider`'s object, drawn only. A ghost file that cannot be read is reported in one line and ignored.
#include <string>

#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "packages/ghost/GhostRider.hpp"
#include "packages/ghost/GhostTrack.hpp"

namespace game {

// Whether ghosts are kept and shown in a world at all: the window and the browser turn them on; the
// headless runner only when asked to (--ghost), so that its runs stay as they were.
struct GhostsAllowed {
    bool on = false;
};

std::string ghostFileName(int mode, int level);

class RaceGhost : public engine::Component {
public:
    static inline engine::Ref<RaceGhost> instance;  // set at creation when empty or destroyed

    engine::Ref<packages::GhostRider> rider;  // the ghost's object, hidden while there is nothing to show

    void awake() override;
    void start() override;
    void update() override;

    // Keeps this race's ride as the ghost of the level of that mode: the record has just fallen.
    void keepAsRecord(int mode, int level);
    const packages::GhostTrack& ride() const { return ride_; }  // this race's, so far

private:
    bool followPlayer(packages::GhostPose& pose) const;  // false while the player's horse is unbound

    packages::GhostTrack ride_;
    bool on_ = false;
};

}  // namespace game
