#pragma once
// A sprite flipbook: plays its frames on the image it sits on, a tick every tenth of a second. The cycle
// shows frames 0 .. n-2, holds one tick, then 1 .. n-2 and holds again; the last frame is never shown.
#include <string>
#include <vector>

#include "engine/component.hpp"

namespace game {

class animation : public engine::Component {
public:
    std::vector<std::string> sprAnim;  // the frames' pictures

    void start() override;  // first tick 0.1 s later
    void playAnim();        // one tick

private:
    int count = 0;  // index of the next frame to show
};

}  // namespace game
