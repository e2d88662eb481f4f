#pragma once
// Inside network A: the state its worker thread and the main thread share, all of it guarded by one
// mutex. The main thread changes it between frames and while it runs the main-thread queue; the worker
// raises events only while the main thread waits for it in NetworkA::frame, so event order depends on
// frames alone. Not for use outside sdk/.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/random.hpp"
#include "sdk/ad_profile.hpp"
#include "sdk/ad_screen.hpp"
#include "sdk/network_a.hpp"
#include "sdk/network_a_types.hpp"

namespace sdk::detail {

// One banner view, interstitial or rewarded ad. Shared by its handle and the events about it, so an
// event still pending when the handle goes finds the object (and raises nothing).
struct AdState {
    uint64_t id = 0;
    AdFormat format = AdFormat::Banner;
    std::string unit;
    AdSize size;
    AdPosition position = AdPosition::Top;
    AdHandlers handlers;  // emptied when the handle goes
    bool loaded = false;
    bool visible = false;  // banners
    bool destroyed = false;
    uint64_t generation = 0;  // the latest load; the answer to an older one is dropped
};

enum class EventKind { Started, Loaded, FailedToLoad, Opening, FailedToShow, EarnedReward, Closed };

struct Event {
    double due = 0;
    uint64_t seq = 0;  // order among events due at the same time
    EventKind kind = EventKind::Started;
    std::shared_ptr<AdState> ad;  // none for Started
    uint64_t generation = 0;      // load events: the load they answer
    LoadError loadError;
    AdError adError;
    Reward reward;
    std::function<void(const InitStatus&)> started;
};

struct Core {
    Core(const AdProfile& p, AdScreen& s, uint32_t seed) : profile(p), screen(s), random(seed) {}

    // Every call below expects the mutex held.
    void schedule(Event e);       // due at e.due, after every event already due then
    bool dueBy(double by) const;  // some event is due by then
    void load(const std::shared_ptr<AdState>& ad, const AdRequest& request);
    void recordShow(ShowRecord::Action action, const AdState& ad);
    bool onMainThread() const { return std::this_thread::get_id() == mainThread; }

    mutable std::mutex mutex;
    std::condition_variable wake;  // the worker waits for a round
    std::condition_variable done;  // the main thread waits for its end

    const AdProfile& profile;  // read on the main thread, or by the worker while the main thread waits
    AdScreen& screen;          // main thread only
    engine::Random random;     // fill draws, made where the load is asked
    const std::thread::id mainThread = std::this_thread::get_id();

    bool stopping = false;
    bool initialized = false;
    bool personalized = true;  // ads may be personalised: the player's consent, as the game last said
    double now = 0;            // the latest frame's time
    uint64_t nextSeq = 0;
    uint64_t nextId = 1;
    std::vector<Event> events;  // sorted by due time, then seq
    std::vector<std::function<void()>> mainQueue;
    std::vector<std::weak_ptr<AdState>> ads;
    std::vector<LoadRecord> loads;
    std::vector<ShowRecord> shows;

    // The round the worker is asked to raise: events due by target, scheduled before seqLimit.
    uint64_t asked = 0;
    uint64_t answered = 0;
    double target = 0;
    uint64_t seqLimit = 0;
};

// Ends a show that the ad screen took down: the reward (when earned), then closed.
void endShow(const std::weak_ptr<Core>& core, const std::shared_ptr<AdState>& ad, AdScreen::End how);

}  // namespace sdk::detail
