/*
 * Records analytics events in memory and in an optional log file, and completes dependency checks
 * on a later frame() rather than at once. checkAndFixDependencies() puts a check's state in
 * checks_ and hands out a handle to it; the next frame() completes it and runs the continuations
 * stored on it. A continuation attached after completion goes through continuations_ to the
 * following frame().
 */
#include "sdk/analytics.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

#include "engine/log.hpp"
#include "engine/quote.hpp"
#include "sdk/recent_record.hpp"

namespace sdk {

// The answer is kept apart from the result, so a handle read before completion reports
// OtherUnavailable and not the pending answer.
struct DependencyCheck::State {
    DependencyStatus answer = DependencyStatus::Available;  // what it will complete with
    bool completed = false;
    DependencyStatus result = DependencyStatus::OtherUnavailable;
    std::vector<std::function<void(DependencyStatus)>> then;
    std::weak_ptr<std::vector<std::function<void()>>> nextFrame;  // the service's queue, while it lives
};

std::string_view name(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::Missing:
            return "Missing";
        case DependencyStatus::OutOfDate:
            return "OutOfDate";
        case DependencyStatus::Disabled:
            return "Disabled";
        case DependencyStatus::OtherUnavailable:
            return "OtherUnavailable";
    }
    return "OtherUnavailable";
}

bool DependencyCheck::isCompleted() const {
    return state_ && state_->completed;
}

DependencyStatus DependencyCheck::result() const {
    return state_ ? state_->result : DependencyStatus::OtherUnavailable;
}

// A continuation never runs inside this call: it is stored on the state before completion and
// queued afterwards. An empty function is dropped, and so is one attached to a completed check
// whose service is gone, because the weak pointer no longer locks.
void DependencyCheck::continueOnMainThread(std::function<void(DependencyStatus)> then) {
    if (!state_ || !then) return;
    if (!state_->completed) {
        state_->then.push_back(std::move(then));
    } else if (auto queue = state_->nextFrame.lock()) {
        queue->push_back([then = std::move(then), result = state_->result] { then(result); });
    }
}

Analytics::Analytics() = default;
Analytics::~Analytics() = default;

void Analytics::setLogPath(std::filesystem::path path) {
    logPath_ = std::move(path);
    logFailed_ = false;
}

DependencyCheck Analytics::checkAndFixDependencies() {
    auto state = std::make_shared<DependencyCheck::State>();
    // The answer is fixed at the request, so a later change of checkResult_ affects only later
    // checks.
    state->answer = checkResult_;
    state->nextFrame = continuations_;
    checks_.push_back(state);
    return DependencyCheck(state);
}

void Analytics::frame() {
    // Continuations attached now, to completed checks, wait for the next frame.
    std::vector<std::function<void()>> due;
    // Both lists are swapped out before any callback runs, so a callback that asks for a new check
    // or attaches a continuation adds to the member lists and not to one being walked.
    due.swap(*continuations_);
    std::vector<std::shared_ptr<DependencyCheck::State>> completing;
    completing.swap(checks_);
    for (auto& action : due) action();
    for (auto& check : completing) {
        // Set before the continuations run, so that one reading the handle sees the final result,
        // and one attaching another goes to the queue.
        check->completed = true;
        check->result = check->answer;
        auto then = std::move(check->then);
        check->then.clear();
        for (auto& f : then) f(check->result);
    }
}

void Analytics::logEvent(std::string_view eventName) {
    // The cast keeps bytes above 0x7f from counting as negative where char is signed, so UTF-8
    // names pass.
    const bool unfit = eventName.empty() || std::any_of(eventName.begin(), eventName.end(), [](char c) {
                           return static_cast<unsigned char>(c) <= ' ' || c == 0x7f;
                       });
    if (unfit) {
        engine::Log::error(
            fmt::format("analytics: event name {} refused: it must be non-empty, with no spaces "
                        "or control characters",
                        engine::quote(eventName)));
        return;
    }
    // The time is 0 without a clock. The event is logged and recorded whatever collecting_ says,
    // carrying the flag with it; append() comes first because record() is given the event by move.
    AnalyticsEvent event{clock_ ? clock_() : 0.0, std::string(eventName), collecting_};
    append(event);
    record(events_, std::move(event));
}

void Analytics::append(const AnalyticsEvent& event) {
    if (logPath_.empty()) return;
    std::error_code ec;
    if (logPath_.has_parent_path()) std::filesystem::create_directories(logPath_.parent_path(), ec);
    // Opened for each event and closed at once, so a crash loses no logged line.
    std::ofstream out(logPath_, std::ios::app);
    out << fmt::format("{:.3f} {}\n", event.time, event.name);
    out.close();
    // Checked after close(), which flushes, so a failed write shows as well as a failed open. The
    // flag limits the error to one until setLogPath() clears it.
    if (!out && !logFailed_) {
        logFailed_ = true;
        engine::Log::error(fmt::format(
            "analytics: cannot write the event log {}; events are kept in memory only", logPath_.string()));
    }
}

}  // namespace sdk
