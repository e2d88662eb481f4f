/*
 * Loads, applies and saves the volumes of music, effects and commentary. The store holds two
 * values per channel, the slider's position and the volume in use, so switching off zeroes the
 * volume but keeps the position for switching back on. start copies the stored values to sliders
 * and sources, then runs the on or off operation for music and effects; later the slider handlers
 * write both values on each change. Note that the operations named Mute switch a channel on and
 * those named Unmute switch it off.
 */
#include "game/menus/Sound_Manager.hpp"

#include "engine/settings_store.hpp"
#include "engine/world.hpp"
#include "game/scene_refs.hpp"
#include "game/state/saved_keys.hpp"

namespace game {

namespace {
// An unwired slider reads as 0, so switching music or effects on without one stores and plays
// volume 0.
float valueOf(const engine::Ref<engine::Slider>& slider) {
    return slider ? slider->value() : 0.0f;
}
void setSlider(const engine::Ref<engine::Slider>& slider, float value) {
    if (slider) slider->setValue(value);
}
void setInteractable(const engine::Ref<engine::Slider>& slider, bool on) {
    if (slider) slider->interactable = on;
}
void setVolume(const engine::Ref<engine::AudioSource>& source, float volume) {
    if (source) source->volume = volume;
}
}  // namespace

void Sound_Manager::awake() {
    if (!instance) instance = this;
}

void Sound_Manager::start() {
    // Commentary is not reported, as a scene may do without it; the helpers above skip an empty
    // reference.
    reportUnwired("Sound_Manager", object(),
                  {{"Sound_Slider", static_cast<bool>(Sound_Slider)},
                   {"Music_Slider", static_cast<bool>(Music_Slider)},
                   {"Commentary_Slider", static_cast<bool>(Commentary_Slider)},
                   {"Music", static_cast<bool>(Music)},
                   {"BtnMute_Music", static_cast<bool>(BtnMute_Music)},
                   {"BtnUnmute_Music", static_cast<bool>(BtnUnmute_Music)},
                   {"BtnMute_Sound", static_cast<bool>(BtnMute_Sound)},
                   {"BtnUnmute_Sound", static_cast<bool>(BtnUnmute_Sound)},
                   {"ON", static_cast<bool>(ON)},
                   {"OFF", static_cast<bool>(OFF)},
                   {"OFF_image", static_cast<bool>(OFF_image)}});
    const engine::SettingsStore& store = world().settings();
    setSlider(Music_Slider, read(store, keys::Music_Slider));
    setVolume(Music, read(store, keys::Music));
    setSlider(Sound_Slider, read(store, keys::Sound_Slider));
    setEffectsVolume(read(store, keys::Sound));
    // Commentary has no on/off switch, so its stored volume stands, while the music and effects
    // volumes set above are replaced by the switch operations below.
    setVolume(Commentary, read(store, keys::Commentary));
    setSlider(Commentary_Slider, read(store, keys::Commentary_Slider));
    showCommentaryState(valueOf(Commentary_Slider), false);
    // Replays the stored switch through the button's own operation, so buttons, slider, volume and
    // playback agree from the start; a value other than 1 means off.
    if (read(store, keys::Music_Button) == 1)
        OnClick_MuteMusicButton();
    else
        OnClick_UNmuteMusicButton();
    if (read(store, keys::Sound_Button) == 1)
        OnClick_MuteSoundButton();
    else
        OnClick_UnmuteSoundButton();
}

void Sound_Manager::OnClick_MuteMusicButton() {
    engine::SettingsStore& store = world().settings();
    setActive(BtnMute_Music, false);
    setActive(BtnUnmute_Music, true);
    setInteractable(Music_Slider, true);
    // The position is restored before it is read back, because the volume comes from the slider: a
    // stored 0.8 plays at 0.8.
    setSlider(Music_Slider, read(store, keys::Music_Slider));
    const float volume = valueOf(Music_Slider);
    setVolume(Music, volume);
    write(store, keys::Music, volume);
    if (Music) Music->play();
    write(store, keys::Music_Button, 1);
}

void Sound_Manager::OnClick_UNmuteMusicButton() {
    engine::SettingsStore& store = world().settings();
    setActive(BtnMute_Music, true);
    setActive(BtnUnmute_Music, false);
    setInteractable(Music_Slider, false);
    write(store, keys::Music, 0.0f);
    setVolume(Music, 0.0f);
    // Saves the position rather than the silenced volume; this is what OnClick_MuteMusicButton
    // brings back.
    write(store, keys::Music_Slider, valueOf(Music_Slider));
    if (Music) Music->stop();
    write(store, keys::Music_Button, 0);
}

void Sound_Manager::OnValueChangeMusic() {
    engine::SettingsStore& store = world().settings();
    const float value = valueOf(Music_Slider);
    // A slider at 0.8 stores volume 0.4 and position 0.8.
    write(store, keys::Music, value * 0.5f);  // dragging plays at half the slider's value
    write(store, keys::Music_Slider, value);
    setVolume(Music, read(store, keys::Music));
}

void Sound_Manager::OnClick_MuteSoundButton() {
    engine::SettingsStore& store = world().settings();
    setActive(BtnMute_Sound, false);
    setActive(BtnUnmute_Sound, true);
    setInteractable(Sound_Slider, true);
    setSlider(Sound_Slider, read(store, keys::Sound_Slider));
    write(store, keys::Sound, valueOf(Sound_Slider));
    // Unlike music, the effects sources are not started or stopped here; only their volume
    // changes.
    setEffectsVolume(read(store, keys::Sound));
    write(store, keys::Sound_Button, 1);
}

void Sound_Manager::OnClick_UnmuteSoundButton() {
    engine::SettingsStore& store = world().settings();
    setActive(BtnMute_Sound, true);
    setActive(BtnUnmute_Sound, false);
    setInteractable(Sound_Slider, false);
    // With the slider at 0.6 the store ends up with position 0.6, volume 0 and switch 0, so
    // switching on returns to 0.6.
    write(store, keys::Sound_Slider, valueOf(Sound_Slider));
    write(store, keys::Sound, 0.0f);
    setEffectsVolume(0.0f);
    write(store, keys::Sound_Button, 0);
}

void Sound_Manager::OnValueChangeSound() {
    engine::SettingsStore& store = world().settings();
    const float value = valueOf(Sound_Slider);
    write(store, keys::Sound, value);
    write(store, keys::Sound_Slider, value);
    setEffectsVolume(value);
}

void Sound_Manager::OnValueChangeCommentary() {
    engine::SettingsStore& store = world().settings();
    const float value = valueOf(Commentary_Slider);
    write(store, keys::Commentary_Slider, value);
    write(store, keys::Commentary, value);
    setVolume(Commentary, read(store, keys::Commentary));
    showCommentaryState(value, true);
}

void Sound_Manager::setEffectsVolume(float volume) {
    for (const auto& source : Sound) setVolume(source, volume);
}

// At 1 the commentary reads "on", at 0 "off"; in between the labels keep their state. The slider's own
// change also hides the off image at 1; the start leaves it as the scene has it.
void Sound_Manager::showCommentaryState(float sliderValue, bool hideImageWhenOn) {
    if (sliderValue == 1.0f) {
        setObjectActive(OFF, false);
        setObjectActive(ON, true);
        if (hideImageWhenOn) setActive(OFF_image, false);
    } else if (sliderValue == 0.0f) {
        setObjectActive(OFF, true);
        setObjectActive(ON, false);
        setActive(OFF_image, true);
    }
}

}  // namespace game
