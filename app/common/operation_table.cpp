/*
 * Checks and runs a script's call of an operation by its name. A call repeats the check first, so
 * that the table lookup and the number conversion after it cannot fail. It then gathers the active
 * components of the type and runs the operation only when there is exactly one.
 */
#include "app/common/operation_table.hpp"

#include <fmt/format.h>

#include <cstdint>

#include "app/common/numbers.hpp"
#include "engine/quote.hpp"

namespace app {

int OperationTable::wholeArgument(const CallArgument& arg) {
    // Both fallbacks are out of reach for an argument that passed the check, and the range makes
    // the cast exact.
    return static_cast<int>(wholeIn(arg.value_or(""), INT32_MIN, INT32_MAX).value_or(0));
}

std::string OperationTable::check(const std::string& name, const CallArgument& arg) const {
    const auto it = entries_.find(name);
    if (it == entries_.end())
        return fmt::format("no operation {} can be called from a script", engine::quote(name));
    switch (it->second.arity) {
        case Arity::None:
            return arg ? fmt::format("{} takes no argument", name) : std::string();
        case Arity::Int:
            if (!arg) return fmt::format("{} takes one whole number", name);
            if (!wholeIn(*arg, INT32_MIN, INT32_MAX))
                return fmt::format("{} takes one whole number from {} to {}, not {}", name, INT32_MIN,
                                   INT32_MAX, engine::quote(*arg));
            return {};
        // The text may be empty but not absent.
        case Arity::Text:
            return arg ? std::string() : fmt::format("{} takes a text", name);
    }
    return {};
}

std::string OperationTable::call(engine::World& world, const std::string& name,
                                 const CallArgument& arg) const {
    if (std::string why = check(name, arg); !why.empty()) return why;
    const Entry& e = entries_.at(name);
    const auto found = e.find(world);
    // The part before the first dot names the type for the messages: "StartRace.OpenGates" gives
    // "StartRace".
    const std::string type = name.substr(0, name.find('.'));
    if (found.empty()) return fmt::format("no active {} in the scene", type);
    if (found.size() > 1)
        return fmt::format("{} active {} components; the call needs exactly one", found.size(), type);
    e.invoke(*found.front(), arg);
    return {};
}

}  // namespace app
