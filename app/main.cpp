// The game program. Until the game's scenes exist it runs the engine for a few frames and says so.
#include <cstdio>

#include "engine/world.hpp"

int main() {
    engine::World world;
    for (int i = 0; i < 60; ++i) world.step(1.0f / 60.0f);
    std::printf("horserace: engine ran %llu frames; the game's scenes are not built yet\n",
                static_cast<unsigned long long>(world.frameCount()));
    return 0;
}
