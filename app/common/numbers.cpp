/*
 * Reads typed numbers strictly: the whole text must be one number within the given range, or the
 * result is empty.
 */
#include "app/common/numbers.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/compat/from_chars.hpp"
#include "engine/quote.hpp"

namespace app {

std::optional<int64_t> wholeIn(std::string_view text, int64_t lo, int64_t hi) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that does not fit, so "12x" leaves ptr short of the end
    // and is refused; a leading space or plus sign fails at once.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < lo || value > hi) return std::nullopt;
    return value;
}

std::optional<double> realIn(std::string_view text, double lo, double hi) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = engine::fromChars(text.data(), end, value);
    // from_chars reports a number too small to hold as out of range; it is out of ours too.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
    // A NaN compares false both ways and would slip through here, so the finite check above must
    // stay.
    if (value < lo || value > hi) return std::nullopt;
    return value;
}

std::string outOfRange(std::string_view what, std::string_view kind, double lo, double hi,
                       std::string_view text) {
    return fmt::format("{} needs {} from {} to {}, not {}", what, kind, lo, hi, engine::quote(text));
}

}  // namespace app
