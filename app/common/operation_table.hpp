#pragma once
// The public operations that a script's `call TYPE.OPERATION [ARG]` can reach, by type and name.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/world.hpp"

namespace app {

// The ARG of a call as written; an operation that takes a whole number reads it in an int's range.
using CallArgument = std::optional<std::string>;

class OperationTable {
public:
    template <class T>
    void bind(const std::string& type, const std::string& op, void (T::*fn)()) {
        add<T>(type, op, Arity::None,
               [fn](engine::Component& c, const CallArgument&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class T>
    void bind(const std::string& type, const std::string& op, void (T::*fn)(int)) {
        add<T>(type, op, Arity::Int, [fn](engine::Component& c, const CallArgument& a) {
            (static_cast<T&>(c).*fn)(wholeArgument(a));
        });
    }
    template <class T, class S>
    void bindText(const std::string& type, const std::string& op, void (T::*fn)(S)) {
        add<T>(type, op, Arity::Text, [fn](engine::Component& c, const CallArgument& a) {
            (static_cast<T&>(c).*fn)(a.value_or(""));
        });
    }

    // Why a call of `name` ("Type.Operation") with this argument cannot work, or empty when it can.
    std::string check(const std::string& name, const CallArgument& arg) const;
    // Calls it on the one active component of its type; returns why not when there is none or more.
    std::string call(engine::World& world, const std::string& name, const CallArgument& arg) const;

private:
    static int wholeArgument(const CallArgument& arg);  // after check() found it fits

    enum class Arity { None, Int, Text };
    struct Entry {
        Arity arity;
        std::function<std::vector<engine::Component*>(engine::World&)> find;
        std::function<void(engine::Component&, const CallArgument&)> invoke;
    };
    template <class T>
    void add(const std::string& type, const std::string& op, Arity arity,
             std::function<void(engine::Component&, const CallArgument&)> invoke) {
        entries_[type + "." + op] = {arity,
                                     [](engine::World& w) {
                                         std::vector<engine::Component*> found;
                                         for (T* t : w.findObjectsOfType<T>())
                                             if (t->isActiveAndEnabled()) found.push_back(t);
                                         return found;
                                     },
                                     std::move(invoke)};
    }
    std::map<std::string, Entry> entries_;
};

}  // namespace app
