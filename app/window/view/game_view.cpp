#include "app/window/view/game_view.hpp"

#include <cmath>

#include "app/common/ui_actions.hpp"
#include "app/window/render3d/horse_looks.hpp"
#include "app/window/render3d/race_renderer.hpp"
#include "app/window/render3d/turntable.hpp"
#include "app/window/view/game_pictures.hpp"
#include "app/window/view/hud_decorations.hpp"
#include "app/window/view/menu_world.hpp"
#include "app/window/view/race_look.hpp"
#include "app/window/view/style.hpp"
#include "content/layout/screen_layout.hpp"
#include "engine/log.hpp"
#include "game/race/StartRace.hpp"
#include "game/scene_names.hpp"
#include "game/state/saved_keys.hpp"

namespace app {

GameView::GameView(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : painter_(renderer, std::move(fontFile)), raceView_(raceLook()) {
    painter_.setDecoration([this](const engine::Object& object, UiPainter& painter) {
        decorateHud(object, painter);
        flourish_.decorate(object, painter);
    });
    addGamePictures(painter_.pictures());
}

GameView::~GameView() = default;

bool GameView::use3d(GlContext& gl) {
    std::string why;
    renderer3d_ = RaceRenderer::create(gl, raceLook(), why);
    if (!renderer3d_) {
        engine::Log::info("view: no 3D (" + why + "): the race is drawn from above");
        return false;
    }
    gl_ = &gl;
    turntable_ = std::make_unique<Turntable>(*renderer3d_, gl);
    menuWorld_ = std::make_unique<MenuWorld>();
    // The flat horse picture gives way to the turning one; a "horse" image of any other object is
    // drawn flat by the decoration instead.
    painter_.pictures().set("horse", {Shape::Horse, {1, 1, 1, 0}});
    painter_.setDecoration([this](const engine::Object& object, UiPainter& painter) {
        decorateHud(object, painter);
        flourish_.decorate(object, painter);
        const engine::Image* image = object.getComponent<engine::Image>();
        if (!image || image->picture != "horse") return;
        if (const int horse = Turntable::storeHorseOf(object); horse >= 0)
            turntable_->paint(object, horse, still_ ? 0.0 : object.world().time(), painter);
        else
            painter.fillShape(Shape::Horse, image->rect, image->color);
    });
    return true;
}

// Over the menu world the main menu's meadow gives way to it, and the other screens' backdrops only
// tint it, dark enough for their texts; over a race, or with no 3D, they cover what is below as made.
void GameView::seeMenuWorld(bool see) {
    if (see == overMenuWorld_) return;
    overMenuWorld_ = see;
    painter_.pictures().set("meadow", {Shape::Panel, {1, 1, 1, see ? 0.0f : 1.0f}});
    painter_.pictures().set("backdrop", {Shape::Panel, {1, 1, 1, see ? 0.6f : 1.0f}});
}

void GameView::draw(const engine::World& world, const Letterbox& box, const engine::Control* pressed,
                    const AdOverlay* ads) {
    bool drawn3d = false, menu3d = false;
    if (renderer3d_) {
        // The 3D frame fills the reference area of the GL frame, which may be larger than the UI layer.
        const glm::ivec2 frame = gl_->size();
        const Letterbox b = letterbox(static_cast<float>(frame.x), static_cast<float>(frame.y));
        const SDL_Rect area{static_cast<int>(std::lround(b.x)), static_cast<int>(std::lround(b.y)),
                            static_cast<int>(std::lround(b.width)), static_cast<int>(std::lround(b.height))};
        drawn3d = renderer3d_->draw(world, area);
        if (!drawn3d) menu3d = menuWorld_->draw(*renderer3d_, world, area, still_);
    }
    seeMenuWorld(menu3d);
    painter_.useBox(box);
    if (drawn3d) {
        // The rivals' names come with the race clock: at the gates they would stand among the start
        // lights and under the help panel, and the finish view has the score card.
        const game::StartRace* start = game::StartRace::instance.get();
        if (!start || start->startTimer) renderer3d_->paintLabels(painter_);
        raceView_.paintMinimapOnly(world, painter_);
    } else if (!menu3d) {
        raceView_.paint(world, painter_);
    }
    flourish_.prepare(world);
    painter_.paint(world, box, pressed);
    if (menu3d)
        if (const auto caption = MenuWorld::loadingCaption(world)) {
            const engine::Rect shadow{caption->rect.x + 3, caption->rect.y + 3, caption->rect.width,
                                      caption->rect.height};
            painter_.drawText(caption->text, shadow, caption->size, {0, 0, 0, 0.6f});
            painter_.drawText(caption->text, caption->rect, caption->size, style::kGold);
        }
    flourish_.paintOver(world, painter_);
    if (drawn3d && isShown(world, game::names::kGameLooseCanvas)) paintWalkBack(world);
    if (ads) ads->paint(painter_);
}

// On the loss screen, the player's horse walks back across the foot of the screen's column, right to
// left, again and again: the race's horses are gone by then.
void GameView::paintWalkBack(const engine::World& world) {
    constexpr float kCrossingSeconds = 14.0f, kStepSeconds = 1.1f;
    constexpr engine::Rect kStrip{content::layout::kBannerFreeLeft, 880, 960, 190};
    const engine::SettingsStore* store = world.openedSettings();
    const int horse = store ? game::read(*store, game::keys::StoreObject_Selected) : 0;
    const double t = world.time();
    const float crossed = static_cast<float>(std::fmod(t, kCrossingSeconds) / kCrossingSeconds);
    const float width = kStrip.height * 1.3f;
    const engine::Rect at{kStrip.x + kStrip.width - width - crossed * (kStrip.width - width), kStrip.y, width,
                          kStrip.height};
    turntable_->paintHorse(storeHorseLook(horse), static_cast<float>(std::fmod(t / kStepSeconds, 1.0)),
                           Gait::Walk, 180.0f, at, painter_);
}

}  // namespace app
