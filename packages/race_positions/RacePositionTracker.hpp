#pragma once
// The live race position of one racer. Each physics step a tracker ranks the whole field (every active
// tracker) by progress along the course path, furthest first, and writes every racer's position, so the
// positions always form a ranking with no shared place. Racers level on progress keep their scene order.
//
// Progress is the distance the racer's horse has covered along the path (HorseLocomotion::distance(), the
// locomotion on the tracker's object or its nearest ancestor) once it has started; a horse still on its
// start mark, and a racer without a locomotion, is projected onto the course path.
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
#include "packages/course/CoursePath.hpp"

namespace packages {

class RacePositionTracker final : public engine::Component {
public:
    engine::Ref<HorseLocomotion> horse;  // empty: found on this object or above it at creation
    engine::Ref<CoursePath> path;        // for a racer without a locomotion; empty: the active course path
    bool isPlayer = false;               // the racer whose position the display shows

    int currentPosition() const { return position_; }  // 0-based: 0 leads
    // Along the course path, in world units. A horse measures its own progress once it has left its
    // start mark; before that it stands where it was put. Inline: the field is ranked every step and
    // the progress strip reads it every frame.
    float progress() const {
        if (const HorseLocomotion* h = horse.get(); h && (h->running() || h->distance() > 0.0f))
            return h->distance();
        return projectedProgress();
    }

    void awake() override;
    void fixedUpdate() override;

    void onEnable() override;
    void onDisable() override;
    // A world that ends destroys its components without disabling them; a tracker leaves the field then.
    ~RacePositionTracker() override;

private:
    // The trackers of one world racing now (enabled), in the order they started racing.
    struct Entry {
        RacePositionTracker* tracker;
        float progress;
    };
    struct Field {
        std::vector<RacePositionTracker*> racing;
        std::vector<Entry> ranking;  // the last ranking, its room kept so a step allocates nothing
    };
    float projectedProgress() const;  // onto the course path, for a racer that is not running on it
    // Out of line, so that the field's other trackers, which only note that they ran, stay cheap.
    void rankField();
    Field& field() const;
    std::vector<RacePositionTracker*>& racing() const { return field().racing; }
    mutable Field* field_ = nullptr;  // this world's, found once; the world frees it after its components
    mutable engine::Ref<CoursePath> foundPath_;  // the scene's course path, looked up once
    // The last projection onto the path, kept while neither the racer nor the path has moved: a horse
    // waiting at the gates is ranked every step and would be projected afresh each time.
    struct Projected {
        const CoursePath* course = nullptr;
        uint64_t racerVersion = 0, courseVersion = 0, pointsVersion = 0;
        float distance = 0.0f;
    };
    mutable Projected projected_;
    int position_ = 0;
    uint64_t steppedAt_ = 0;  // the physics step this tracker last ran in
};

}  // namespace packages
