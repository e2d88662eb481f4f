#include "game/race/RaceSounds.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/menus/Sound_Manager.hpp"
#include "game/race/LevelManager.hpp"
#include "game/race/StartRace.hpp"
#include "game/scene_names.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"

namespace game {

void RaceSounds::update() {
    // The caller speaks at the commentary's volume, and not at all while it is 0.
    const Sound_Manager* settings = Sound_Manager::instance.get();
    const float volume = settings && settings->Commentary ? settings->Commentary->volume : 1.0f;
    if (voice) voice->volume = volume;
    watchTheRace();
    if (volume <= 0.0f) {
        waiting_.clear();
        saying_.clear();
        return;
    }
    speak();
}

void RaceSounds::watchTheRace() {
    const StartRace* start = StartRace::instance.get();
    if (!released_) {
        if (!start || !start->startTimer) return;
        released_ = true;
        // The field as it races: the chosen player's model and the rivals (the others are gone by now).
        for (auto* tracker : world().findObjectsOfType<packages::RacePositionTracker>())
            field_.emplace_back(tracker);
        if (go) go->play();
        leader_ = racerAt(0);
        second_ = racerAt(1);
        want(Kind::Off, {});
        return;
    }
    // Positions count while the horses run: from the player's crossing the sound is paused anyway.
    const auto [leadingRacer, secondRacer] = firstTwo();
    const std::string& leading = *leadingRacer;
    const std::string& second = *secondRacer;
    const bool newLeader = !leading.empty() && leading != leader_;
    const bool newSecond = !second.empty() && second != second_;
    // Only one who came up from behind moves up; the leader that lost the lead is not called.
    const bool cameUp = newSecond && second != leader_;
    if (newLeader) {
        leader_ = leading;
        want(Kind::Lead, leading);
    }
    if (newSecond) {
        second_ = second;
        if (cameUp) want(Kind::Second, second);
    }
    if (!stretchCalled_ && finalSprintBanner && finalSprintBanner->activeSelf()) {
        stretchCalled_ = true;
        if (cheer) cheer->play();
        want(Kind::FinalStretch, {});
    }
    if (const LevelManager* levels = LevelManager::instacne.get()) {
        const auto& list = levels->playerPoswithnames;
        // Only the rivals ahead of the player are called: from the player's crossing all is quiet.
        for (; finishersSeen_ < list.size() && !playerFinished_; ++finishersSeen_) {
            const engine::Object* racer = list[finishersSeen_].get();
            if (!racer) continue;
            if (racer->name() == names::kPlayer)
                playerFinished_ = true;
            else
                want(Kind::Finish, racer->name());
        }
    }
}

void RaceSounds::want(Kind kind, const std::string& racer) {
    // A finish is said for every rival; of the others only the latest of each kind waits.
    if (kind != Kind::Finish) std::erase_if(waiting_, [kind](const Call& c) { return c.kind == kind; });
    waiting_.push_back({kind, racer});
}

bool RaceSounds::stillHolds(const Call& call) const {
    switch (call.kind) {
        case Kind::Lead:
            return racerAt(0) == call.racer;
        case Kind::Second:
            return racerAt(1) == call.racer;
        default:
            return true;
    }
}

void RaceSounds::speak() {
    if (!voice) return;
    if (voice->isPlaying()) return;
    if (!saying_.empty()) {
        voice->clip = saying_.front();
        saying_.erase(saying_.begin());
        voice->loop = false;
        voice->play();
        return;
    }
    std::erase_if(waiting_, [this](const Call& c) { return !stillHolds(c); });
    if (waiting_.empty() || world().time() - lastCallAt_ < callGap) return;
    // What happened for good (the start, a finish, the stretch) goes before what may change again.
    const auto next = std::min_element(waiting_.begin(), waiting_.end(),
                                       [](const Call& a, const Call& b) { return a.kind < b.kind; });
    const Call call = *next;
    waiting_.erase(next);
    saying_ = clipsOf(call);
    if (saying_.empty()) return;
    lastCallAt_ = world().time();
    std::string said;
    for (const engine::AudioClip& clip : saying_) said += (said.empty() ? "" : " + ") + clip.name;
    engine::Log::info("caller: " + said);
    speak();
}

std::vector<engine::AudioClip> RaceSounds::clipsOf(const Call& call) const {
    const bool you = call.racer == names::kPlayer;
    std::vector<engine::AudioClip> clips;
    if (!call.racer.empty()) {
        const auto name =
            std::find_if(names.begin(), names.end(), [&](const Name& n) { return n.racer == call.racer; });
        if (name == names.end()) return {};  // a racer with no name to say is not called
        clips.push_back(name->clip);
    }
    switch (call.kind) {
        case Kind::Off:
            clips.push_back(phrases.off);
            break;
        case Kind::Lead:
            clips.push_back(you ? phrases.takeLead : phrases.takesLead);
            break;
        case Kind::Second:
            clips.push_back(you ? phrases.moveSecond : phrases.movesSecond);
            break;
        case Kind::FinalStretch:
            clips.push_back(phrases.finalStretch);
            break;
        case Kind::Finish:
            clips.push_back(phrases.crossesLine);
            break;
    }
    return clips;
}

namespace {
const std::string nobody;
}

const std::string& RaceSounds::racerAt(int position) const {
    for (const auto& tracker : field_)
        if (tracker && tracker->currentPosition() == position) return tracker->object().name();
    return nobody;
}

std::pair<const std::string*, const std::string*> RaceSounds::firstTwo() const {
    const std::string* first = nullptr;
    const std::string* second = nullptr;
    for (const auto& ref : field_) {
        const packages::RacePositionTracker* tracker = ref.get();
        if (!tracker) continue;
        const int position = tracker->currentPosition();
        if (position == 0 && !first) first = &tracker->object().name();
        if (position == 1 && !second) second = &tracker->object().name();
        if (first && second) break;
    }
    return {first ? first : &nobody, second ? second : &nobody};
}

}  // namespace game
