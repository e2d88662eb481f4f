#pragma once
// Simulated ad network A. It raises its start-up callback and every ad event on a worker thread of its
// own, and offers the main-thread queue through which handlers bring their work back. Its time follows
// the game's frames: once per frame the main thread calls frame(now); when some event is due by then,
// the worker raises every such event (by due time, then in the order they were scheduled) while the
// main thread waits for it; then the main thread runs the queue. So the same seed and the same calls
// give the same events at the same frames, and a frame with nothing due costs no thread round trip.
// The main thread is the thread that created the network.
// The browser build has no threads: there the same round is raised on the main thread, at the same point
// of the frame, so the order is the same.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "sdk/ad_profile.hpp"
#include "sdk/ad_screen.hpp"
#include "sdk/network_a_types.hpp"

namespace sdk {

namespace detail {
struct Core;
struct AdState;
}  // namespace detail

// The handlers of one banner view, interstitial or rewarded ad, called on network A's worker thread. Each
// kind raises its own part: a banner and an interstitial never fail to show or pay a reward. An empty
// handler is not called.
struct AdHandlers {
    std::function<void()> loaded{};
    std::function<void(const LoadError&)> failedToLoad{};
    std::function<void()> opening{};  // a full-screen ad came up, or the player opened a banner's page
    std::function<void(const AdError&)> failedToShow{};
    std::function<void(const Reward&)> earnedReward{};
    std::function<void()> closed{};
};

class NetworkA {
public:
#ifdef __EMSCRIPTEN__
    static constexpr bool kRaisesOnWorker = false;
#else
    static constexpr bool kRaisesOnWorker = true;  // whether events come on a worker thread
#endif

    // seed: derived from the world's seed; the fill draws come from it.
    NetworkA(const AdProfile& profile, AdScreen& screen, uint32_t seed);
    ~NetworkA();  // stops and joins the worker
    NetworkA(const NetworkA&) = delete;
    NetworkA& operator=(const NetworkA&) = delete;

    // Starts the network; onComplete is called on the worker thread at the next frame.
    void initialize(std::function<void(const InitStatus&)> onComplete);
    bool isInitialized() const;

    // Whether ads may be personalised (true until told otherwise): a player who has not agreed gets
    // non-personalised ads. Every load asked from then on carries the setting (LoadRecord).
    void setPersonalizedAds(bool allowed);
    bool personalizedAds() const;

    // Runs action on the main thread during the next frame (during this one when queued by an event
    // of this frame). Any thread.
    void runOnMainThread(std::function<void()> action);

    // Once per frame, on the main thread, with the frame's time in seconds (the world's unscaled time,
    // fixed-step in the headless runner): raises the events due by then on the worker and waits for
    // them (the worker is left asleep when none is due), then runs the queued actions.
    void frame(double now);

    std::thread::id mainThread() const;
    std::thread::id workerThread() const {
        return worker_.get_id();
    }  // none without a worker

    // For the window: the banners on screen (loaded, shown, not destroyed); a click on one opens its
    // page over the game (opening now, closed when the page is closed).
    std::vector<BannerInfo> visibleBanners() const;
    bool clickBanner(uint64_t id);

    // For tests and diagnostics.
    std::vector<LoadRecord> loads() const;  // the loads asked, in order (the latest 1000 at least)
    std::vector<ShowRecord> shows() const;  // the shows and hides, in order (the latest 1000 at least)
    int liveAds(AdFormat format) const;     // created and not destroyed
    size_t pendingEvents() const;
    uint64_t workerRounds() const;  // frames in which the worker was woken to raise events

private:
    friend class NetworkAAd;
    static void work(detail::Core& core);
    // Raises the events of the round asked for, the lock held between them.
    static void raiseRound(detail::Core& core, std::unique_lock<std::mutex>& lock);

    std::shared_ptr<detail::Core> core_;
    std::thread worker_;
};

// What the banner view, the interstitial and the rewarded ad share. Move-only; destroying the handle
// destroys the ad and drops its handlers, so no handler of it runs afterwards. Handles are used on the
// main thread; isLoaded() may be read from any thread.
class NetworkAAd {
public:
    NetworkAAd(NetworkAAd&& other) noexcept = default;
    NetworkAAd& operator=(NetworkAAd&& other) noexcept;
    ~NetworkAAd();

    const std::string& adUnitId() const { return unit_; }
    uint64_t id() const;
    void setHandlers(AdHandlers handlers);  // replaces the ad's handlers
    void load(const AdRequest& request);    // a new load replaces a pending one
    bool isLoaded() const;
    bool isDestroyed() const;
    // Stops the ad: a pending load raises nothing, and it can no longer load or be shown. A show
    // already on screen runs to its end and still raises its events while the handle lives.
    void destroy();

protected:
    NetworkAAd(NetworkA& network, AdFormat format, std::string unit, AdSize size, AdPosition position);
    // Puts the loaded ad on the screen; false when it is not loaded (notLoaded is then raised, if given).
    bool showFullScreen(AdKind kind, const AdError* notLoaded);

    std::shared_ptr<detail::Core> core_;
    std::shared_ptr<detail::AdState> ad_;

private:
    void release();
    std::string unit_;
};

}  // namespace sdk
