/*
 * Each public call is recorded, decided on and answered through one queue, pending_. startWith,
 * loadWith and showWith never call a listener directly: they hand a slot to later(), and frame()
 * runs it once it is due. State that other calls depend on changes in two places: started_ and a
 * placement's readiness turn true only when their slot is delivered, while a show clears readiness
 * at once. So a load needs a delivered start, and a show needs a delivered load. A show also opens
 * an ad on the shared screen, whose callbacks come back here and are queued in the same way.
 */
#include "sdk/network_b.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "sdk/recent_record.hpp"

namespace sdk {
namespace {
constexpr double kTimeTolerance = 1e-9;  // frame times are sums of float steps

// call(listener) later, unless the listener is gone by then (or there is none).
template <class Listener, class Call>
engine::Slot<> toListener(Listener* listener, engine::Lifeline line, Call call) {
    return engine::Slot<>(std::move(line), [listener, call = std::move(call)] {
        if (listener) call(*listener);
    });
}
}  // namespace

std::vector<NetworkB::Placement> NetworkB::defaultPlacements() {
    return {{"Interstitial_Android", AdKind::Interstitial}, {"video", AdKind::Rewarded}};
}

// The profile and the screen are kept by reference, so both must outlive their use here. The
// profile is read anew by each call, so a changed setting applies from the next call on.
NetworkB::NetworkB(const AdProfile& profile, AdScreen& screen, uint32_t seed,
                   std::vector<Placement> placements)
    : profile_(profile), screen_(screen), random_(seed), placements_(std::move(placements)) {}

// Looks up without operator[], which would add an entry and cannot be used in a const method. A
// placement that was never loaded, or does not exist, reads as not ready.
bool NetworkB::isReady(const std::string& placement) const {
    const auto it = ready_.find(placement);
    return it != ready_.end() && it->second;
}

// The pointer stays valid after the call because placements_ is not changed once the constructor
// has filled it.
const NetworkB::Placement* NetworkB::find(const std::string& placement) const {
    for (const Placement& p : placements_)
        if (p.id == placement) return &p;
    return nullptr;
}

void NetworkB::later(double delay, engine::Slot<> deliver) {
    Pending p{now_ + delay, nextSeq_++, std::move(deliver)};
    // upper_bound goes past equal due times, so ties keep the order in which they were queued.
    // With 1.0 and 2.0 waiting, a new 1.0 lands between them.
    const auto at = std::upper_bound(pending_.begin(), pending_.end(), p.due,
                                     [](double due, const Pending& other) { return due < other.due; });
    pending_.insert(at, std::move(p));
}

void NetworkB::frame(double now) {
    // Time never runs backwards here, so a later call with the same delay is never due before an
    // earlier one.
    now_ = std::max(now_, now);
    // Entries numbered from here on were queued by a callback of this very frame. This bound also
    // ends the loop: each delivery removes one older entry and none can be added.
    const uint64_t limit = nextSeq_;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // The list is sorted, so nothing behind this entry is due either. The tolerance lets a due
        // time of 0.1 + 0.2, slightly above 0.3 in floating point, go out in the frame at 0.3.
        if (it->due > now_ + kTimeTolerance) break;
        if (it->seq >= limit) {
            // Skipped rather than ending the loop, since an older entry due within the tolerance
            // may stand behind it.
            ++it;
            continue;
        }
        // Taken out of the list before it runs: the callback may start, load or show, which
        // inserts into pending_ and invalidates the iterator. For the same reason the search
        // begins again at the front afterwards.
        engine::Slot<> deliver = std::move(it->deliver);
        pending_.erase(it);
        deliver();
        it = pending_.begin();
    }
}

void NetworkB::startWith(std::string gameId, bool testMode, StartListener* listener, engine::Lifeline line) {
    // Recorded before the move below empties gameId. Failed starts are recorded too, and they
    // still replace gameId_ and testMode_.
    record(calls_, Call{Call::Kind::Start, gameId, now_, personalized_});
    gameId_ = std::move(gameId);
    testMode_ = testMode;
    auto failed = [&](StartError error, std::string message) {
        return toListener(listener, line, [error, message = std::move(message)](StartListener& l) {
            l.onStartFailed(error, message);
        });
    };
    if (gameId_.empty())
        later(0, failed(StartError::InvalidArgument, "the game identifier is empty"));
    else if (!profile_.bStartOk)
        later(0, failed(StartError::InternalError, "network B could not start"));
    else
        later(0,
              [this, complete = toListener(listener, line, [](StartListener& l) { l.onStartComplete(); })] {
                  // Set on delivery, not in startWith, so a load made right after start() in the
                  // same frame still fails with NotStarted.
                  started_ = true;  // whether or not the listener is still there to hear it
                  complete();
              });
}

