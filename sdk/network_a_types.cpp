/*
 * Stores request extras as a list in the order their keys were first added, and formats load
 * errors as text.
 */
#include "sdk/network_a_types.hpp"

#include <fmt/format.h>

namespace sdk {

AdRequest::Builder& AdRequest::Builder::addExtra(std::string key, std::string value) {
    for (auto& [k, v] : extras_)
        if (k == key) {
            // Overwriting in place keeps keys unique.
            v = std::move(value);
            return *this;
        }
    extras_.emplace_back(std::move(key), std::move(value));
    return *this;
}

const std::string* AdRequest::extra(std::string_view key) const {
    for (const auto& [k, v] : extras_)
        if (k == key) return &v;
    return nullptr;
}

std::string LoadError::toString() const {
    return fmt::format("code {}: {}", code, message);
}

}  // namespace sdk
