#include "engine/log.hpp"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

Log::Sink& currentSink() {
    static Log::Sink sink;
    return sink;
}

void emit(LogLevel level, std::string_view line) {
    std::lock_guard lock(sinkMutex());
    std::string text = level == LogLevel::Error ? "error: " + std::string(line) : std::string(line);
    if (currentSink()) {
        currentSink()(level, text);
    } else {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
}

}  // namespace

void Log::info(std::string_view line) {
    emit(LogLevel::Info, line);
}
void Log::error(std::string_view line) {
    emit(LogLevel::Error, line);
}

Log::Sink Log::setSink(Sink sink) {
    std::lock_guard lock(sinkMutex());
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    previous_ = Log::setSink([this](LogLevel, std::string_view line) { lines_.emplace_back(line); });
}

LogCapture::~LogCapture() {
    Log::setSink(std::move(previous_));
}

bool LogCapture::contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine
