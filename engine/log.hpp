#pragma once
// The engine log: plain text lines, to stderr by default; tests and the headless runner capture them.
#include <fmt/format.h>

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
    // An ordinary line made from a format, formatted only when a sink keeps ordinary lines.
    template <typename First, typename... Rest>
    static void info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
        if (keepsInfo())
            info(std::string_view(
                fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...)));
    }

    // Whether ordinary lines go anywhere: a caller that builds one by hand asks first.
    static bool keepsInfo();

    // Replaces where lines go; an empty sink restores stderr. A sink that drops ordinary lines says so
    // (keepsInfo false), and is then handed errors alone. Returns the previous sink.
    static Sink setSink(Sink sink, bool keepsInfo = true);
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
