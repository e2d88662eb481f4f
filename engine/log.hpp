#pragma once
// The engine log: plain text lines, to stderr by default; tests and the headless runner capture them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void info(std::string_view line);   // an ordinary diagnostic line
    static void error(std::string_view line);  // a line prefixed "error: "

    // Replaces where lines go; an empty sink restores stderr. Returns the previous sink.
    static Sink setSink(Sink sink);
};

// Captures every log line while it lives (restores the previous sink on destruction); for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view text) const;  // some line contains text
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
    Log::Sink previous_;
};

}  // namespace engine
