#pragma once
// Which parts of the interface layer the painter has drawn on since the layer was last cleared, as a
// grid of tiles. Most of a race's screen is the 3D view with nothing of the interface over it: the layer
// clears, uploads and lays over the frame only the tiles drawn on, not the whole screen's pixels.
#include <SDL.h>

#include <glm/glm.hpp>
#include <vector>

namespace app {

class PaintedTiles {
public:
    static constexpr int kTile = 32;  // pixels a side

    explicit PaintedTiles(glm::ivec2 size);

    // A painter reports its drawing here from now on: until then the whole layer counts as drawn on.
    void follow() { followed_ = true; }
    bool followed() const { return followed_; }

    void add(const SDL_Rect& r);  // drawn on within r (the part inside the layer)
    void clear();                 // nothing drawn on
    // Keeps as drawn on only the tiles (each cut to the layer) for which `keep` is true.
    template <class Keep>
    void keepOnly(const Keep& keep) {
        for (int ty = 0; ty < tiles_.y; ++ty)
            for (int tx = 0; tx < tiles_.x; ++tx) {
                char& drawn = drawn_[static_cast<size_t>(ty * tiles_.x + tx)];
                if (drawn && !keep(tileRect(tx, ty))) drawn = 0;
            }
    }
    // The tiles drawn on as rectangles that do not overlap, in the layer's pixels, cut to its size.
    std::vector<SDL_Rect> rects() const;
    int area() const;  // in pixels, of rects()

private:
    SDL_Rect tileRect(int tx, int ty) const;
    glm::ivec2 size_, tiles_;
    std::vector<char> drawn_;  // a tile each, rows top down
    bool followed_ = false;
};

}  // namespace app
