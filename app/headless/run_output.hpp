#pragma once
// Where a headless run's lines go. The engine's whole log goes to standard output, or to a file with
// --log FILE. When it does not go to standard output (--log, or --quiet), standard output still shows the
// runner's own lines (race results, an ad on screen), every error and failed expectation, so that a
// newcomer sees how the run went without the engine's diagnostics.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "app/common/options.hpp"
#include "engine/log.hpp"

namespace app {

class RunOutput {
public:
    // nullptr with one line in `error` when the log file cannot be written.
    static std::unique_ptr<RunOutput> open(const Options& options, std::string& error);
    ~RunOutput();
    RunOutput(const RunOutput&) = delete;
    RunOutput& operator=(const RunOutput&) = delete;

    // Every line of the engine's log.
    void logLine(engine::LogLevel level, std::string_view line);
    // One of the runner's own lines: it goes into the log (where a script's expect-log sees it) and, when
    // the log is elsewhere, on standard output too.
    void say(const std::string& line);
    void flush();
    bool keepsLog() const { return log_ != nullptr; }  // false: the engine's ordinary lines are dropped

private:
    RunOutput(std::FILE* log, bool ownLinesOnStdout) : log_(log), ownLinesOnStdout_(ownLinesOnStdout) {}
    static void put(std::FILE* to, std::string_view line);

    std::FILE* log_;  // stdout, a file of our own, or nullptr (--quiet alone: the log is dropped)
    bool ownLinesOnStdout_;
};

}  // namespace app
