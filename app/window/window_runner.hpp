#pragma once
// The playable window: the whole game drawn from the engine's models, played with mouse, touch and
// keyboard.
#include <filesystem>
#include <memory>

#include "app/common/options.hpp"

namespace app {

// The file in the data folder that keeps the window game's log (capped; the latest lines stay).
inline constexpr const char* kWindowLogName = "window.log";

class CappedLogFile;

// While it lives, the engine's log goes to window.log in dataDir and only its errors to standard error
// too (all of them there when the file cannot be written, which one line says).
class WindowLog {
public:
    explicit WindowLog(const std::filesystem::path& dataDir);
    ~WindowLog();
    WindowLog(const WindowLog&) = delete;
    WindowLog& operator=(const WindowLog&) = delete;

private:
    std::unique_ptr<CappedLogFile> file_;
};

// Exit codes: 0 done, 1 the window could not be opened or its screenshot saved, 2 a bad command line or
// a display that cannot be reached.
int runWindow(const Options& options);

}  // namespace app
