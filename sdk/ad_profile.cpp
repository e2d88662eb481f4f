/*
 * Reads and writes the simulated ad settings as text. A table pairs each key with a function that
 * parses and stores its value, and set(), check() and parse() all go through apply() on a copy of
 * the profile. set() and parse() assign the copy back only when there was no fault, which is what
 * leaves the profile untouched on an error. describe() spells the keys out by hand, so a new key
 * has to be added both there and in kKeys.
 */
#include "sdk/ad_profile.hpp"

#include <fmt/format.h>

#include <cmath>

#include "engine/compat/from_chars.hpp"
#include "engine/quote.hpp"

namespace sdk {
namespace {

// Narrows the view without copying, so the result lives only as long as the caller's characters.
// Only spaces and tabs go; a newline stays.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// The number must use up the whole text, so "1.5s" is refused. The finite test matters to the
// callers: NaN would pass their range checks, since both comparisons are false for it.
bool toNumber(std::string_view text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = engine::fromChars(text.data(), end, out);
    return ec == std::errc{} && ptr == end && std::isfinite(out);
}

// One key: how its text becomes a value; returns what is expected when the text does not fit.
using Apply = const char* (*)(AdProfile&, std::string_view);

// The field is a template argument, so one body serves several keys while each instance keeps the
// plain signature that Apply needs.
template <double AdProfile::*field>
const char* share(AdProfile& p, std::string_view v) {
    double x = 0;
    if (!toNumber(v, x) || x < 0.0 || x > 1.0) return "a share from 0 to 1";
    p.*field = x;
    return nullptr;
}

template <double AdProfile::*field>
const char* seconds(AdProfile& p, std::string_view v) {
    double x = 0;
    // An hour is plenty for a simulated load or ad, and keeps every later sum of times finite.
    if (!toNumber(v, x) || x < 0.0 || x > 3600.0) return "a number of seconds from 0 to 3600";
    p.*field = x;
    return nullptr;
}

template <bool AdProfile::*field>
const char* okOrFail(AdProfile& p, std::string_view v) {
    // The words must match exactly, case included; anything else leaves the field alone and
    // returns the expected words.
    if (v != "ok" && v != "fail") return "ok or fail";
    p.*field = v == "ok";
    return nullptr;
}

const char* earnOrNone(AdProfile& p, std::string_view v) {
    if (v != "earn" && v != "none") return "earn or none";
    p.aReward = v == "earn";
    return nullptr;
}

const char* outcome(AdProfile& p, std::string_view v) {
    if (v == "completed")
        p.bOutcome = VideoOutcome::Completed;
    else if (v == "skipped")
        p.bOutcome = VideoOutcome::Skipped;
    else if (v == "undetermined")
        p.bOutcome = VideoOutcome::Undetermined;
    else
        return "completed, skipped or undetermined";
    return nullptr;
}

struct Key {
    std::string_view name;
    Apply apply;
};

// The order here is the order of keys() and of the list in the unknown-key message.
const Key kKeys[] = {
    {"a.fill", &share<&AdProfile::aFill>},
    {"b.fill", &share<&AdProfile::bFill>},
    {"a.load", &seconds<&AdProfile::aLoad>},
    {"b.load", &seconds<&AdProfile::bLoad>},
    {"a.reward", &earnOrNone},
    {"b.start", &okOrFail<&AdProfile::bStartOk>},
    {"b.show", &okOrFail<&AdProfile::bShowOk>},
    {"b.outcome", &outcome},
    {"ad.seconds", &seconds<&AdProfile::adSeconds>},
};

std::string keyList() {
    std::string list;
    for (const Key& k : kKeys) list += (list.empty() ? "" : ", ") + std::string(k.name);
    return list;
}

// Applies one key to p; "" or the fault.
std::string apply(AdProfile& p, std::string_view key, std::string_view value) {
    // Trimming here gives set(), check() and parse() the same tolerance for spaces around the key
    // and the value.
    key = trim(key);
    value = trim(value);
    for (const Key& k : kKeys) {
        if (k.name != key) continue;
        if (const char* expected = k.apply(p, value))
            return fmt::format("bad value {} for ad profile key {}: expected {}", engine::quote(value), key,
                               expected);
        return {};
    }
    return fmt::format("unknown ad profile key {} (the keys are {})", engine::quote(key), keyList());
}

std::string_view outcomeWord(VideoOutcome o) {
    switch (o) {
        case VideoOutcome::Completed:
            return "completed";
        case VideoOutcome::Skipped:
            return "skipped";
        case VideoOutcome::Undetermined:
            return "undetermined";
    }
    return "completed";
}

}  // namespace

std::string AdProfile::set(std::string_view key, std::string_view value) {
    AdProfile changed = *this;
    std::string fault = apply(changed, key, value);
    if (fault.empty()) *this = changed;
    return fault;
}

// Runs the same code as set() on a throwaway copy, so it refuses what set() would refuse, with the
// same message.
std::string AdProfile::check(std::string_view key, std::string_view value) const {
    AdProfile scratch = *this;
    return apply(scratch, key, value);
}

std::string AdProfile::parse(std::string_view list) {
    AdProfile changed = *this;
    // An empty list or a trailing comma simply ends the loop, but an empty item in the middle, as
    // in "a.fill=1,,b.fill=0", is a fault.
    while (!trim(list).empty()) {
        const size_t comma = list.find(',');
        const std::string_view item = trim(list.substr(0, comma));
        list = comma == std::string_view::npos ? std::string_view{} : list.substr(comma + 1);
        const size_t eq = item.find('=');
        if (eq == std::string_view::npos || trim(item.substr(0, eq)).empty())
            return fmt::format("bad ad profile item \"{}\": expected key=value", item);
        // The item splits at its first '=', so any later one belongs to the value. Items apply in
        // order to the same copy: "a.fill=1,a.fill=0.5" leaves 0.5.
        if (std::string fault = apply(changed, item.substr(0, eq), item.substr(eq + 1)); !fault.empty())
            return fault;
    }
    *this = changed;
    return {};
}

std::string AdProfile::describe() const {
    return fmt::format(
        "a.fill={},b.fill={},a.load={},b.load={},a.reward={},b.start={},b.show={},b.outcome={},"
        "ad.seconds={}",
        aFill, bFill, aLoad, bLoad, aReward ? "earn" : "none", bStartOk ? "ok" : "fail",
        bShowOk ? "ok" : "fail", outcomeWord(bOutcome), adSeconds);
}

const std::vector<std::string_view>& AdProfile::keys() {
    // Built on the first call and shared afterwards; the views point at string literals, so they
    // stay valid.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> n;
        for (const Key& k : kKeys) n.push_back(k.name);
        return n;
    }();
    return names;
}

// A share of 0 never fills, since even a draw of 0 is not below it. At 0.25 a draw of 0.2 succeeds
// and one of 0.25 fails.
bool fills(double share, float draw) {
    // The draw reaches 1 itself, so a full share is decided without it.
    return share >= 1.0 || static_cast<double>(draw) < share;
}

}  // namespace sdk