void NetworkB::loadWith(std::string placement, LoadListener* listener, engine::Lifeline line) {
    record(calls_, Call{Call::Kind::Load, placement, now_, personalized_});
    auto failed = [&](LoadError error, std::string message) {
        return toListener(listener, line, [placement, error, message = std::move(message)](LoadListener& l) {
            l.onLoadFailed(placement, error, message);
        });
    };
    if (!started_) return later(0, failed(LoadError::NotStarted, "network B is not started"));
    if (!find(placement))
        return later(
            0, failed(LoadError::UnknownPlacement, fmt::format("there is no placement \"{}\"", placement)));
    // The draw happens only for a started network and a known placement, so rejected calls do not
    // shift the random sequence. The result is settled now, though the listener hears it only
    // after bLoad seconds.
    if (!fills(profile_.bFill, random_.value()))
        return later(profile_.bLoad, failed(LoadError::NoFill, "no ad to show"));
    later(profile_.bLoad, [this, placement, loaded = toListener(listener, line, [placement](LoadListener& l) {
                                                l.onLoaded(placement);
                                            })] {
        // Readiness is a flag, not a count: two loads of one placement still allow one show. It is
        // set even if the listener is gone.
        ready_[placement] = true;
        loaded();
    });
}

void NetworkB::showWith(std::string placement, ShowListener* listener, engine::Lifeline line) {
    record(calls_, Call{Call::Kind::Show, placement, now_, personalized_});
    auto failed = [&](ShowError error, std::string message) {
        later(0,
              toListener(listener, line, [placement, error, message = std::move(message)](ShowListener& l) {
                  l.onShowFailed(placement, error, message);
              }));
    };
    const Placement* p = find(placement);
    if (!started_) return failed(ShowError::NotStarted, "network B is not started");
    if (!p)
        return failed(ShowError::UnknownPlacement, fmt::format("there is no placement \"{}\"", placement));
    if (!isReady(placement)) return failed(ShowError::NotReady, fmt::format("{} is not ready", placement));
    ready_[placement] = false;  // the attempt uses the loaded video, played or not
    if (!profile_.bShowOk) return failed(ShowError::PlaybackFailed, "the video could not be played");

    // Queued before the screen opens, so the start is delivered ahead of any click or completion
    // the screen reports.
    later(0, toListener(listener, line, [placement](ShowListener& l) { l.onShowStart(placement); }));
    // The screen may hold these callbacks longer than this object lives; Services, for one,
    // destroys the network before the screen. Once alive_ is gone they return before touching a
    // member.
    const std::weak_ptr<char> alive = alive_;
    screen_.open(
        {Network::B, p->kind, placement},
        [this, alive, listener, line, placement](AdScreen::End how) {
            if (alive.expired()) return;
            // A video that runs its course ends as the profile says; one the player leaves is skipped.
            const ShowOutcome outcome =
                how == AdScreen::End::Closed ? ShowOutcome::Skipped : profile_.bOutcome;
            later(0, toListener(listener, line, [placement, outcome](ShowListener& l) {
                      l.onShowComplete(placement, outcome);
                  }));
        },
        [this, alive, listener, line, placement] {
            if (alive.expired()) return;
            later(0, toListener(listener, line, [placement](ShowListener& l) { l.onShowClick(placement); }));
        });
}

// Each enumerator returns from the switch, so the last return serves only a value outside the
// enum. Leaving out a default lets compilers that check enum switches point out an enumerator
// without a name. The overloads below follow the same pattern.
std::string_view name(NetworkB::StartError error) {
    switch (error) {
        case NetworkB::StartError::InternalError:
            return "InternalError";
        case NetworkB::StartError::InvalidArgument:
            return "InvalidArgument";
    }
    return "InternalError";
}

std::string_view name(NetworkB::LoadError error) {
    switch (error) {
        case NetworkB::LoadError::NotStarted:
            return "NotStarted";
        case NetworkB::LoadError::NoFill:
            return "NoFill";
        case NetworkB::LoadError::UnknownPlacement:
            return "UnknownPlacement";
    }
    return "NoFill";
}

std::string_view name(NetworkB::ShowError error) {
    switch (error) {
        case NetworkB::ShowError::NotStarted:
            return "NotStarted";
        case NetworkB::ShowError::NotReady:
            return "NotReady";
        case NetworkB::ShowError::UnknownPlacement:
            return "UnknownPlacement";
        case NetworkB::ShowError::PlaybackFailed:
            return "PlaybackFailed";
    }
    return "NotReady";
}

std::string_view name(VideoOutcome outcome) {
    switch (outcome) {
        case VideoOutcome::Completed:
            return "Completed";
        case VideoOutcome::Skipped:
            return "Skipped";
        case VideoOutcome::Undetermined:
            return "Undetermined";
    }
    return "Completed";
}

}  // namespace sdk
