/*
 * Draws the celebration of a won race: a lit star swells and settles with sparks round it, and
 * coloured paper falls over the interface. prepare() has to run first in a frame, since it looks
 * up the summary and starts or resets the clocks that decorate() and paintOver() read. Positions
 * are worked out from the world's time and a fixed hash, so no piece or spark is stored between
 * frames.
 */
#include "app/window/view/result_flourish.hpp"

#include <cmath>
#include <numbers>

#include "app/common/ui_actions.hpp"
#include "app/window/view/picture_drawing.hpp"
#include "app/window/view/style.hpp"
#include "game/race/ResultSummary.hpp"
#include "game/scene_names.hpp"

namespace app {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;  // radians
constexpr int kPieces = 70;
constexpr engine::Color kPaper[] = {{1.0f, 0.78f, 0.15f, 1}, {0.95f, 0.30f, 0.35f, 1},
                                    {0.30f, 0.70f, 1.0f, 1}, {0.40f, 0.90f, 0.45f, 1},
                                    {1.0f, 1.0f, 1.0f, 1},   {0.85f, 0.45f, 1.0f, 1}};

// A repeatable share 0..1 for piece k's n-th number: the pieces are the same on every run.
float share(int k, int n) {
    // Just the low 16 bits are returned, so the shifts first bring the high bits down into them.
    // Piece 0 with n = 0 hashes to 0 and so starts falling at once.
    uint32_t h = static_cast<uint32_t>(k) * 2654435761u ^ static_cast<uint32_t>(n) * 2246822519u;
    h ^= h >> 15;
    h *= 2654435761u;
    h ^= h >> 13;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

}  // namespace

void ResultFlourish::prepare(const engine::World& world) {
    summary_ = nullptr;
    if (!isShown(world, game::names::kGameWinCanvas)) {
        winSince_ = -1.0;
        litAt_.clear();  // the stars light afresh on the next win screen
        return;
    }
    // Set on the first frame only, so the confetti's age keeps growing from there.
    if (winSince_ < 0) winSince_ = world.time();
    summary_ = world.findObjectOfType<game::ResultSummary>();
}

void ResultFlourish::decorate(const engine::Object& object, UiPainter& painter) {
    const game::ResultSummary* summary = summary_;
    if (!summary) return;
    for (const auto& ref : summary->stars) {
        const engine::Image* star = ref.get();
        if (!star || &star->object() != &object) continue;
        // A star that is not lit loses its time, so it pops again when it is lit anew.
        if (star->picture != summary->litStar) {
            litAt_.erase(&object);
            return;
        }
        const double now = object.world().time();
        // try_emplace() stores now only if the star has no entry, so its first lit frame has age 0
        // and later ones count from it.
        const float age = static_cast<float>(now - litAt_.try_emplace(&object, now).first->second);
        if (age >= kPopSeconds) return;
        const float t = age / kPopSeconds;
        const engine::Rect r = star->rect;
        const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
        // At t = 0.5 the sine is 1 and the star is 1.45 times its size.
        const float grow = 1.0f + 0.45f * std::sin(kHalfTurn * t);  // up and back to its own size
        drawPicture(painter, {Shape::StarIcon},
                    {cx - r.width * grow / 2, cy - r.height * grow / 2, r.width * grow, r.height * grow},
                    style::kGold);
        for (int k = 0; k < 8; ++k) {  // sparks flying out and fading
            const float a = 2 * kHalfTurn * static_cast<float>(k) / 8.0f + 0.3f;
            const float reach = r.width * (0.5f + 0.7f * t), size = 14.0f * (1.0f - t);
            const float x = cx + std::cos(a) * reach, y = cy + std::sin(a) * reach;
            painter.fillShape(Shape::Diamond, {x - size / 2, y - size / 2, size, size},
                              {1.0f, 0.95f, 0.6f, 1.0f - t});
        }
        return;
    }
}

void ResultFlourish::paintOver(const engine::World& world, UiPainter& painter) const {
    if (winSince_ < 0) return;
    const float age = static_cast<float>(world.time() - winSince_);
    for (int k = 0; k < kPieces; ++k) {
        // Each piece starts a little above the top at its own moment and falls, swaying and turning.
        const float start = share(k, 0) * 1.5f, fall = (age - start) / kConfettiSeconds;
        // start is at most 1.5, so no piece is drawn once 6.5 seconds have passed.
        if (fall < 0 || fall > 1) continue;
        const float x =
            share(k, 1) * engine::kReferenceWidth + 40.0f * std::sin(fall * 9.0f + share(k, 2) * 6.0f);
        const float y = -30.0f + fall * (engine::kReferenceHeight + 60.0f);
        // h shrinks to nothing and changes sign with the cosine, so the piece seems to tumble
        // while it turns more slowly in the plane.
        const float spin = fall * 12.0f + share(k, 3) * 6.0f, w = 16.0f, h = 9.0f * std::cos(spin);
        const glm::vec2 c(x, y), u(w * std::cos(spin * 0.7f), w * std::sin(spin * 0.7f)),
            v(-h * std::sin(spin * 0.7f), h * std::cos(spin * 0.7f));
        painter.fillQuad(c - u - v, c + u - v, c + u + v, c - u + v,
                         kPaper[static_cast<size_t>(k) % std::size(kPaper)]);
    }
}

}  // namespace app
