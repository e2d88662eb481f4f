#pragma once
// The script language of the headless runner: one action a line, '#' starts a comment, blank lines are
// skipped. A script is parsed whole before any frame runs, so a bad line stops the run at once.
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class ScriptOp {
    Wait,          // wait S           S seconds of game time pass
    Frames,        // frames N
    Call,          // call TYPE.OPERATION [ARG]
    Press,         // press NAME
    Tap,           // tap
    Steer,         // steer X S
    Sprint,        // sprint S
    SetKey,        // set-key KEY int|float VALUE
    ExpectKey,     // expect-key KEY VALUE
    ExpectScene,   // expect-scene INDEX
    ExpectShown,   // expect-shown NAME
    ExpectHidden,  // expect-hidden NAME
    ExpectText,    // expect-text NAME TEXT
    ExpectLog,     // expect-log TEXT
    Ads,           // ads KEY VALUE
};

struct ScriptCommand {
    int line = 0;
    ScriptOp op = ScriptOp::Wait;
    std::string name;       // NAME, KEY, TYPE.OPERATION
    std::string text;       // TEXT, ARG, VALUE as written
    double number = 0;      // S, X, N, INDEX, or the value of a numeric ARG/VALUE
    double seconds = 0;     // S of steer
    bool isFloat = false;   // set-key float, or a VALUE written with a decimal point
    bool hasArg = false;    // call with an ARG
    bool argIsInt = false;  // the ARG of call is an integer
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

}  // namespace app
