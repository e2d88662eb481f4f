/*
 * Splits a run's lines between one log stream, which may be absent, and standard output, using a
 * flag set once in open.
 */
#include "app/headless/run_output.hpp"

#include <cerrno>
#include <cstring>

namespace app {

std::unique_ptr<RunOutput> RunOutput::open(const Options& options, std::string& error) {
    // Quiet gives no log and the flag true; otherwise the log is stdout and the flag is false, or
    // own lines and errors would be printed there twice.
    if (options.logFile.empty())
        return std::unique_ptr<RunOutput>(new RunOutput(options.quiet ? nullptr : stdout, options.quiet));
    std::FILE* file = std::fopen(options.logFile.c_str(), "w");
    if (!file) {
        error = "--log: cannot write " + options.logFile + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<RunOutput>(new RunOutput(file, true));
}

RunOutput::~RunOutput() {
    flush();
    // Only a stream that open got from fopen is closed; stdout belongs to the process.
    if (log_ && log_ != stdout) std::fclose(log_);
}

void RunOutput::put(std::FILE* to, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), to);
    std::fputc('\n', to);
}

void RunOutput::logLine(engine::LogLevel level, std::string_view line) {
    if (log_) put(log_, line);
    if (ownLinesOnStdout_ && level == engine::LogLevel::Error) put(stdout, line);
}

void RunOutput::say(const std::string& line) {
    engine::Log::info(line);
    if (ownLinesOnStdout_) put(stdout, line);
}

void RunOutput::flush() {
    if (log_) std::fflush(log_);
    std::fflush(stdout);
}

}  // namespace app
