#include "sdk/network_b.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "sdk/recent_record.hpp"

namespace sdk {
namespace {
constexpr double kTimeTolerance = 1e-9;  // frame times are sums of float steps
}

std::vector<NetworkB::Placement> NetworkB::defaultPlacements() {
    return {{"Interstitial_Android", AdKind::Interstitial}, {"video", AdKind::Rewarded}};
}

NetworkB::NetworkB(const AdProfile& profile, AdScreen& screen, uint32_t seed,
                   std::vector<Placement> placements)
    : profile_(profile), screen_(screen), random_(seed), placements_(std::move(placements)) {}

bool NetworkB::isReady(const std::string& placement) const {
    const auto it = ready_.find(placement);
    return it != ready_.end() && it->second;
}

const NetworkB::Placement* NetworkB::find(const std::string& placement) const {
    for (const Placement& p : placements_)
        if (p.id == placement) return &p;
    return nullptr;
}

void NetworkB::later(double delay, std::function<void()> deliver) {
    Pending p{now_ + delay, nextSeq_++, std::move(deliver)};
    const auto at = std::upper_bound(pending_.begin(), pending_.end(), p.due,
                                     [](double due, const Pending& other) { return due < other.due; });
    pending_.insert(at, std::move(p));
}

void NetworkB::frame(double now) {
    now_ = std::max(now_, now);
    const uint64_t limit = nextSeq_;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due > now_ + kTimeTolerance) break;
        if (it->seq >= limit) {
            ++it;
            continue;
        }
        std::function<void()> deliver = std::move(it->deliver);
        pending_.erase(it);
        deliver();
        it = pending_.begin();
    }
}

void NetworkB::startWith(std::string gameId, bool testMode, ListenerRef<StartListener> listener) {
    record(calls_, Call{Call::Kind::Start, gameId, now_});
    gameId_ = std::move(gameId);
    testMode_ = testMode;
    auto failed = [listener](StartError error, std::string message) {
        return [listener, error, message = std::move(message)] {
            if (auto* l = listener.get()) l->onStartFailed(error, message);
        };
    };
    if (gameId_.empty())
        later(0, failed(StartError::InvalidArgument, "the game identifier is empty"));
    else if (!profile_.bStartOk)
        later(0, failed(StartError::InternalError, "network B could not start"));
    else
        later(0, [this, listener] {
            started_ = true;
            if (auto* l = listener.get()) l->onStartComplete();
        });
}

void NetworkB::loadWith(std::string placement, ListenerRef<LoadListener> listener) {
    record(calls_, Call{Call::Kind::Load, placement, now_});
    auto failed = [listener, placement](LoadError error, std::string message) {
        return [listener, placement, error, message = std::move(message)] {
            if (auto* l = listener.get()) l->onLoadFailed(placement, error, message);
        };
    };
    if (!started_) return later(0, failed(LoadError::NotStarted, "network B is not started"));
    if (!find(placement))
        return later(
            0, failed(LoadError::UnknownPlacement, fmt::format("there is no placement \"{}\"", placement)));
    if (!fills(profile_.bFill, random_.value()))
        return later(profile_.bLoad, failed(LoadError::NoFill, "no ad to show"));
    later(profile_.bLoad, [this, listener, placement] {
        ready_[placement] = true;
        if (auto* l = listener.get()) l->onLoaded(placement);
    });
}

void NetworkB::showWith(std::string placement, ListenerRef<ShowListener> listener) {
    record(calls_, Call{Call::Kind::Show, placement, now_});
    auto failed = [&](ShowError error, std::string message) {
        later(0, [listener, placement, error, message = std::move(message)] {
            if (auto* l = listener.get()) l->onShowFailed(placement, error, message);
        });
    };
    const Placement* p = find(placement);
    if (!started_) return failed(ShowError::NotStarted, "network B is not started");
    if (!p)
        return failed(ShowError::UnknownPlacement, fmt::format("there is no placement \"{}\"", placement));
    if (!isReady(placement)) return failed(ShowError::NotReady, fmt::format("{} is not ready", placement));
    ready_[placement] = false;  // the attempt uses the loaded video, played or not
    if (!profile_.bShowOk) return failed(ShowError::PlaybackFailed, "the video could not be played");

    later(0, [listener, placement] {
        if (auto* l = listener.get()) l->onShowStart(placement);
    });
    const std::weak_ptr<char> alive = alive_;
    screen_.open(
        {Network::B, p->kind, placement},
        [this, alive, listener, placement](AdScreen::End how) {
            if (alive.expired()) return;
            // A video that runs its course ends as the profile says; one the player leaves is skipped.
            const ShowOutcome outcome =
                how == AdScreen::End::Closed ? ShowOutcome::Skipped : profile_.bOutcome;
            later(0, [listener, placement, outcome] {
                if (auto* l = listener.get()) l->onShowComplete(placement, outcome);
            });
        },
        [this, alive, listener, placement] {
            if (alive.expired()) return;
            later(0, [listener, placement] {
                if (auto* l = listener.get()) l->onShowClick(placement);
            });
        });
}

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
