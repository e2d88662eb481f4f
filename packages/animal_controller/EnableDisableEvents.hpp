#pragma once
// Raises one event when it becomes enabled and another when it becomes disabled (its own flag or its
// object's activity), and nothing when the state does not change. Rivals' sprint zones switch it.
// Author it disabled unless the on-enable event should run when the scene loads.
#include "engine/component.hpp"
#include "engine/signal.hpp"

namespace packages {

class EnableDisableEvents : public engine::Component {
    engine::Signal<> enabled_, disabled_;

public:
    engine::Sink<> onEnableEvent{enabled_};
    engine::Sink<> onDisableEvent{disabled_};

    void onEnable() override { enabled_.emit(); }
    void onDisable() override { disabled_.emit(); }
};

}  // namespace packages
