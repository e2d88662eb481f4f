/*
 * Keeps ad events in a queue sorted by due time and raises them in rounds. Loads, shows and the
 * ends of shows only add an Event; frame() checks whether one is due, raiseRound() takes the due
 * ones out, and prepare() turns each into a state change made under the lock and a handler called
 * without it. Core's methods expect the mutex held and it is not recursive, so the public calls
 * lock it once and release it before running outside code. Ad handles share ownership of Core and
 * can outlive the network; the stopping flag then turns their loads and shows away.
 */
#include "sdk/network_a.hpp"

#include <algorithm>

#include "engine/log.hpp"
#include "sdk/network_a_core.hpp"
#include "sdk/recent_record.hpp"
#include "sdk/rewarded_ad.hpp"

namespace sdk {
namespace detail {
namespace {

constexpr double kTimeTolerance = 1e-9;  // frame times are sums of float steps

// With by at 2.0, an event due at 2.0000000005 counts as due, while one due at 2.1 waits.
bool isDue(const Event& e, double by) {
    return e.due <= by + kTimeTolerance;
}

const LoadError kNoFill{3, "No fill."};

// The work an event does on the worker: its state change now, and the handler to call with the lock
// released (empty when there is nothing to call).
std::function<void()> prepare(Core& core, Event& e) {
    // Handled before the switch because a Started event has no ad, and the code below dereferences
    // e.ad.
    if (e.kind == EventKind::Started) {
        core.initialized = true;
        return [f = std::move(e.started)] {
            if (f) f(InitStatus{});
        };
    }
    AdState& ad = *e.ad;
    const AdHandlers& h = ad.handlers;
    switch (e.kind) {
        case EventKind::Loaded:
            // Two loads in a row carry generations 1 and 2; when the answer to 1 comes up, the ad
            // is at 2 and the answer is dropped.
            if (ad.destroyed || e.generation != ad.generation) return {};
            ad.loaded = true;
            // The handler is returned as a copy, so replacing or dropping the ad's handlers during
            // the unlocked call does not destroy the function being run.
            return h.loaded;
        case EventKind::FailedToLoad:
            if (ad.destroyed || e.generation != ad.generation || !h.failedToLoad) return {};
            return [f = h.failedToLoad, error = std::move(e.loadError)] { f(error); };
        case EventKind::Opening:
            // No check of destroyed here or for Closed: a show that has begun still reports after
            // destroy(), and once the handle is gone the handlers are empty.
            return h.opening;
        case EventKind::FailedToShow:
            if (!h.failedToShow) return {};
            return [f = h.failedToShow, error = std::move(e.adError)] { f(error); };
        case EventKind::EarnedReward:
            if (!h.earnedReward) return {};
            return [f = h.earnedReward, reward = std::move(e.reward)] { f(reward); };
        case EventKind::Closed:
            return h.closed;
        case EventKind::Started:
            break;
    }
    return {};
}

}  // namespace

bool Core::dueBy(double by) const {
    // The queue is sorted by due time, so the front event alone decides.
    return !events.empty() && isDue(events.front(), by);
}

void Core::schedule(Event e) {
    e.seq = nextSeq++;
    // upper_bound puts the new event behind those with the same due time: into 1.0, 2.0, 2.0
    // another 2.0 goes last, which keeps seq ascending among equals.
    const auto at = std::upper_bound(events.begin(), events.end(), e.due,
                                     [](double due, const Event& other) { return due < other.due; });
    events.insert(at, std::move(e));
}

void Core::load(const std::shared_ptr<AdState>& ad, const AdRequest& request) {
    if (stopping || ad->destroyed) return;
    ad->loaded = false;
    // Raising the generation makes any answer still pending for an earlier load stale, without
    // searching the queue for it.
    const uint64_t generation = ++ad->generation;
    // Drawn when the load is asked, so the random sequence depends on the order of accepted loads
    // and not on when their events are raised. A refused load uses no draw.
    const bool fill = fills(profile.aFill, random.value());
    record(loads, LoadRecord{ad->format, ad->unit, request, now, fill, personalized});
    Event e;
    e.due = now + profile.aLoad;
    e.kind = fill ? EventKind::Loaded : EventKind::FailedToLoad;
    e.ad = ad;
    e.generation = generation;
    if (!fill) e.loadError = kNoFill;
    schedule(std::move(e));
}

void Core::recordShow(ShowRecord::Action action, const AdState& ad) {
    record(shows, ShowRecord{action, ad.format, ad.unit, now});
}

void endShow(const std::weak_ptr<Core>& weak, const std::shared_ptr<AdState>& ad, AdScreen::End how) {
    // The screen's callback holds Core weakly; an ad handle may still keep it alive after the
    // network has stopped, which is why stopping is checked as well.
    const std::shared_ptr<Core> core = weak.lock();
    if (!core) return;
    std::lock_guard lock(core->mutex);
    if (core->stopping) return;
    Event e;
    e.due = core->now;
    e.ad = ad;
    if (ad->format == AdFormat::Rewarded && how == AdScreen::End::Finished && core->profile.aReward) {
        e.kind = EventKind::EarnedReward;
        e.reward = RewardedAd::reward();
        // Passed as a copy because e is reused for Closed. Both are due at the same time, so the
        // lower seq makes the reward come first.
        core->schedule(e);
    }
    e.kind = EventKind::Closed;
    core->schedule(std::move(e));
}

}  // namespace detail

using detail::Core;
using detail::Event;
using detail::EventKind;

// ------------------------------------------------------------------------------------------------
// The network and its worker.

NetworkA::NetworkA(const AdProfile& profile, AdScreen& screen, uint32_t seed)
    : core_(std::make_shared<Core>(profile, screen, seed)) {
    // The thread owns a share of Core and uses nothing of the NetworkA object itself.
    if constexpr (kRaisesOnWorker) worker_ = std::thread([core = core_] { work(*core); });
}

NetworkA::~NetworkA() {
    std::vector<Event> events;  // destroyed unlocked, after the worker has stopped
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(core_->mutex);
        // Set under the mutex, so the worker cannot miss it between testing its wait condition and
        // falling asleep.
        core_->stopping = true;
        events.swap(core_->events);
        actions.swap(core_->mainQueue);
    }
    core_->wake.notify_all();
    if (worker_.joinable()) worker_.join();
}

