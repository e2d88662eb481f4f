#pragma once
// The world behind the menus' screens: the start of the course of the level the player is to ride next
// (the one a loading screen is loading), with its sky, grass, rails and scenery, seen by a camera that
// drifts slowly along the start; on a device of the lighter quality, a still picture of it. It is a
// world of its own that is never stepped, holding nothing but that course layout, so nothing of the
// game's scenes is touched. The loading screens name the level: "Level N".
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/ui.hpp"
#include "engine/world.hpp"

namespace app {

class RaceRenderer;

class MenuWorld {
public:
    static constexpr float kDriftSeconds = 90.0f;  // of game time, for the camera's way there and back

    MenuWorld();
    ~MenuWorld();

    // The level whose course stands behind the screens of `game` (the consent or the menu scene).
    static int levelBehind(const engine::World& game);
    // Draws it into area: false, drawing nothing, when the renderer has no course to draw. Held still,
    // as on the lighter quality, the camera stands at the middle of its way.
    bool draw(RaceRenderer& renderer, const engine::World& game, const SDL_Rect& area, bool still = false);

    // What a shown loading screen of `game` says over the course: "Level N" in its place, or nothing.
    struct Caption {
        std::string text;
        engine::Rect rect;
        float size;
    };
    static std::optional<Caption> loadingCaption(const engine::World& game);

private:
    void build(int level);
    std::unique_ptr<engine::World> course_;
    int level_ = -1;
};

}  // namespace app
