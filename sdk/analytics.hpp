#pragma once
// The simulated analytics service: a dependency check that answers asynchronously (at the next frame,
// with a continuation run on the main thread), the collection switch, and events logged by name alone.
// Every event is kept in memory and appended to the local event log, one line an event: its game time
// in seconds and its name ("12.350 win_3horse_1"), so a player or a developer can see what was logged.
// Main thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace sdk {

enum class DependencyStatus { Available, Missing, OutOfDate, Disabled, OtherUnavailable };
std::string_view name(DependencyStatus status);

// The pending answer of a dependency check.
class DependencyCheck {
public:
    bool isCompleted() const;
    DependencyStatus result() const;  // OtherUnavailable until completed
    // Runs then(result) on the main thread: in the frame the check completes, or in the next frame
    // when it has already completed.
    void continueOnMainThread(std::function<void(DependencyStatus)> then);

private:
    friend class Analytics;
    struct State;
    explicit DependencyCheck(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

struct AnalyticsEvent {
    double time = 0;  // game time, seconds
    std::string name;
    bool collected = false;  // collection was on when it was logged
};

class Analytics {
public:
    Analytics();
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    // Where events are appended (the application puts it beside the settings store); empty keeps them in
    // memory only. A file that cannot be written is reported once in the log; events stay in memory.
    void setLogPath(std::filesystem::path path);
    // The game time that events carry; without a clock they carry 0.
    void setClock(std::function<double()> clock) { clock_ = std::move(clock); }
    // What the next checks answer (Available unless a test or the runner says otherwise).
    void setCheckResult(DependencyStatus status) { checkResult_ = status; }

    DependencyCheck checkAndFixDependencies();  // completes at the next frame
    void setCollectionEnabled(bool enabled) { collecting_ = enabled; }
    bool collectionEnabled() const { return collecting_; }
    // An event by name, with no parameters. A name that is empty or holds a space or a control character
    // would break the log's lines: it is refused with one error line.
    void logEvent(std::string_view name);
    const std::vector<AnalyticsEvent>& events() const { return events_; }  // the latest 1000 at least

    // Once per frame: completes the checks started before and runs their continuations.
    void frame();

private:
    void append(const AnalyticsEvent& event);

    std::filesystem::path logPath_;
    bool logFailed_ = false;  // reported once per path
    std::function<double()> clock_;
    DependencyStatus checkResult_ = DependencyStatus::Available;
    bool collecting_ = false;
    std::vector<AnalyticsEvent> events_;
    std::vector<std::shared_ptr<DependencyCheck::State>> checks_;  // started, not yet completed
    // For the next frame; shared with the checks, which may outlive the service.
    std::shared_ptr<std::vector<std::function<void()>>> continuations_ =
        std::make_shared<std::vector<std::function<void()>>>();
};

}  // namespace sdk
