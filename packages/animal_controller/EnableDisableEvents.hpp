#pragma once
// Raises one event when it becomes enabled and another when it becomes disabled (its own flag or its
// object's activity), and nothing when the state does not change. Rivals' sprint zones switch it.
// Author it disabled unless the on-enable event should run when the scene loads.
#include "engine/component.hpp"
#include "packages/animal_controller/AuthoredEvent.hpp"

namespace packages {

class EnableDisableEvents : public engine::Component {
public:
    AuthoredEvent onEnableEvent;
    AuthoredEvent onDisableEvent;

    void onEnable() override { onEnableEvent.invoke(); }
    void onDisable() override { onDisableEvent.invoke(); }
};

}  // namespace packages
