#include "sdk/SdkPump.hpp"

#include "engine/world.hpp"
#include "sdk/services.hpp"

namespace sdk {

void SdkPump::awake() {
    // Through a weak reference: the clock reads 0 rather than a destroyed world once the pump is gone.
    services_.analytics().setClock([self = engine::Ref<SdkPump>(this)] {
        const SdkPump* pump = self.get();
        return pump ? pump->world().time() : 0.0;
    });
}

void SdkPump::update() {
    services_.frame(world().unscaledTime());
}

void SdkPump::onDestroy() {
    services_.analytics().setClock({});
}

}  // namespace sdk