void NetworkA::work(Core& core) {
    std::unique_lock lock(core.mutex);
    for (;;) {
        // The condition covers spurious wake-ups and a round asked for before the worker first
        // waits: with asked at 3 and answered at 2 it goes straight on.
        core.wake.wait(lock, [&] { return core.stopping || core.asked > core.answered; });
        if (core.stopping) return;
        raiseRound(core, lock);
        core.answered = core.asked;
        core.done.notify_all();
    }
}

void NetworkA::raiseRound(Core& core, std::unique_lock<std::mutex>& lock) {
    // Events scheduled while this round raises (by its handlers) wait for the next round.
    for (auto it = core.events.begin(); it != core.events.end();) {
        if (!detail::isDue(*it, core.target)) break;
        // Skipped rather than ending the loop, since an older event may lie behind it. With target
        // 5 and seqLimit 10, a handler's new event due at 5 with seq 10 sits ahead of one due at
        // 5.0000000005 with seq 7, which still belongs to this round.
        if (it->seq >= core.seqLimit) {
            ++it;
            continue;
        }
        Event e = std::move(*it);
        // Removed before the lock is released, because a handler may schedule events and so move
        // the vector's contents.
        core.events.erase(it);
        std::function<void()> call = detail::prepare(core, e);
        // Unlocked: the handler may call the network, and what the event holds may do so as it goes.
        lock.unlock();
        if (call) call();
        call = nullptr;
        e = Event{};
        lock.lock();
        // Any iterator may be stale after the unlocked call, so the scan restarts at the front and
        // passes over the skipped events again.
        it = core.events.begin();
    }
}

void NetworkA::initialize(std::function<void(const InitStatus&)> onComplete) {
    std::lock_guard lock(core_->mutex);
    Event e;
    // Due at once, but isInitialized() turns true only when a later frame() raises the event.
    e.due = core_->now;
    e.kind = EventKind::Started;
    e.started = std::move(onComplete);
    core_->schedule(std::move(e));
}

bool NetworkA::isInitialized() const {
    std::lock_guard lock(core_->mutex);
    return core_->initialized;
}

void NetworkA::setPersonalizedAds(bool allowed) {
    std::lock_guard lock(core_->mutex);
    core_->personalized = allowed;
}

