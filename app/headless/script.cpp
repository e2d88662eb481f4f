#include "app/headless/script.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <tuple>

namespace app {
namespace {

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Splits off the first word; the rest keeps its inner spaces.
std::pair<std::string, std::string> firstWord(const std::string& s) {
    const auto space = s.find_first_of(" \t");
    if (space == std::string::npos) return {s, {}};
    return {s.substr(0, space), trim(s.substr(space))};
}

bool toInt(const std::string& s, long long& out) {
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && ptr == s.data() + s.size();
}

bool toDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    size_t used = 0;
    try {
        out = std::stod(s, &used);
    } catch (...) {
        return false;
    }
    return used == s.size() && std::isfinite(out);
}

struct LineParser {
    int line;
    ScriptError error;

    bool fail(std::string reason) {
        error = {line, std::move(reason)};
        return false;
    }
    bool seconds(const std::string& word, const char* what, double& out) {
        if (!toDouble(word, out) || out < 0)
            return fail(fmt::format("{} needs a number of seconds of 0 or more, not \"{}\"", what, word));
        return true;
    }

    bool parse(const std::string& verb, const std::string& rest, ScriptCommand& c) {
        // Named variables, not a structured binding: the lambda below captures them, which clang 14 refuses.
        std::string first, after;
        std::tie(first, after) = firstWord(rest);
        auto noMore = [&](const char* usage) {
            return after.empty() ? true : fail(fmt::format("too many words; {} takes: {}", verb, usage));
        };
        if (verb == "wait") {
            c.op = ScriptOp::Wait;
            if (first.empty()) return fail("wait needs a number of seconds");
            return seconds(first, "wait", c.number) && noMore("wait S");
        }
        if (verb == "frames") {
            c.op = ScriptOp::Frames;
            long long n = 0;
            if (!toInt(first, n) || n < 0)
                return fail(fmt::format("frames needs a whole number, not \"{}\"", first));
            c.number = static_cast<double>(n);
            return noMore("frames N");
        }
        if (verb == "call") {
            c.op = ScriptOp::Call;
            const auto dot = first.find('.');
            if (first.empty() || dot == std::string::npos || dot == 0 || dot + 1 == first.size())
                return fail("call needs TYPE.OPERATION, as in call MenuManager.Enable_MenuCanvas");
            c.name = first;
            c.hasArg = !after.empty();
            c.text = after;
            long long n = 0;
            c.argIsInt = c.hasArg && toInt(after, n);
            c.number = static_cast<double>(n);
            return true;
        }
        if (verb == "press" || verb == "expect-shown" || verb == "expect-hidden") {
            c.op = verb == "press"
                       ? ScriptOp::Press
                       : (verb == "expect-shown" ? ScriptOp::ExpectShown : ScriptOp::ExpectHidden);
            if (rest.empty()) return fail(verb + " needs a NAME");
            c.name = rest;
            return true;
        }
        if (verb == "tap") {
            c.op = ScriptOp::Tap;
            return rest.empty() ? true : fail("tap takes nothing after it");
        }
        if (verb == "steer") {
            c.op = ScriptOp::Steer;
            auto [secondsWord, extra] = firstWord(after);
            if (!toDouble(first, c.number) || c.number < -1 || c.number > 1)
                return fail(fmt::format("steer needs X between -1 and 1, not \"{}\"", first));
            if (secondsWord.empty()) return fail("steer needs X and a number of seconds, as in steer -1 0.5");
            if (!extra.empty()) return fail("too many words; steer takes: steer X S");
            return seconds(secondsWord, "steer", c.seconds);
        }
        if (verb == "sprint") {
            c.op = ScriptOp::Sprint;
            if (first.empty()) return fail("sprint needs a number of seconds");
            return seconds(first, "sprint", c.number) && noMore("sprint S");
        }
        if (verb == "set-key") {
            c.op = ScriptOp::SetKey;
            auto [type, valueWord] = firstWord(after);
            c.name = first;
            if (first.empty() || (type != "int" && type != "float") || valueWord.empty())
                return fail("set-key needs KEY int|float VALUE, as in set-key Total_Cash int 500");
            c.isFloat = type == "float";
            c.text = valueWord;
            long long n = 0;
            if (c.isFloat ? !toDouble(valueWord, c.number) : !toInt(valueWord, n))
                return fail(
                    fmt::format("\"{}\" is not a{} value", valueWord, c.isFloat ? " float" : "n int"));
            if (!c.isFloat) {
                if (n < INT32_MIN || n > INT32_MAX)
                    return fail(fmt::format("{} does not fit an int", valueWord));
                c.number = static_cast<double>(n);
            }
            return true;
        }
        if (verb == "expect-key") {
            c.op = ScriptOp::ExpectKey;
            c.name = first;
            c.text = after;
            if (first.empty() || after.empty()) return fail("expect-key needs KEY VALUE");
            long long n = 0;
            if (toInt(after, n)) {
                c.number = static_cast<double>(n);
            } else if (toDouble(after, c.number)) {
                c.isFloat = true;
            } else {
                return fail(fmt::format("\"{}\" is not a number", after));
            }
            return true;
        }
        if (verb == "expect-scene") {
            c.op = ScriptOp::ExpectScene;
            long long n = 0;
            if (!toInt(first, n) || n < 0)
                return fail(fmt::format("expect-scene needs a scene index, not \"{}\"", first));
            c.number = static_cast<double>(n);
            return noMore("expect-scene INDEX");
        }
        if (verb == "expect-text") {
            c.op = ScriptOp::ExpectText;
            if (first.empty()) return fail("expect-text needs NAME TEXT");
            c.name = first;
            c.text = after;
            return true;
        }
        if (verb == "expect-log") {
            c.op = ScriptOp::ExpectLog;
            if (rest.empty()) return fail("expect-log needs a TEXT to look for");
            c.text = rest;
            return true;
        }
        if (verb == "ads") {
            c.op = ScriptOp::Ads;
            if (first.empty() || after.empty()) return fail("ads needs KEY VALUE, as in ads b.show fail");
            c.name = first;
            c.text = after;
            return true;
        }
        return fail(fmt::format("unknown command \"{}\"", verb));
    }
};

}  // namespace

std::string ScriptError::message() const {
    return fmt::format("line {}: {}", line, reason);
}

ParsedScript parseScript(const std::string& text) {
    Script script;
    std::istringstream in(text);
    std::string raw;
    int line = 0;
    while (std::getline(in, raw)) {
        ++line;
        const auto hash = raw.find('#');
        const std::string content = trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (content.empty()) continue;
        auto [verb, rest] = firstWord(content);
        ScriptCommand c;
        c.line = line;
        LineParser parser{line, {}};
        if (!parser.parse(verb, rest, c)) return {std::nullopt, parser.error};
        script.commands.push_back(std::move(c));
    }
    return {std::move(script), {}};
}

}  // namespace app
