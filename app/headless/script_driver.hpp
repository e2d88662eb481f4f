#pragma once
// Plays a parsed script against the world, frame by frame: actions that take time (wait, frames, steer,
// sprint) span frames; the rest run between frames. An expectation that fails stops the run.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/operation_table.hpp"
#include "app/headless/script.hpp"
#include "engine/world.hpp"

namespace app {

// What the script's game-specific actions do; the game's front-end fills these in. Each returns an
// empty string when it worked, or why not.
struct GameControls {
    std::function<std::string(engine::World&)> tap;
    std::function<std::string(engine::World&, float)> steer;  // the joystick's horizontal value
    std::function<std::string(engine::World&, bool)> sprint;  // hold or release the sprint button
    std::function<std::string(const std::string&, const std::string&)> setAds;  // an ad profile key
    // Checks an ad profile key and value before any frame runs (empty when fine).
    std::function<std::string(const std::string&, const std::string&)> checkAds;
};

// The log lines that expect-log can still read: those since the line the previous expect-log matched.
// Lines are kept only while some expect-log is still to come, so a long run's memory does not grow.
class LogLines {
public:
    void add(std::string_view line) {
        if (keeping_) lines_.emplace_back(line);
    }
    const std::vector<std::string>& lines() const { return lines_; }
    // The lines up to and including `index` have been read: no later expect-log looks at them.
    void dropThrough(size_t index);
    // No expect-log is left: drops every line and keeps no more.
    void stopKeeping();

private:
    std::vector<std::string> lines_;
    bool keeping_ = true;
};

// Checks what parsing cannot: that every `call` names a known operation with the right argument and
// every `ads` line a known key and value. Returns the first problem, or an error with line 0.
ScriptError validateScript(const Script& script, const OperationTable& operations,
                           const GameControls& controls);

class ScriptDriver {
public:
    enum class Status { Running, Done, Failed };

    ScriptDriver(engine::World& world, Script script, const OperationTable& operations, GameControls controls,
                 LogLines& log);

    // Runs the actions due before the next frame; Running means: step a frame, then call afterFrame.
    Status beforeFrame();
    // frameSeconds: the frame's real step. Waits count game time, and the frame's step while the game's
    // time stands still (a pause screen or an ad), so a script can wait through either.
    void afterFrame(float frameSeconds);
    const std::string& failure() const { return failure_; }  // "line N: ..." after Failed

private:
    bool runInstant(const ScriptCommand& c);                    // false when it failed
    bool fail(const ScriptCommand& c, const std::string& why);  // records it; returns false
    bool startTimed(const ScriptCommand& c);
    void finishTimed();

    engine::World& world_;
    Script script_;
    const OperationTable& operations_;
    GameControls controls_;
    LogLines& log_;
    size_t next_ = 0;
    size_t expectLogsLeft_ = 0;
    // The action in progress, if any.
    const ScriptCommand* timed_ = nullptr;
    double remaining_ = 0;
    double timeBefore_ = 0;
    std::string failure_;
};

}  // namespace app