bool NetworkA::personalizedAds() const {
    std::lock_guard lock(core_->mutex);
    return core_->personalized;
}

void NetworkA::runOnMainThread(std::function<void()> action) {
    std::lock_guard lock(core_->mutex);
    // After the network has begun to stop, the action is dropped without being run.
    if (!core_->stopping) core_->mainQueue.push_back(std::move(action));
}

void NetworkA::frame(double now) {
    if (!core_->onMainThread()) {
        engine::Log::error("network A: frame() called off the main thread; ignored");
        return;
    }
    std::vector<std::function<void()>> actions;
    {
        std::unique_lock lock(core_->mutex);
        // Time never runs backwards: frame(3) after frame(5) leaves now at 5, so new events are
        // not dated before earlier ones.
        core_->now = std::max(core_->now, now);
        // Most frames have nothing due: the worker is woken only when an event falls due, since a round
        // without one would raise nothing and a thread round trip costs more than the rest of a frame.
        if (core_->dueBy(core_->now)) {
            core_->target = core_->now;
            // Fences the round: with nextSeq at 8, only events numbered 0 to 7 can be raised in
            // it.
            core_->seqLimit = core_->nextSeq;
            if constexpr (kRaisesOnWorker) {
                ++core_->asked;
                core_->wake.notify_all();
                // Waiting releases the mutex, which the worker needs in order to raise the round.
                core_->done.wait(lock, [&] { return core_->answered == core_->asked; });
            } else {
                raiseRound(*core_, lock);
            }
        }
        // Taken after the round, so actions queued by its handlers run in this frame. They run
        // unlocked and may call the network.
        actions.swap(core_->mainQueue);
    }
    // Actions queued while these run wait for the next frame.
    for (auto& action : actions)
        if (action) action();
}

std::thread::id NetworkA::mainThread() const {
    // Constant since Core was built, so it is read without the lock.
    return core_->mainThread;
}

std::vector<BannerInfo> NetworkA::visibleBanners() const {
    std::lock_guard lock(core_->mutex);
    std::vector<BannerInfo> shown;
    for (const auto& weak : core_->ads)
        if (auto ad = weak.lock())
            if (ad->format == AdFormat::Banner && ad->visible && ad->loaded && !ad->destroyed)
                shown.push_back({ad->id, ad->unit, ad->size, ad->position});
    return shown;
}

bool NetworkA::clickBanner(uint64_t id) {
    if (!core_->onMainThread()) return false;
    std::shared_ptr<detail::AdState> banner;
    {
        std::lock_guard lock(core_->mutex);
        for (const auto& weak : core_->ads)
            if (auto ad = weak.lock())
                if (ad->id == id && ad->format == AdFormat::Banner && ad->visible && ad->loaded &&
                    !ad->destroyed)
                    banner = ad;
        if (!banner) return false;
        Event e;
        e.due = core_->now;
        e.kind = EventKind::Opening;
        e.ad = banner;
        // Scheduled before the page opens, so Opening has a lower seq than the Closed that
        // endShow() adds.
        core_->schedule(std::move(e));
    }
    // Opened with the mutex released, because endShow() locks it and would deadlock if the
    // callback ran inside open(). The callback keeps the banner's state alive until the page ends.
    core_->screen.open({Network::A, AdKind::BannerPage, banner->unit},
                       [weak = std::weak_ptr<Core>(core_), banner](AdScreen::End how) {
                           detail::endShow(weak, banner, how);
                       });
    return true;
}

std::vector<LoadRecord> NetworkA::loads() const {
    std::lock_guard lock(core_->mutex);
    return core_->loads;
}

std::vector<ShowRecord> NetworkA::shows() const {
    std::lock_guard lock(core_->mutex);
    return core_->shows;
}

int NetworkA::liveAds(AdFormat format) const {
    std::lock_guard lock(core_->mutex);
    int live = 0;
    for (const auto& weak : core_->ads)
        if (auto ad = weak.lock())
            if (ad->format == format && !ad->destroyed) ++live;
    return live;
}

size_t NetworkA::pendingEvents() const {
    std::lock_guard lock(core_->mutex);
    return core_->events.size();
}

uint64_t NetworkA::workerRounds() const {
    std::lock_guard lock(core_->mutex);
    // Counts only rounds handed to a worker, so it stays 0 in the browser build.
    return core_->asked;
}

