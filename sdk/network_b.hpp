#pragma once
// Simulated ad network B: start-up, then loading and showing video placements. Every listener callback
// is delivered on the main thread, during the frame at which it falls due (frame(now), once per frame);
// callbacks that fall due while others are delivered wait for the next frame. Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/random.hpp"
#include "engine/signal.hpp"
#include "sdk/ad_profile.hpp"
#include "sdk/ad_screen.hpp"

namespace sdk {

class NetworkB {
public:
    enum class StartError { InternalError, InvalidArgument };
    enum class LoadError { NotStarted, NoFill, UnknownPlacement };
    enum class ShowError { NotStarted, NotReady, UnknownPlacement, PlaybackFailed };
    using ShowOutcome = VideoOutcome;

    class StartListener {
    public:
        virtual ~StartListener() = default;
        virtual void onStartComplete() {}
        virtual void onStartFailed(StartError /*error*/, const std::string& /*message*/) {}
    };
    class LoadListener {
    public:
        virtual ~LoadListener() = default;
        virtual void onLoaded(const std::string& /*placement*/) {}
        virtual void onLoadFailed(const std::string& /*placement*/, LoadError /*error*/,
                                  const std::string& /*message*/) {}
    };
    class ShowListener {
    public:
        virtual ~ShowListener() = default;
        virtual void onShowFailed(const std::string& /*placement*/, ShowError /*error*/,
                                  const std::string& /*message*/) {}
        virtual void onShowStart(const std::string& /*placement*/) {}
        virtual void onShowClick(const std::string& /*placement*/) {}
        virtual void onShowComplete(const std::string& /*placement*/, ShowOutcome /*outcome*/) {}
    };

    // The placements the game has at network B, and what each one plays.
    struct Placement {
        std::string id;
        AdKind kind = AdKind::Interstitial;
    };
    static std::vector<Placement> defaultPlacements();  // "Interstitial_Android", and "video" (rewarded)

    NetworkB(const AdProfile& profile, AdScreen& screen, uint32_t seed,
             std::vector<Placement> placements = defaultPlacements());
    NetworkB(const NetworkB&) = delete;
    NetworkB& operator=(const NetworkB&) = delete;

    // A listener that is a component gets no callback once it is destroyed; other listeners must
    // outlive the calls they are given to.
    template <class L>
    void start(std::string gameId, bool testMode, L* listener) {
        startWith(std::move(gameId), testMode, listener, engine::Lifeline::of(listener));
    }
    // Makes the placement ready when it fills (b.fill), after b.load seconds.
    template <class L>
    void load(std::string placement, L* listener) {
        loadWith(std::move(placement), listener, engine::Lifeline::of(listener));
    }
    // Plays a ready placement over the game (using up its load) or reports why not.
    template <class L>
    void show(std::string placement, L* listener) {
        showWith(std::move(placement), listener, engine::Lifeline::of(listener));
    }

    bool isStarted() const { return started_; }
    bool testMode() const { return testMode_; }
    const std::string& gameId() const { return gameId_; }
    bool isReady(const std::string& placement) const;

    // Whether ads may be personalised (true until told otherwise): a player who has not agreed gets
    // non-personalised ads. Every call from then on carries the setting (Call).
    void setPersonalizedAds(bool allowed) { personalized_ = allowed; }
    bool personalizedAds() const { return personalized_; }

    // Once per frame with the frame's time in seconds: delivers the callbacks due by then.
    void frame(double now);

    // For tests and diagnostics: every call made, in order.
    struct Call {
        enum class Kind { Start, Load, Show };
        Kind kind = Kind::Start;
        std::string placement;  // the game identifier for Start
        double time = 0;
        bool personalized = true;  // the consent setting when it was made
    };
    const std::vector<Call>& calls() const { return calls_; }  // in order (the latest 1000 at least)

private:
    struct Pending {
        double due = 0;
        uint64_t seq = 0;
        engine::Slot<> deliver;
    };
    // `line` is the listener's own lifetime when it is a component: its callbacks stop with it.
    void startWith(std::string gameId, bool testMode, StartListener* listener, engine::Lifeline line);
    void loadWith(std::string placement, LoadListener* listener, engine::Lifeline line);
    void showWith(std::string placement, ShowListener* listener, engine::Lifeline line);
    void later(double delay, engine::Slot<> deliver);
    const Placement* find(const std::string& placement) const;

    const AdProfile& profile_;
    AdScreen& screen_;
    engine::Random random_;
    std::vector<Placement> placements_;
    std::map<std::string, bool> ready_;
    bool started_ = false;
    bool testMode_ = false;
    bool personalized_ = true;
    std::string gameId_;
    double now_ = 0;
    uint64_t nextSeq_ = 0;
    std::vector<Pending> pending_;  // sorted by due time, then seq
    std::vector<Call> calls_;
    std::shared_ptr<char> alive_ = std::make_shared<char>('\0');  // for the ad screen's callbacks
};

// The names the logs show.
std::string_view name(NetworkB::StartError error);
std::string_view name(NetworkB::LoadError error);
std::string_view name(NetworkB::ShowError error);
std::string_view name(VideoOutcome outcome);

}  // namespace sdk
