#pragma once
// The race's sounds beyond its start sequence: the "go" at the release on an effects source, the crowd's
// swell when the final-sprint banner first shows, and the caller, who names the race on top of the
// commentary's bed at the commentary's volume: "And they're off!", who takes the lead, who moves up to
// second, the final stretch, and each rival that crosses the line before the player ("you" for the
// player). A call is a few clips joined one after another (a name, then its phrase); calls never
// overlap and start at most once every `callGap` seconds of game time; a call that waited is dropped
// when what it says no longer holds. With the commentary at volume 0 the caller stays quiet.
// Each call is logged ("caller: Hugo takes the lead") as it starts.
#include <string>
#include <utility>
#include <vector>

#include "engine/audio.hpp"
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"

namespace game {

class RaceSounds : public engine::Component {
public:
    struct Name {
        std::string racer;  // the racer object's name
        engine::AudioClip clip;
    };
    // What the caller says, clip by clip.
    struct Phrases {
        engine::AudioClip off, takesLead, takeLead, movesSecond, moveSecond, finalStretch, crossesLine;
    };

    engine::Ref<engine::AudioSource> go;     // effects: played at the release
    engine::Ref<engine::AudioSource> cheer;  // effects: the crowd's swell
    engine::Ref<engine::AudioSource> voice;  // the caller's own source
    engine::Ref<engine::Object> finalSprintBanner;
    Phrases phrases;
    std::vector<Name> names;  // the player's ("Player") says "you" and takes the phrases' plain forms
    float callGap = 4.0f;     // seconds of game time from one call's start to the next's at the earliest

    void update() override;

private:
    enum class Kind { Off, Finish, FinalStretch, Lead, Second };
    struct Call {
        Kind kind;
        std::string racer;
    };

    void watchTheRace();
    void want(Kind kind, const std::string& racer);
    bool stillHolds(const Call& call) const;
    void speak();
    std::vector<engine::AudioClip> clipsOf(const Call& call) const;
    // The racer object's name at that 0-based place, or "": read every frame, so never copied.
    const std::string& racerAt(int position) const;
    // racerAt(0) and racerAt(1) in one look over the field, as the race is watched every frame.
    std::pair<const std::string*, const std::string*> firstTwo() const;

    std::vector<engine::Ref<packages::RacePositionTracker>> field_;
    bool released_ = false;
    bool stretchCalled_ = false;
    bool playerFinished_ = false;
    std::string leader_, second_;
    size_t finishersSeen_ = 0;
    std::vector<Call> waiting_;
    std::vector<engine::AudioClip> saying_;  // the rest of the call being spoken
    double lastCallAt_ = -1e9;
};

}  // namespace game
