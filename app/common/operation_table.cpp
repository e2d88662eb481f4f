#include "app/common/operation_table.hpp"

#include <fmt/format.h>

namespace app {

std::string OperationTable::check(const std::string& name, const CallArgument& arg) const {
    const auto it = entries_.find(name);
    if (it == entries_.end()) return fmt::format("no operation {} can be called from a script", name);
    switch (it->second.arity) {
        case Arity::None:
            return arg.present ? fmt::format("{} takes no argument", name) : std::string();
        case Arity::Int:
            return arg.present && arg.isInt ? std::string() : fmt::format("{} takes one whole number", name);
        case Arity::Text:
            return arg.present ? std::string() : fmt::format("{} takes a text", name);
    }
    return {};
}

std::string OperationTable::call(engine::World& world, const std::string& name,
                                 const CallArgument& arg) const {
    if (std::string why = check(name, arg); !why.empty()) return why;
    const Entry& e = entries_.at(name);
    const auto found = e.find(world);
    const std::string type = name.substr(0, name.find('.'));
    if (found.empty()) return fmt::format("no active {} in the scene", type);
    if (found.size() > 1)
        return fmt::format("{} active {} components; the call needs exactly one", found.size(), type);
    e.invoke(*found.front(), arg);
    return {};
}

}  // namespace app
