#pragma once
// The player's audio settings: music, sound effects and race commentary, each with a volume slider whose
// position is kept in the store, and an on/off switch (a pair of buttons) for music and effects.
// Before the first frame it applies the stored settings to this scene's sources and controls. In the race
// scene its Commentary source is the one the start sequence plays on, through `instance`.
//
// Each slider's change handler is expected to run its OnValueChange operation (scene wiring).
#include <vector>

#include "engine/audio.hpp"
#include "engine/component.hpp"
#include "engine/object.hpp"
#include "engine/ref.hpp"
#include "engine/ui.hpp"

namespace game {

class Sound_Manager : public engine::Component {
public:
    static inline engine::Ref<Sound_Manager> instance;  // set at creation when it refers to no live object

    engine::Ref<engine::Slider> Sound_Slider, Music_Slider, Commentary_Slider;  // 0..1
    std::vector<engine::Ref<engine::AudioSource>> Sound;                        // sound-effect sources
    engine::Ref<engine::AudioSource> Music;
    engine::Ref<engine::AudioSource> Commentary;                 // may be absent
    engine::Ref<engine::Object> BtnMute_Music, BtnUnmute_Music;  // unmute shown while music is on
    engine::Ref<engine::Object> BtnMute_Sound, BtnUnmute_Sound;  // unmute shown while effects are on
    engine::Ref<engine::Text> ON, OFF;                           // commentary state labels
    engine::Ref<engine::Object> OFF_image;                       // shown while commentary is off

    void awake() override;
    void start() override;

    void OnClick_MuteMusicButton();    // music on
    void OnClick_UNmuteMusicButton();  // music off
    void OnClick_MuteSoundButton();    // sound effects on
    void OnClick_UnmuteSoundButton();  // sound effects off
    void OnValueChangeMusic();
    void OnValueChangeSound();
    void OnValueChangeCommentary();

private:
    void setEffectsVolume(float volume);
    void showCommentaryState(float sliderValue, bool hideImageWhenOn);
};

}  // namespace game
