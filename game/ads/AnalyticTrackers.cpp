/*
 * Asks the analytics service to check its dependencies, then switches collection on or logs the
 * status by name when the answer arrives. Sending an event does not look at that answer; it needs
 * only the service pointer.
 */
#include "game/ads/AnalyticTrackers.hpp"

#include <fmt/format.h>

#include "engine/log.hpp"
#include "engine/ref.hpp"

namespace game {

void AnalyticTrackers::start() {
    if (!analytics) {
        engine::Log::info("analytics: no analytics service was given; events are dropped");
        return;
    }
    // The callback carries its own copy of the service pointer, so it reads no member of a tracker
    // that has gone. The service itself must outlive the pending check.
    analytics->checkAndFixDependencies().continueOnMainThread(
        [self = engine::Ref<AnalyticTrackers>(this), service = analytics](sdk::DependencyStatus status) {
            // The verdict is the service's: it stands even when this tracker's scene has gone meanwhile.
            if (AnalyticTrackers* tracker = self.get()) tracker->dependencyStatus = status;
            if (status == sdk::DependencyStatus::Available)
                service->setCollectionEnabled(true);
            else
                engine::Log::error(
                    fmt::format("Could not resolve all analytics dependencies: {}", sdk::name(status)));
        });
}

void AnalyticTrackers::SendAnalytics(const std::string& eventName) {
    if (analytics)
        analytics->logEvent(eventName);
    else
        engine::Log::info("analytics: no analytics service; event dropped: " + eventName);
}

}  // namespace game
