#pragma once
// engine::fromChars for doubles: std::from_chars where the standard library has it for floating point,
// and where it does not (the browser build's libc++) an equivalent that takes the same text, strictly:
// no leading space, no '+', no hexadecimal, the whole number or nothing (a partial match stops where
// std::from_chars would).
#include <charconv>

namespace engine {

std::from_chars_result fromChars(const char* first, const char* last, double& value);

}  // namespace engine
