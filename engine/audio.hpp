#pragma once
// Audio models: named clips with a length, sources that play them, and the global pause.
// What is heard is the front-end's business; these say what should be heard.
#include <string>

#include "engine/component.hpp"

namespace engine {

struct AudioClip {
    std::string name;     // empty: no clip
    float length = 0.0f;  // in seconds
    bool empty() const { return name.empty(); }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

// The global audio state.
class Audio {
public:
    bool paused() const { return paused_; }  // every source stands still while true
    void setPaused(bool paused) { paused_ = paused; }

private:
    bool paused_ = false;
};

class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1.0f;  // 0..1
    bool loop = false;
    bool playOnAwake = false;  // starts playing when it becomes enabled (play on load)
    bool mute = false;

    void play();  // starts over from the beginning
    void stop();
    void pause();  // this source only
    void unPause();
    bool isPlaying() const { return playing_ && !paused_; }
    float playbackTime() const { return position_; }  // seconds into the clip

    void onEnable() override;
    void onDisable() override;
    void update() override;  // advances playback in real time unless the global pause holds

private:
    bool playing_ = false;
    bool paused_ = false;
    float position_ = 0.0f;
};

}  // namespace engine
