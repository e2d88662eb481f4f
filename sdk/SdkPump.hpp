#pragma once
// The component that gives the simulated SDKs their frame: each frame it calls Services::frame with the
// world's real time, so network A's events and main-thread queue, network B's callbacks and the analytics
// continuations run on the main thread during the frame. It also gives analytics events their game time.
// Put one on an object kept across scene loads.
#include "engine/component.hpp"

namespace sdk {

class Services;

class SdkPump : public engine::Component {
public:
    explicit SdkPump(Services& services) : services_(services) {}

    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    Services& services_;
};

}  // namespace sdk
