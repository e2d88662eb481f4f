/*
 * Sorts the device by memory through a cascade of overlapping steps, so the order of the blocks
 * decides the final frame rate and texture limit.
 */
#include "game/ads/ramcheck.hpp"

#include "engine/log.hpp"
#include "engine/world.hpp"

namespace game {

void ramcheck::awake() {
    engine::Log::info("ram awake");
    ishowads = true;
    ishowadsvideo = true;

    engine::Application& app = world().app();
    deviceMem = app.deviceMemoryMB();
    const int m = deviceMem;

    // The steps overlap on purpose: a later step overrides an earlier one (2101-2500 MB ends on 2).
    if (m <= 1600) {
        app.setTargetFrameRate(30);
        ishowads = false;
    }
    // 1500 MB passes this test and the one above and loses all ads; 2000 MB loses only the video
    // ads.
    if (m <= 2500) {
        ishowadsvideo = false;
        app.setTargetFrameRate(30);
        app.setTextureLimit(3);
    }
    if (m >= 2101 && m <= 4100) {
        app.setTargetFrameRate(30);
        app.setTextureLimit(2);
    }
    if (m >= 4101) {
        app.setTargetFrameRate(30);
        app.setTextureLimit(1);
        // 8192 MB gets 30 just above, then 60 here.
        if (m >= 8101) {
            app.setTargetFrameRate(60);
            app.setTextureLimit(1);
        }
    }
}

}  // namespace game
