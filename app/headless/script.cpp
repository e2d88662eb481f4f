/*
 * Turns script text into a list of typed actions, or into the first fault with its line number.
 * parseScript cuts comments and blanks, looks the first word up in kVerbs and gives the remainder
 * of the line to that row's parse function inside a Reader. The parse function takes words off the
 * Reader and fills a ScriptAction; when it returns false, the reason waits in the Reader's error.
 * A fault ends parsing, and the commands read before it are not returned.
 */
#include "app/headless/script.hpp"

#include <fmt/format.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <sstream>
#include <string_view>
#include <utility>

#include "app/common/numbers.hpp"
#include "engine/quote.hpp"

namespace app {
namespace {

// The carriage return counts as blank because getline leaves it at the end of a line from a file
// with CRLF endings. The result is a view into s, so it lives no longer than the text behind s.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The words after a verb, taken one at a time or as the rest of the line; records the first fault.
class Reader {
public:
    // The reader keeps views, not copies, so the line must outlive it. The rest is trimmed here
    // and again after each word, so it never starts with a blank and empty() truly means that no
    // word is left.
    Reader(std::string_view verb, std::string_view arguments, std::string_view rest)
        : verb_(verb), arguments_(arguments), rest_(trim(rest)) {}

    // Takes one word and moves past it: from "-1 0.5" the first call gives "-1" and leaves "0.5".
    // With nothing left it gives an empty view, which is how parse functions notice a missing
    // word.
    std::string_view word() {
        const auto space = rest_.find_first_of(" \t");
        const std::string_view w = rest_.substr(0, space);
        rest_ = space == std::string_view::npos ? std::string_view() : trim(rest_.substr(space));
        return w;
    }
    // Hands over the whole remainder with its inner blanks kept, and leaves the reader empty.
    std::string_view rest() { return std::exchange(rest_, {}); }
    bool empty() const { return rest_.empty(); }

    // Only the first reason is kept. The result is false so that a parse function can report and
    // leave in one return statement.
    bool fail(std::string reason) {
        if (error_.empty()) error_ = std::move(reason);
        return false;
    }
    // A fault in the shape of the line: what the verb needs.
    bool needs(std::string_view what) { return fail(fmt::format("{} needs {}", verb_, what)); }
    bool noMore() {
        return empty() ? true
                       : fail(fmt::format("too many words; {} takes: {} {}", verb_, verb_, arguments_));
    }

    // A missing word gets the "needs" message, and a bad or excessive one gets the range message.
    // The output is written only on success.
    bool seconds(std::string_view text, double& out) {
        if (text.empty()) return needs("a number of seconds");
        const auto s = realIn(text, 0.0, kMaxScriptSeconds);
        if (!s) return fail(outOfRange(verb_, "a number of seconds", 0.0, kMaxScriptSeconds, text));
        out = *s;
        return true;
    }
    // A name or text: the rest of the line, which must not be empty.
    bool text(std::string_view what, std::string& out) {
        // Multi-word names work without quotes because the remainder is taken whole: "press New
        // Game" yields the name "New Game".
        out = rest();
        return out.empty() ? needs(what) : true;
    }

