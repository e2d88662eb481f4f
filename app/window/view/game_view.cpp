#include "app/window/view/game_view.hpp"

#include "app/window/view/game_pictures.hpp"
#include "app/window/view/hud_decorations.hpp"
#include "app/window/view/race_look.hpp"

namespace app {

GameView::GameView(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : painter_(renderer, std::move(fontFile)), raceView_(raceLook()) {
    painter_.setDecoration(decorateHud);
    addGamePictures(painter_.pictures());
}

void GameView::draw(const engine::World& world, const Letterbox& box, const engine::Control* pressed,
                    const AdOverlay* ads) {
    painter_.useBox(box);
    raceView_.paint(world, painter_);
    painter_.paint(world, box, pressed);
    if (ads) ads->paint(painter_);
}

}  // namespace app
