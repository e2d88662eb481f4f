#pragma once
// Numbers typed by a player (command-line options, script lines), each read against the range its use
// allows, so that no value is ever cast into a type it does not fit.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace app {

// A whole number in plain decimal from lo to hi, or nothing.
std::optional<int64_t> wholeIn(std::string_view text, int64_t lo, int64_t hi);
// A finite decimal number from lo to hi, or nothing.
std::optional<double> realIn(std::string_view text, double lo, double hi);

// "WHAT needs KIND from LO to HI, not "TEXT"", with the text quoted as outside input.
std::string outOfRange(std::string_view what, std::string_view kind, double lo, double hi,
                       std::string_view text);

}  // namespace app
