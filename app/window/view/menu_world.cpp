#include "app/window/view/menu_world.hpp"

#include <cmath>
#include <numbers>

#include "app/common/ui_actions.hpp"
#include "app/window/render3d/race_renderer.hpp"
#include "content/course.hpp"
#include "content/layout/screen_layout.hpp"
#include "game/ads/QulityManager.hpp"
#include "game/scene_names.hpp"
#include "game/state/saved_keys.hpp"
#include "packages/course/CoursePath.hpp"

namespace app {
namespace {

// Where the camera stands: past the start gates, looking down the course toward the horizon.
constexpr float kEyeAlong = 18.0f, kEyeHeight = 2.6f, kLookAhead = 70.0f;
constexpr float kDriftAside = 5.0f;  // world units either way across the course

}  // namespace

MenuWorld::MenuWorld() = default;
MenuWorld::~MenuWorld() = default;

int MenuWorld::levelBehind(const engine::World& game) {
    const engine::SettingsStore* store = game.openedSettings();
    return store ? game::currentLevel(*store) : 0;
}

void MenuWorld::build(int level) {
    course_ = std::make_unique<engine::World>();
    course_->build([level](engine::World& w) { content::buildCourseLayout(w, level, {0, 0, 0}); });
    level_ = level;
}

bool MenuWorld::draw(RaceRenderer& renderer, const engine::World& game, const SDL_Rect& area, bool still) {
    const int level = levelBehind(game);
    if (level != level_ || !course_) build(level);
    const auto* path = course_->findObjectOfType<packages::CoursePath>();
    if (!path) return false;
    // The lighter quality keeps a still picture: the camera at the middle of its way.
    if (game::QulityManager::switchesObjectsOff(game.app())) still = true;
    const double turn = still ? 0.0 : game.time() / kDriftSeconds;
    const float aside = kDriftAside * static_cast<float>(std::sin(2.0 * std::numbers::pi * turn));
    const glm::vec3 eye =
        path->pointAt(kEyeAlong) + path->sideAt(kEyeAlong) * aside + glm::vec3(0, kEyeHeight, 0);
    const glm::vec3 target = path->pointAt(kLookAhead) + glm::vec3(0, 1.2f, 0);
    return renderer.drawCourseView(*course_, game, area, eye, target);
}

std::optional<MenuWorld::Caption> MenuWorld::loadingCaption(const engine::World& game) {
    const std::string text = "Level " + std::to_string(levelBehind(game) + 1);
    if (isShown(game, game::names::kLoadingCanvas))  // the menu's, in the column right of the large banner
        return Caption{text, content::layout::inColumn(250, 900, 120), 84};
    if (isShown(game, game::names::kLoadingPanel))  // the consent scene's, above its title
        return Caption{text, {0, 170, engine::kReferenceWidth, 110}, 64};
    return std::nullopt;
}

}  // namespace app
