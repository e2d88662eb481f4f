#pragma once
// Plays a parsed script against the world, frame by frame: actions that take time (wait, frames, steer,
// sprint) span frames; the rest run between frames. An expectation that fails stops the run.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/common/game_controls.hpp"
#include "app/common/operation_table.hpp"
#include "app/headless/script.hpp"
#include "engine/world.hpp"

namespace app {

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
    int line() const { return line_; }                       // of the action running or last run

private:
    // One run a verb, chosen by the action's struct; false when it failed. A timed action starts its span.
    bool run(const action::Wait& a);
    bool run(const action::Frames& a);
    bool run(const action::Call& a);
    bool run(const action::Press& a);
    bool run(const action::Tap& a);
    bool run(const action::Steer& a);
    bool run(const action::Sprint& a);
    bool run(const action::SetKey& a);
    bool run(const action::ExpectKey& a);
    bool run(const action::ExpectScene& a);
    bool run(const action::ExpectShown& a);
    bool run(const action::ExpectHidden& a);
    bool run(const action::ExpectText& a);
    bool run(const action::ExpectLog& a);
    bool run(const action::Ads& a);

    bool fail(const std::string& why);  // records it against the current line; returns false
    bool expectShown(const std::string& name, bool shown);
    // What a timed action lets go of when its span ends.
    enum class Hold { Nothing, Joystick, SprintButton };
    void startTimed(double amount, bool inFrames, Hold hold);
    void finishTimed();

    engine::World& world_;
    Script script_;
    const OperationTable& operations_;
    GameControls controls_;
    LogLines& log_;
    size_t next_ = 0;
    size_t expectLogsLeft_ = 0;  // so that lines are kept only while one can still read them
    int line_ = 0;               // of the action being run
    // The timed action in progress, if any: how much of it is left, in seconds or frames.
    bool timed_ = false;
    bool inFrames_ = false;
    Hold hold_ = Hold::Nothing;
    double remaining_ = 0;
    std::string failure_;
};

}  // namespace app
