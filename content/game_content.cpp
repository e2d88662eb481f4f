/*
 * Pairs each scene's name with the functions that build it; the consent and race builders capture
 * services and its analytics as bare pointers, which must outlive the returned list.
 */
#include "content/game_content.hpp"

#include "content/consent_scene.hpp"
#include "content/menu_scene.hpp"
#include "content/race_scene.hpp"
#include "sdk/services.hpp"

namespace content {

std::vector<engine::SceneEntry> buildList(sdk::Services* services) {
    sdk::Analytics* analytics = services ? &services->analytics() : nullptr;
    return {
        {"consent", {[services](engine::World& w) { buildConsentScene(w, services); }}},
        {"menu", menuSceneParts()},
        {"race", {[analytics](engine::World& w) { buildRaceScene(w, analytics); }}},
    };
}

}  // namespace content
