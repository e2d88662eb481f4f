#pragma once
// What a full-screen ad puts over the game. While an ad covers the screen the front-end steps no frame
// of the world (no per-frame calls, no game time), as on a phone where the ad covers the game; the real
// time that passes goes to advance() instead. An ad ends by itself after the profile's ad.seconds, or
// when the player closes it, skips it or watches it to the end. The networks open ads here and learn of
// their end through a callback; the window draws current() as an overlay. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "sdk/ad_profile.hpp"

namespace sdk {

enum class Network { A, B };
enum class AdKind {
    Interstitial,  // network A: a still ad; network B: an interstitial video
    Rewarded,      // a rewarded video of either network
    BannerPage,    // the page a clicked network A banner opens
};

struct ScreenAd {
    Network network = Network::A;
    AdKind kind = AdKind::Interstitial;
    std::string unit;  // network A's ad unit or network B's placement
    // A video plays to an end and can be skipped; a still ad or a page waits to be closed.
    bool isVideo() const { return network == Network::B || kind == AdKind::Rewarded; }
};

class AdScreen {
public:
    // Finished: ran its course (ad.seconds passed, or the player watched it to the end).
    // Closed: the player closed it or skipped the video before the end.
    enum class End { Finished, Closed };
    using OnEnd = std::function<void(End)>;

    explicit AdScreen(const AdProfile& profile) : profile_(profile) {}

    // Puts an ad up; behind the one on screen, if any, so that none is lost. onClick: the player
    // clicked the ad (optional).
    void open(ScreenAd ad, OnEnd onEnd, std::function<void()> onClick = {});

    bool covering() const { return !queue_.empty(); }
    const ScreenAd* current() const { return covering() ? &queue_.front().ad : nullptr; }
    double secondsShown() const { return covering() ? queue_.front().shown : 0.0; }
    double secondsLeft() const;  // until the current ad ends by itself
    size_t waiting() const { return queue_.empty() ? 0 : queue_.size() - 1; }  // behind the current one
    uint64_t opened() const { return opened_; }                                // ads put up so far

    // Real time that passed while the ad covered the game; ends ads whose time is up (the rest of
    // the time goes to the next one).
    void advance(double realSeconds);
    // The player's actions on the current ad; nothing when the screen is clear.
    void close();   // close a still ad or a page, skip a video
    void finish();  // watch it to the end now
    void click();

private:
    struct Shown {
        ScreenAd ad;
        OnEnd onEnd;
        std::function<void()> onClick;
        double duration = 0;  // ad.seconds when it went up
        double shown = 0;
    };
    void end(End how);
    void putUp();  // the front of the queue goes on screen

    const AdProfile& profile_;
    std::deque<Shown> queue_;
    uint64_t opened_ = 0;
};

}  // namespace sdk
