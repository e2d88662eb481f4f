#pragma once
// The frames a headless run leaves behind (--screenshot, --screenshot-every): the one seam through which
// the headless runner reaches the window's drawing, so that a program without a window links no SDL or GL.
#include <functional>
#include <memory>
#include <string>

#include "app/common/options.hpp"

namespace engine {
class World;
}
namespace sdk {
class Services;
}

namespace app {

class HeadlessFrames {
public:
    virtual ~HeadlessFrames() = default;
    virtual void afterFrame(const engine::World& world) = 0;  // saves a frame when its time has come
    virtual void atEnd(const engine::World& world) = 0;       // the last frame, and what was saved
};

// Opens the frames a run asks for; nullptr, with one line in error, when they cannot be saved.
using HeadlessFramesMaker =
    std::function<std::unique_ptr<HeadlessFrames>(const Options&, sdk::Services&, std::string& error)>;

}  // namespace app
