#pragma once
// The game's sound clips as the build carries them: each clip's Ogg Vorbis bytes, named by its file in
// sounds/ without the extension ("hoof-1", "race-music").
#include <span>
#include <string_view>

namespace app {

struct EmbeddedClip {
    std::string_view name;
    std::span<const unsigned char> ogg;
};

std::span<const EmbeddedClip> embeddedClips();  // sorted by name

}  // namespace app