    std::string_view verb() const { return verb_; }
    const std::string& error() const { return error_; }

private:
    std::string_view verb_;
    std::string_view arguments_;
    std::string_view rest_;
    std::string error_;
};

constexpr double kIntMin = INT32_MIN;
constexpr double kIntMax = INT32_MAX;

// An int, or a float: the one range each allows; a whole number out of an int's range is refused, never cut.
bool number(Reader& r, std::string_view text, bool asFloat, std::variant<int32_t, float>& out) {
    // The integer is range-checked in its wide type first, so the cast to 32 bits cannot change
    // its value.
    if (!asFloat) {
        const auto n = wholeIn(text, INT32_MIN, INT32_MAX);
        if (!n) return r.fail(outOfRange(r.verb(), "a whole number", kIntMin, kIntMax, text));
        out = static_cast<int32_t>(*n);
        return true;
    }
    // Every real that rounds to a finite float: 3.4028235e38, the largest float as it prints, lies a
    // little above FLT_MAX itself. Half a step past FLT_MAX (2^103) would round up to infinity.
    static const double kFloatReach = std::nextafter(static_cast<double>(FLT_MAX) + 0x1p103, 0.0);
    // The bound is the last double below the halfway point, so the cast to float stays finite. The
    // message names FLT_MAX instead, the limit a script writer would recognise.
    const auto x = realIn(text, -kFloatReach, kFloatReach);
    if (!x) return r.fail(outOfRange(r.verb(), "a float", -FLT_MAX, FLT_MAX, text));
    out = static_cast<float>(*x);
    return true;
}

using Parse = bool (*)(Reader&, ScriptAction&);

// A plain function pointer suffices because the parse lambdas capture nothing, and it lets the
// whole table be constexpr. A row's arguments text also appears in the message about too many
// words.
struct Verb {
    std::string_view name;
    std::string_view arguments;  // as the usage shows them
    Parse parse;
};

// One row a command. Running each action is the script driver's, one overload a struct.
constexpr std::array kVerbs = {
    Verb{"wait", "S",
         [](Reader& r, ScriptAction& out) {
             action::Wait a;
             if (!r.seconds(r.word(), a.seconds) || !r.noMore()) return false;
             out = a;
             return true;
         }},
    Verb{"frames", "N",
         [](Reader& r, ScriptAction& out) {
             const std::string_view text = r.word();
             const auto n = wholeIn(text, 0, kMaxScriptFrames);
             if (!n)
                 return r.fail(
                     outOfRange("frames", "a whole number", 0, static_cast<double>(kMaxScriptFrames), text));
             // The action is stored before the check for extra words; on false, parseScript drops
             // the whole command, so a half-accepted one never reaches the script.
             out = action::Frames{*n};
             return r.noMore();
         }},
    Verb{"call", "TYPE.OPERATION [ARG]",
         [](Reader& r, ScriptAction& out) {
             action::Call a{std::string(r.word()), std::nullopt};
             const auto dot = a.operation.find('.');
             // The first dot needs text on both sides: ".Go" fails on dot == 0, and "Menu." fails
             // because dot + 1 equals its size, 5.
             if (dot == std::string::npos || dot == 0 || dot + 1 == a.operation.size())
                 return r.needs("TYPE.OPERATION, as in call MenuManager.Enable_MenuCanvas");
             // Without an argument the field stays nullopt, which keeps "none given" apart from
             // any text.
             if (!r.empty()) a.argument = std::string(r.rest());
             out = std::move(a);
             return true;
         }},
    Verb{"press", "NAME",
         [](Reader& r, ScriptAction& out) {
             action::Press a;
             if (!r.text("a NAME", a.name)) return false;
             out = std::move(a);
             return true;
         }},
    Verb{"tap", "",
         [](Reader& r, ScriptAction& out) {
             out = action::Tap{};
             return r.empty() ? true : r.fail("tap takes nothing after it");
         }},
    Verb{"steer", "X S",
         [](Reader& r, ScriptAction& out) {
             action::Steer a;
             const std::string_view x = r.word();
             const auto value = realIn(x, -1.0, 1.0);
             if (!value) return r.fail(outOfRange("steer", "X", -1, 1, x));
             a.x = *value;
             const std::string_view s = r.word();
             // Checked before seconds() so that the message shows both words of the command, not
             // just the missing number.
             if (s.empty()) return r.needs("X and a number of seconds, as in steer -1 0.5");
             if (!r.seconds(s, a.seconds) || !r.noMore()) return false;
             out = a;
             return true;
         }},
    Verb{"sprint", "S",
         [](Reader& r, ScriptAction& out) {
             action::Sprint a;
             if (!r.seconds(r.word(), a.seconds) || !r.noMore()) return false;
             out = a;
             return true;
         }},
    Verb{"set-key", "KEY int|float VALUE",
         [](Reader& r, ScriptAction& out) {
             action::SetKey a{std::string(r.word()), 0};
             const std::string_view type = r.word();
             const std::string_view value = r.word();
             // The type word decides how the value is read: "500" after float is stored as a
             // float, while "0.5" after int is refused by number below.
             if (a.key.empty() || (type != "int" && type != "float") || value.empty())
                 return r.needs("KEY int|float VALUE, as in set-key Total_Cash int 500");
             if (!number(r, value, type == "float", a.value) || !r.noMore()) return false;
             out = std::move(a);
             return true;
         }},
    Verb{"expect-key", "KEY VALUE",
         [](Reader& r, ScriptAction& out) {
             // Braced initialisers run from left to right, so word() takes the key before rest()
             // takes what remains. With a parenthesised call that order would not be guaranteed.
             // The expect-text and ads rows rely on the same rule.
             action::ExpectKey a{std::string(r.word()), 0, std::string(r.rest())};
             if (a.key.empty() || a.written.empty()) return r.needs("KEY VALUE");
             // Digits alone are an int, so that 5000000000 is refused rather than compared as a float.
             const bool whole = wholeIn(a.written, INT64_MIN, INT64_MAX).has_value();
             // Only text that is no number at all is refused here. A real number too large for a
             // float passes this test and gets the range message from number.
             if (!whole && !realIn(a.written, -DBL_MAX, DBL_MAX))
                 return r.fail(fmt::format("{} is not a number", engine::quote(a.written)));
             if (!number(r, a.written, !whole, a.value)) return false;
             out = std::move(a);
             return true;
         }},
    Verb{"expect-scene", "INDEX",
         [](Reader& r, ScriptAction& out) {
             const std::string_view text = r.word();
             const auto n = wholeIn(text, 0, INT32_MAX);
             if (!n) return r.fail(outOfRange("expect-scene", "a scene index", 0, kIntMax, text));
             out = action::ExpectScene{static_cast<int32_t>(*n)};
             return r.noMore();
         }},
    Verb{"expect-shown", "NAME",
         [](Reader& r, ScriptAction& out) {
             action::ExpectShown a;
             if (!r.text("a NAME", a.name)) return false;
             out = std::move(a);
             return true;
         }},
    Verb{"expect-hidden", "NAME",
         [](Reader& r, ScriptAction& out) {
             action::ExpectHidden a;
             if (!r.text("a NAME", a.name)) return false;
             out = std::move(a);
             return true;
         }},
    Verb{"expect-text", "NAME TEXT",
         [](Reader& r, ScriptAction& out) {
             action::ExpectText a{std::string(r.word()), std::string(r.rest())};
             // Only the name is required. A line with a name alone leaves the text empty, and so
             // expects the label to be blank.
             if (a.name.empty()) return r.needs("NAME TEXT");
             out = std::move(a);
             return true;
         }},
    Verb{"expect-log", "TEXT",
         [](Reader& r, ScriptAction& out) {
             action::ExpectLog a;
             if (!r.text("a TEXT to look for", a.text)) return false;
             out = std::move(a);
             return true;
         }},
    Verb{"ads", "KEY VALUE",
         [](Reader& r, ScriptAction& out) {
             action::Ads a{std::string(r.word()), std::string(r.rest())};
             if (a.key.empty() || a.value.empty()) return r.needs("KEY VALUE, as in ads b.show fail");
             out = std::move(a);
             return true;
         }},
};

}  // namespace

std::string ScriptError::message() const {
    return fmt::format("line {}: {}", line, reason);
}

ParsedScript parseScript(const std::string& text) {
    Script script;
    // Editors may begin a UTF-8 file with a byte-order mark; it is no part of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the one an editor shows.
        ++line;
        // Everything from the first '#' on is cut, even inside a name or a text, so no argument
        // can contain that character. Without one, find gives npos and the whole line is kept. The
        // view points into raw, which the next getline overwrites; the actions hold their own
        // strings by then.
        const std::string_view content = trim(std::string_view(raw).substr(0, raw.find('#')));
        if (content.empty()) continue;
        const auto space = content.find_first_of(" \t");
        const std::string_view verb = content.substr(0, space);
        const std::string_view rest =
            space == std::string_view::npos ? std::string_view() : content.substr(space);
        const Verb* found = nullptr;
        for (const Verb& v : kVerbs)
            if (v.name == verb) found = &v;
        if (!found) return {std::nullopt, {line, fmt::format("unknown command {}", engine::quote(verb))}};
        Reader reader(found->name, found->arguments, rest);
        ScriptCommand command{line, {}};
        // The line number is added here because the Reader knows only the verb and its words.
        if (!found->parse(reader, command.action)) return {std::nullopt, {line, reader.error()}};
        script.commands.push_back(std::move(command));
    }
    return {std::move(script), {}};
}

}  // namespace app