// ------------------------------------------------------------------------------------------------
// What the three ad objects share.

NetworkAAd::NetworkAAd(NetworkA& network, AdFormat format, std::string unit, AdSize size, AdPosition position)
    : core_(network.core_), ad_(std::make_shared<detail::AdState>()), unit_(std::move(unit)) {
    ad_->format = format;
    ad_->unit = unit_;
    ad_->size = size;
    ad_->position = position;
    std::lock_guard lock(core_->mutex);
    // Ids start at 1, which leaves 0 for a handle without an ad.
    ad_->id = core_->nextId++;
    // Forget objects already gone, so that a long run's list stays short.
    std::erase_if(core_->ads, [](const std::weak_ptr<detail::AdState>& w) { return w.expired(); });
    core_->ads.push_back(ad_);
}

NetworkAAd& NetworkAAd::operator=(NetworkAAd&& other) noexcept {
    if (this != &other) {
        // The ad held so far is destroyed and its handlers dropped before the other's is taken
        // over.
        release();
        core_ = std::move(other.core_);
        ad_ = std::move(other.ad_);
        unit_ = std::move(other.unit_);
    }
    return *this;
}

NetworkAAd::~NetworkAAd() {
    release();
}

void NetworkAAd::release() {
    if (!core_) return;
    // Captured objects may call the network as they are destroyed, which would deadlock under the
    // lock.
    AdHandlers dropped;  // destroyed after the lock is released
    {
        std::lock_guard lock(core_->mutex);
        ad_->destroyed = true;
        ad_->loaded = false;
        ad_->visible = false;
        dropped = std::move(ad_->handlers);
        // A moved-from std::function has an unspecified value, so the handlers are emptied
        // explicitly.
        ad_->handlers = {};
    }
    core_.reset();
    ad_.reset();
}

uint64_t NetworkAAd::id() const {
    return ad_ ? ad_->id : 0;
}

bool NetworkAAd::isLoaded() const {
    if (!core_) return false;
    std::lock_guard lock(core_->mutex);
    return ad_->loaded && !ad_->destroyed;
}

bool NetworkAAd::isDestroyed() const {
    if (!core_) return true;
    std::lock_guard lock(core_->mutex);
    return ad_->destroyed;
}

void NetworkAAd::destroy() {
    if (!core_) return;
    std::lock_guard lock(core_->mutex);
    // Unlike release(), this leaves the handlers in place for a show that is still on screen.
    ad_->destroyed = true;
    ad_->loaded = false;
    ad_->visible = false;
}

void NetworkAAd::setHandlers(AdHandlers handlers) {
    if (!core_) return;
    std::lock_guard lock(core_->mutex);
    // After the swap the old handlers sit in the parameter, which is destroyed after the lock is
    // released.
    std::swap(ad_->handlers, handlers);
}

void NetworkAAd::load(const AdRequest& request) {
    if (!core_) return;
    std::lock_guard lock(core_->mutex);
    core_->load(ad_, request);
}

bool NetworkAAd::showFullScreen(AdKind kind, const AdError* notLoaded) {
    if (!core_) return false;
    if (!core_->onMainThread()) {
        engine::Log::error("network A: an ad was shown off the main thread; ignored");
        return false;
    }
    {
        std::lock_guard lock(core_->mutex);
        if (core_->stopping || ad_->destroyed) return false;
        Event e;
        e.due = core_->now;
        e.ad = ad_;
        if (!ad_->loaded) {
            // Without an error to report, the caller learns of the missing load from the return
            // value alone.
            if (notLoaded) {
                e.kind = EventKind::FailedToShow;
                e.adError = *notLoaded;
                core_->schedule(std::move(e));
            }
            return false;
        }
        ad_->loaded = false;  // a load is shown once
        core_->recordShow(ShowRecord::Action::Show, *ad_);
        e.kind = EventKind::Opening;
        core_->schedule(std::move(e));
    }
    // The callback holds the ad's state and not the handle, so the handle may be moved or
    // destroyed during the show.
    core_->screen.open({Network::A, kind, unit_}, [weak = std::weak_ptr<Core>(core_), ad = ad_](
                                                      AdScreen::End how) { detail::endShow(weak, ad, how); });
    return true;
}

}  // namespace sdk
