#include "engine/log.hpp"

#include <atomic>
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

// Read without the lock on every ordinary line; set with it held, beside the sink.
std::atomic<bool> infoKept{true};

void emit(LogLevel level, std::string_view line) {
    std::lock_guard lock(sinkMutex());
    // Only an error line is made anew, with its prefix: an ordinary one goes out as it came, uncopied.
    std::string prefixed;
    if (level == LogLevel::Error) {
        prefixed = "error: " + std::string(line);
        line = prefixed;
    }
    if (currentSink()) {
        currentSink()(level, line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

}  // namespace

void Log::info(std::string_view line) {
    if (infoKept.load(std::memory_order_relaxed)) emit(LogLevel::Info, line);
}
void Log::error(std::string_view line) {
    emit(LogLevel::Error, line);
}

bool Log::keepsInfo() {
    return infoKept.load(std::memory_order_relaxed);
}

Log::Sink Log::setSink(Sink sink, bool keepsInfo) {
    std::lock_guard lock(sinkMutex());
    Sink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    infoKept.store(keepsInfo || !currentSink(), std::memory_order_relaxed);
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
