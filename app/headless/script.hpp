#pragma once
// The script language of the headless runner: one action a line, '#' starts a comment, blank lines are
// skipped. A script is parsed whole before any frame runs, so a bad line stops the run at once. Every
// number is read against the range its use allows.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// One struct a verb, holding what its line said.
namespace action {
struct Wait {  // wait S: S seconds of game time pass
    double seconds = 0;
};
struct Frames {  // frames N
    int64_t count = 0;
};
struct Call {  // call TYPE.OPERATION [ARG]
    std::string operation;
    std::optional<std::string> argument;
};
struct Press {  // press NAME
    std::string name;
};
struct Tap {};  // tap
struct Steer {  // steer X S
    double x = 0;
    double seconds = 0;
};
struct Sprint {  // sprint S
    double seconds = 0;
};
struct SetKey {  // set-key KEY int|float VALUE
    std::string key;
    std::variant<int32_t, float> value;
};
struct ExpectKey {  // expect-key KEY VALUE: an int, or a float when written with a point or exponent
    std::string key;
    std::variant<int32_t, float> value;
    std::string written;
};
struct ExpectScene {  // expect-scene INDEX
    int32_t index = 0;
};
struct ExpectShown {  // expect-shown NAME
    std::string name;
};
struct ExpectHidden {  // expect-hidden NAME
    std::string name;
};
struct ExpectText {  // expect-text NAME TEXT
    std::string name;
    std::string text;
};
struct ExpectLog {  // expect-log TEXT
    std::string text;
};
struct Ads {  // ads KEY VALUE
    std::string key;
    std::string value;
};
}  // namespace action

using ScriptAction =
    std::variant<action::Wait, action::Frames, action::Call, action::Press, action::Tap, action::Steer,
                 action::Sprint, action::SetKey, action::ExpectKey, action::ExpectScene, action::ExpectShown,
                 action::ExpectHidden, action::ExpectText, action::ExpectLog, action::Ads>;

struct ScriptCommand {
    int line = 0;
    ScriptAction action;
};

struct Script {
    std::vector<ScriptCommand> commands;
};

struct ScriptError {
    int line = 0;
    std::string reason;
    std::string message() const;  // "line N: reason"
};

struct ParsedScript {
    std::optional<Script> script;
    ScriptError error;
};

ParsedScript parseScript(const std::string& text);

// The longest a timed action may last, in seconds of game time (a day), and in frames.
inline constexpr double kMaxScriptSeconds = 86400.0;
inline constexpr int64_t kMaxScriptFrames = 10'000'000;

}  // namespace app
