#pragma once
// Quality settings: at creation it asks for 60 frames per second and switches three configured scene
// objects off on devices with less than 2500 MB of memory and on one listed device model.
#include "engine/application.hpp"
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"

namespace game {

class QulityManager : public engine::Component {
public:
    // Switched off on small or listed devices; set in the scene.
    engine::Ref<engine::Object> m1;
    engine::Ref<engine::Object> m2;
    engine::Ref<engine::Object> m3;

    static constexpr int kSmallDeviceMB = 2500;  // below this the objects go off
    static constexpr const char* kListedModel = "samsung SM-G615F";

    // Whether the objects go off on this device: the front-end's 3D view goes without its extras alike.
    static bool switchesObjectsOff(const engine::Application& app) {
        return app.deviceMemoryMB() < kSmallDeviceMB || app.deviceModel() == kListedModel;
    }

    void awake() override;

private:
    void switchObjectsOff();
};

}  // namespace game
