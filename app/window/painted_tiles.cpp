/*
 * Keeps one flag per tile and turns the flags back into pixel rectangles. add() marks each tile
 * its rectangle touches, so rects() covers at least what was drawn inside the layer, and area()
 * counts whole tiles. The flags gather across calls until clear() or keepOnly() drops them.
 */
#include "app/window/painted_tiles.hpp"

#include <algorithm>

namespace app {

// Rounds up so that a partial tile still gets a flag: a width of 100 gives (100 + 31) / 32 = 4
// tiles, the last 4 pixels wide. tiles_ reads size_ and drawn_ reads tiles_, so their declaration
// order matters.
PaintedTiles::PaintedTiles(glm::ivec2 size)
    : size_(glm::max(size, glm::ivec2(0))),
      tiles_((size_ + kTile - 1) / kTile),
      drawn_(static_cast<size_t>(tiles_.x) * static_cast<size_t>(tiles_.y), 0) {}

void PaintedTiles::add(const SDL_Rect& r) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, size_.x), y1 = std::min(r.y + r.h, size_.y);
    if (x0 >= x1 || y0 >= y1) return;
    // x1 and y1 lie just past the rectangle, hence the - 1: x from 0 to 32 marks tile 0 alone, 30
    // to 34 marks tiles 0 and 1.
    for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty)
        std::fill_n(drawn_.begin() + ty * tiles_.x + x0 / kTile, (x1 - 1) / kTile - x0 / kTile + 1, 1);
}

SDL_Rect PaintedTiles::tileRect(int tx, int ty) const {
    const int x = tx * kTile, y = ty * kTile;
    return {x, y, std::min(kTile, size_.x - x), std::min(kTile, size_.y - y)};
}

void PaintedTiles::clear() {
    std::fill(drawn_.begin(), drawn_.end(), 0);
}

// Each row's runs of drawn tiles, a run continuing the same run of the row above into one rectangle.
std::vector<SDL_Rect> PaintedTiles::rects() const {
    std::vector<SDL_Rect> found;  // in tiles until the end
    std::vector<size_t> above, here;
    for (int ty = 0; ty < tiles_.y; ++ty) {
        here.clear();
        for (int tx = 0; tx < tiles_.x;) {
            if (!drawn_[static_cast<size_t>(ty * tiles_.x + tx)]) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx < tiles_.x && drawn_[static_cast<size_t>(ty * tiles_.x + tx)]) ++tx;
            // above holds only the rectangles that reached the previous row, so a run below a gap
            // starts a new one.
            const auto same = std::find_if(above.begin(), above.end(), [&](size_t i) {
                return found[i].x == start && found[i].w == tx - start;
            });
            if (same != above.end()) {
                ++found[*same].h;
                here.push_back(*same);
            } else {
                found.push_back({start, ty, tx - start, 1});
                here.push_back(found.size() - 1);
            }
        }
        std::swap(above, here);
    }
    for (SDL_Rect& r : found) {
        r = {r.x * kTile, r.y * kTile, r.w * kTile, r.h * kTile};
        r.w = std::min(r.w, size_.x - r.x);
        r.h = std::min(r.h, size_.y - r.y);
    }
    return found;
}

int PaintedTiles::area() const {
    int sum = 0;
    for (const SDL_Rect& r : rects()) sum += r.w * r.h;
    return sum;
}

}  // namespace app
