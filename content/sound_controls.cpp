#include "content/sound_controls.hpp"

namespace content {

void soundControls(Ui& ui, engine::Object& parent, game::Sound_Manager& sound, float left, float top) {
    using game::Sound_Manager;
    struct Row {
        const char* label;
        engine::Ref<engine::Slider> Sound_Manager::*slider;
        const char* sliderName;
        void (Sound_Manager::*onChange)();
    };
    const Row rows[] = {
        {"Music", &Sound_Manager::Music_Slider, "Music_Slider", &Sound_Manager::OnValueChangeMusic},
        {"Sound", &Sound_Manager::Sound_Slider, "Sound_Slider", &Sound_Manager::OnValueChangeSound},
        {"Commentary", &Sound_Manager::Commentary_Slider, "Commentary_Slider",
         &Sound_Manager::OnValueChangeCommentary},
    };
    engine::Ref<Sound_Manager> ref(sound);
    for (int i = 0; i < 3; ++i) {
        const Row& row = rows[i];
        const float y = top + 140.0f * static_cast<float>(i);
        ui.text(std::string(row.label) + " Label", parent, {left, y, 300, 80}, row.label, 44);
        engine::Slider& slider = ui.slider(row.sliderName, parent, {left + 320, y + 20, 380, 50}, 1.0f);
        slider.onValueChanged = [ref, onChange = row.onChange](float) {
            if (Sound_Manager* s = ref.get()) (s->*onChange)();
        };
        sound.*row.slider = &slider;
    }
    // The switches: the "on" button shows while the sound is off, and the other way round.
    const engine::Rect music{left + 720, top, 240, 90}, effects{left + 720, top + 140, 240, 90};
    sound.BtnMute_Music = &ui.button("BtnMute_Music", parent, music, "Music: Off",
                                     call(sound, &Sound_Manager::OnClick_MuteMusicButton))
                               .object();
    sound.BtnUnmute_Music = &ui.button("BtnUnmute_Music", parent, music, "Music: On",
                                       call(sound, &Sound_Manager::OnClick_UNmuteMusicButton))
                                 .object();
    sound.BtnMute_Sound = &ui.button("BtnMute_Sound", parent, effects, "Sound: Off",
                                     call(sound, &Sound_Manager::OnClick_MuteSoundButton))
                               .object();
    sound.BtnUnmute_Sound = &ui.button("BtnUnmute_Sound", parent, effects, "Sound: On",
                                       call(sound, &Sound_Manager::OnClick_UnmuteSoundButton))
                                 .object();
    sound.ON = &ui.text("ON", parent, {1420, top + 290, 140, 70}, "ON", 40);
    sound.OFF = &ui.text("OFF", parent, {1580, top + 290, 140, 70}, "OFF", 40);
    engine::Object& off =
        ui.image("OFF_image", parent, {1410, top + 280, 320, 90}, "off", {0, 0, 0, 0.5f}).object();
    off.setActive(false);
    sound.OFF_image = &off;
}

}  // namespace content
