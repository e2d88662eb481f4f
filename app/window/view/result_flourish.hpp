#pragma once
// The win's celebration, drawn by the window over what the result screen's models hold: confetti
// falling over the win screen from the moment it comes on, and each star of the result popping up with
// a ring of sparks as it lights. It reads the screen and the stars as they stand and keeps only when
// it first saw each of them, in game time; the same frames draw the same pictures.
#include <map>

#include "app/window/view/ui_painter.hpp"
#include "engine/world.hpp"

namespace game {
class ResultSummary;
}

namespace app {

class ResultFlourish {
public:
    static constexpr float kPopSeconds = 0.6f;       // a star's pop and its sparks
    static constexpr float kConfettiSeconds = 5.0f;  // the confetti's fall from the top to the foot

    // Before the interface is painted: whether the win screen shows, and its stars.
    void prepare(const engine::World& world);
    // A UiPainter::Decoration: a star of the result, right after it is painted.
    void decorate(const engine::Object& object, UiPainter& painter);
    // Over the whole interface, after it is painted: the confetti, while the win screen shows.
    void paintOver(const engine::World& world, UiPainter& painter) const;

private:
    double winSince_ = -1.0;                         // game time the win screen came on; -1: not shown
    const game::ResultSummary* summary_ = nullptr;   // this frame's, while the win screen shows
    std::map<const engine::Object*, double> litAt_;  // each lit star, since when
};

}  // namespace app
