/*
 * Lays out a slider row each for music, sound and commentary, on and off buttons for the first two
 * and ON and OFF marks for the third, and stores the widgets in Sound_Manager's fields. Changes
 * travel back through the handlers bound to the sliders and buttons. The manager has one set of
 * fields, so building a second panel for it would replace its links to the first.
 */
#include "content/sound_controls.hpp"

namespace content {

void soundControls(Ui& ui, engine::Object& parent, game::Sound_Manager& sound,
                   const layout::SoundControlsLayout& at) {
    using game::Sound_Manager;
    // Member pointers say which field receives the slider and which method runs when it changes,
    // so one loop can wire every row. A fourth row would also need the loop's bound raised.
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
    for (int i = 0; i < 3; ++i) {
        const Row& row = rows[i];
        // The switches and marks below repeat this formula for rows 0, 1 and 2, so a new row order
        // must be matched there.
        const float y = at.top + at.rowGap * static_cast<float>(i);
        ui.text(std::string(row.label) + " Label", parent, {at.left, y, at.labelWidth, at.rowHeight},
                row.label, at.textSize);
        engine::Slider& slider =
            ui.slider(row.sliderName, parent,
                      {at.left + at.sliderLeft, y + at.sliderTop, at.sliderWidth, at.sliderHeight}, 1.0f,
                      changed(sound, row.onChange));
        // Until this line the manager's field does not point to the new slider, so a handler run
        // earlier could not reach it.
        sound.*row.slider = &slider;
    }
    // The switches: the "on" button shows while the sound is off, and the other way round.
    const float switchX = at.left + at.switchLeft;
    // Both buttons of a pair share one rectangle, so showing both would stack them. The label
    // names what a tap leads to: "Music: Off" calls the mute handler.
    const engine::Rect music{switchX, at.top, at.switchWidth, at.rowHeight},
        effects{switchX, at.top + at.rowGap, at.switchWidth, at.rowHeight};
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
    // The commentary's marks stand where the switches stand in the rows above, clear of its slider.
    const float marks = at.top + 2 * at.rowGap;
    // ON takes the left half and OFF the right: with a switch width of 200, OFF starts 100 after
    // ON.
    const float half = at.switchWidth / 2;
    // Made before the two marks, so that they are drawn over it.
    engine::Object& off =
        ui.image("OFF_image", parent, {switchX, marks, at.switchWidth, at.rowHeight}, "off", {0, 0, 0, 0.5f})
            .object();
    sound.ON =
        &ui.text("ON", parent, {switchX, marks + at.marksTop, half, at.marksHeight}, "ON", at.textSize);
    sound.OFF = &ui.text("OFF", parent, {switchX + half, marks + at.marksTop, half, at.marksHeight}, "OFF",
                         at.textSize);
    off.setActive(false);
    sound.OFF_image = &off;
}

}  // namespace content
