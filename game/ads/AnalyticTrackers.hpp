#pragma once
// Starts the analytics service: before its first frame it asks the service to check (and where it can,
// repair) what it needs; when the answer comes, on the main thread, it switches collection on if all is
// available and logs an error otherwise. Offers logging a named event.
#include <string>

#include "engine/component.hpp"
#include "sdk/analytics.hpp"

namespace game {

class AnalyticTrackers : public engine::Component {
public:
    // The run's analytics service, set by the scene content. None: nothing is checked and events are
    // dropped, one log line each.
    sdk::Analytics* analytics = nullptr;

    // The result of the last dependency check; only Available counts as success.
    sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::OtherUnavailable;

    void start() override;

    // Logs one event named eventName with no parameters, whether or not the check has finished.
    void SendAnalytics(const std::string& eventName);
};

}  // namespace game
