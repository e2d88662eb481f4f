// Sound settings: what the store holds is applied before the first frame, and the switches and sliders
// save what the player sets.
#include "game/menus/Sound_Manager.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui_kit.hpp"
#include "engine/settings_store.hpp"
#include "tests/support/case_names.hpp"
#include "tests/support/test_world.hpp"

using game::Sound_Manager;
using testing_support::TestWorld;

namespace {

// A settings screen, shown, with its three sliders wired to their operations.
struct SoundScene {
    engine::Ref<Sound_Manager> manager;
    engine::Ref<engine::Slider> music, sound, commentary;
    engine::Ref<engine::AudioSource> musicSource, effectA, effectB, commentarySource;
    // Mind the names: the mute buttons are the ones visible while their channel is off, and the
    // unmute buttons while it is on.
    engine::Ref<engine::Object> muteMusic, unmuteMusic, muteSound, unmuteSound, offImage;
    engine::Ref<engine::Text> on, off;
    // Parent of every other object here, so destroying it removes the whole settings screen,
    // manager included.
    engine::Ref<engine::Object> root;
};

// Without commentary the manager's Commentary stays unset, while its slider and labels are still
// built and wired.
SoundScene makeSoundScene(engine::World& world, bool withCommentary = true) {
    SoundScene s;
    world.build([&](engine::World& w) {
        auto& root = w.createObject("Settings");
        root.addComponent<engine::Canvas>();
        s.root = root;
        auto child = [&](const char* name) -> engine::Object& { return w.createObject(name, &root); };
        s.music = &child("MusicSlider").addComponent<engine::Slider>();
        s.sound = &child("SoundSlider").addComponent<engine::Slider>();
        s.commentary = &child("CommentarySlider").addComponent<engine::Slider>();
        s.musicSource = &child("Music").addComponent<engine::AudioSource>();
        s.musicSource->clip = {"menu music", 100.0f};
        s.effectA = &child("Click").addComponent<engine::AudioSource>();
        s.effectB = &child("Whoosh").addComponent<engine::AudioSource>();
        if (withCommentary) s.commentarySource = &child("Commentary").addComponent<engine::AudioSource>();
        s.muteMusic = child("BtnMute_Music");
        s.unmuteMusic = child("BtnUnmute_Music");
        s.muteSound = child("BtnMute_Sound");
        s.unmuteSound = child("BtnUnmute_Sound");
        s.on = &child("ON").addComponent<engine::Text>();
        s.off = &child("OFF").addComponent<engine::Text>();
        s.offImage = child("OFF_image");
        // Hidden from the start, so that finding it active later proves the manager switched it
        // on.
        s.offImage->setActive(false);
        auto& m = child("SoundManager").addComponent<Sound_Manager>();
        m.Music_Slider = s.music;
        m.Sound_Slider = s.sound;
        m.Commentary_Slider = s.commentary;
        m.Music = s.musicSource;
        m.Sound = {s.effectA, s.effectB};
        m.Commentary = s.commentarySource;
        m.BtnMute_Music = s.muteMusic;
        m.BtnUnmute_Music = s.unmuteMusic;
        m.BtnMute_Sound = s.muteSound;
        m.BtnUnmute_Sound = s.unmuteSound;
        m.ON = s.on;
        m.OFF = s.off;
        m.OFF_image = s.offImage;
        s.manager = &m;
        // These listeners are what carries a player's drag to the manager, so playerSetValue on a
        // slider changes volumes and keys only because of them.
        s.music->addListener(content::changed(m, &Sound_Manager::OnValueChangeMusic));
        s.sound->addListener(content::changed(m, &Sound_Manager::OnValueChangeSound));
        s.commentary->addListener(content::changed(m, &Sound_Manager::OnValueChangeCommentary));
    });
    world.step(testing_support::kFrame);  // the settings are applied before the first frame
    return s;
}

struct SoundSettings : ::testing::Test {
    TestWorld w;
    engine::SettingsStore& store() { return w->settings(); }
};

// With no keys stored, everything starts on at 1. The start also writes keys: the music's switch
// and volume are in the store afterwards, though the player has touched nothing.
TEST_F(SoundSettings, AnEmptyStoreGivesFullMusicEffectsAndCommentary) {
    SoundScene s = makeSoundScene(*w);
    EXPECT_FLOAT_EQ(s.music->value(), 1.0f);
    EXPECT_FLOAT_EQ(s.musicSource->volume, 1.0f);  // switching music on sets the full slider value
    EXPECT_TRUE(s.musicSource->isPlaying());
    EXPECT_TRUE(s.unmuteMusic->activeSelf());
    EXPECT_FALSE(s.muteMusic->activeSelf());
    EXPECT_TRUE(s.music->interactable);
    EXPECT_FLOAT_EQ(s.effectA->volume, 1.0f);
    EXPECT_FLOAT_EQ(s.effectB->volume, 1.0f);
    EXPECT_TRUE(s.unmuteSound->activeSelf());
    EXPECT_FLOAT_EQ(s.commentarySource->volume, 1.0f);
    EXPECT_TRUE(s.on->object().activeSelf());
    EXPECT_FALSE(s.off->object().activeSelf());
    EXPECT_EQ(store().getInt("Music_Button"), 1);
    EXPECT_FLOAT_EQ(store().getFloat("Music"), 1.0f);
    EXPECT_EQ(Sound_Manager::instance.get(), s.manager.get());
}

// The two switched channels, music and effects, as the tests below drive them.
struct Channel {
    const char* name;  // its keys: NAME (the volume), NAME_Slider, NAME_Button
    // Pointers to members name a part of the scene without holding one, so one table row serves
    // each scene a test builds. They are applied as `s.*c.slider`.
    engine::Ref<engine::Slider> SoundScene::*slider;
    engine::Ref<engine::Object> SoundScene::*shownWhileOff;  // the switch's "turn on" button
    engine::Ref<engine::Object> SoundScene::*shownWhileOn;
    void (Sound_Manager::*switchOn)();
    void (Sound_Manager::*switchOff)();
    // A plain function pointer, which the table's lambdas can fill because they capture nothing.
    // The result has one entry for the music and two for the effects.
    std::vector<float> (*volumes)(const SoundScene&);  // of every source of the channel
    // For a slider at 0.6, the music's share of 0.5 gives a volume of 0.3, and the effects' share
    // of 1 gives 0.6.
    float dragShare;                                   // of the slider's value that a drag plays at
    bool playsWhileOn;                                 // the music stops and starts with its switch
    // GoogleTest finds this by argument-dependent lookup and prints the channel's name in messages
    // instead of the raw bytes of the struct.
    friend void PrintTo(const Channel& c, std::ostream* os) { *os << c.name; }
};

// The operation named Mute fills switchOn and the one named Unmute fills switchOff, in line with
// the buttons: the mute button is the one shown while the channel is off. Swapping them to suit
// their names would turn every test of the pair around.
const Channel kChannels[] = {
    {"Music", &SoundScene::music, &SoundScene::muteMusic, &SoundScene::unmuteMusic,
     &Sound_Manager::OnClick_MuteMusicButton, &Sound_Manager::OnClick_UNmuteMusicButton,
     [](const SoundScene& s) { return std::vector<float>{s.musicSource->volume}; }, 0.5f, true},
    {"Sound", &SoundScene::sound, &SoundScene::muteSound, &SoundScene::unmuteSound,
     &Sound_Manager::OnClick_MuteSoundButton, &Sound_Manager::OnClick_UnmuteSoundButton,
     [](const SoundScene& s) {
         return std::vector<float>{s.effectA->volume, s.effectB->volume};
     },
     1.0f, false},
};

class SwitchedChannel : public SoundSettings, public ::testing::WithParamInterface<Channel> {
protected:
    // Builds a key from the channel's name: an empty suffix gives the volume key "Music", and
    // "_Slider" gives "Music_Slider".
    static std::string key(const char* suffix) { return std::string(GetParam().name) + suffix; }
    // Repeats one volume for as many sources as the channel has, so a single comparison also
    // catches an effect source that was left out.
    static std::vector<float> all(const SoundScene& s, float volume) {
        return std::vector<float>(GetParam().volumes(s).size(), volume);
    }
    // The channel is on, every source at `volume` (and the music playing), its slider taking input.
    void expectOn(const SoundScene& s, float volume) {
        const Channel& c = GetParam();
        EXPECT_EQ(c.volumes(s), all(s, volume));
        // Only the music is checked for playing; the effects stay silent through their volume
        // alone, so their switch says nothing about playback.
        if (c.playsWhileOn) {
            EXPECT_TRUE(s.musicSource->isPlaying());
        }
        EXPECT_TRUE((s.*c.shownWhileOn)->activeSelf());
        EXPECT_FALSE((s.*c.shownWhileOff)->activeSelf());
        EXPECT_TRUE((s.*c.slider)->interactable);
    }
    // The reverse of expectOn: every source at 0, the two buttons swapped and the slider refusing
    // input.
    void expectOff(const SoundScene& s) {
        const Channel& c = GetParam();
        EXPECT_EQ(c.volumes(s), all(s, 0.0f));
        if (c.playsWhileOn) {
            EXPECT_FALSE(s.musicSource->isPlaying());
        }
        EXPECT_TRUE((s.*c.shownWhileOff)->activeSelf());
        EXPECT_FALSE((s.*c.shownWhileOn)->activeSelf());
        EXPECT_FALSE((s.*c.slider)->interactable);
    }
};

TEST_P(SwitchedChannel, OffSilencesItAndKeepsTheSliderAndOnRestoresThatVolume) {
    const Channel& c = GetParam();
    SoundScene s = makeSoundScene(*w);
    // For the music this drag plays at 0.35, half of 0.7. Switching off sets the volume key to 0
    // but leaves 0.7 under the slider key, and switching on plays at that full 0.7, not at the
    // 0.35 heard before.
    ASSERT_TRUE((s.*c.slider)->playerSetValue(0.7f));
    ((*s.manager).*c.switchOff)();
    expectOff(s);
    EXPECT_FLOAT_EQ(store().getFloat(key("")), 0.0f);
    EXPECT_FLOAT_EQ(store().getFloat(key("_Slider")), 0.7f);
    EXPECT_EQ(store().getInt(key("_Button")), 0);
    // Off, the slider takes no input, so the volume key stays 0.
    EXPECT_FALSE((s.*c.slider)->playerSetValue(0.2f));
    EXPECT_FLOAT_EQ(store().getFloat(key("")), 0.0f);

    ((*s.manager).*c.switchOn)();
    EXPECT_FLOAT_EQ((s.*c.slider)->value(), 0.7f);
    expectOn(s, 0.7f);
    EXPECT_FLOAT_EQ(store().getFloat(key("")), 0.7f);
    EXPECT_EQ(store().getInt(key("_Button")), 1);
}

TEST_P(SwitchedChannel, ADragPlaysAtItsShareOfTheSliderAndTheNextSceneAtTheFullValue) {
    const Channel& c = GetParam();
    SoundScene s = makeSoundScene(*w);
    (s.*c.slider)->playerSetValue(0.6f);
    EXPECT_EQ(c.volumes(s), all(s, 0.6f * c.dragShare));
    // The volume key holds the reduced value, 0.3 for music dragged to 0.6, while the slider's own
    // position is kept apart. The next scene starts from the position, so its music plays at 0.6.
    EXPECT_FLOAT_EQ(store().getFloat(key("")), 0.6f * c.dragShare);
    // The old screen is destroyed and a frame run before the next one is built, so that instance
    // can pass to the new manager, as the last check requires.
    w->destroy(*s.root);
    w.frames(1);
    SoundScene next = makeSoundScene(*w);
    EXPECT_FLOAT_EQ((next.*c.slider)->value(), 0.6f);
    expectOn(next, 0.6f);
    EXPECT_EQ(Sound_Manager::instance.get(), next.manager.get());
}

TEST_P(SwitchedChannel, AStoredSwitchOffStartsSilentAndOnRestoresTheStoredSlider) {
    const Channel& c = GetParam();
    // Stored before the scene is built, because the settings are applied in its first step. The
    // volume key is left out on purpose: the switch alone must silence the channel, and switching
    // on must take 0.4 from the slider key and write the volume key itself.
    store().setInt(key("_Button"), 0);
    store().setFloat(key("_Slider"), 0.4f);
    SoundScene s = makeSoundScene(*w);
    expectOff(s);
    ((*s.manager).*c.switchOn)();
    EXPECT_FLOAT_EQ((s.*c.slider)->value(), 0.4f);
    expectOn(s, 0.4f);
    EXPECT_FLOAT_EQ(store().getFloat(key("")), 0.4f);
    EXPECT_EQ(store().getInt(key("_Button")), 1);
}

// Runs each of the three tests above once per row, so a new switched channel needs only another
// row in kChannels.
INSTANTIATE_TEST_SUITE_P(Channels, SwitchedChannel, ::testing::ValuesIn(kChannels),
                         testing_support::CaseName());

// The labels depend on where the slider came from, not just on where it is: 0.5 reached from 1
// still shows ON, and 0.5 reached from 0 still shows OFF. Only 0 and 1 themselves switch them.
// Commentary has no share, so 0.5 is both the volume and the stored value.
TEST_F(SoundSettings, TheCommentarySliderSwitchesTheLabelsOnlyAtItsEnds) {
    SoundScene s = makeSoundScene(*w);
    s.commentary->playerSetValue(0.5f);
    EXPECT_FLOAT_EQ(s.commentarySource->volume, 0.5f);
    EXPECT_FLOAT_EQ(store().getFloat("Commentary"), 0.5f);
    EXPECT_FLOAT_EQ(store().getFloat("Commentary_Slider"), 0.5f);
    EXPECT_TRUE(s.on->object().activeSelf());  // unchanged in between
    s.commentary->playerSetValue(0.0f);
    EXPECT_TRUE(s.off->object().activeSelf());
    EXPECT_FALSE(s.on->object().activeSelf());
    EXPECT_TRUE(s.offImage->activeSelf());
    // The same 0.5 as before, but now coming up from 0, so OFF must remain.
    s.commentary->playerSetValue(0.5f);
    EXPECT_TRUE(s.off->object().activeSelf());
    s.commentary->playerSetValue(1.0f);
    EXPECT_FALSE(s.off->object().activeSelf());
    EXPECT_TRUE(s.on->object().activeSelf());
    EXPECT_FALSE(s.offImage->activeSelf());
}

// Both keys are 0 here, and the labels must follow them although there is no source whose volume
// could be set.
TEST_F(SoundSettings, AStoredCommentaryOfZeroStartsOffAndAnAbsentSourceIsSkipped) {
    store().setFloat("Commentary_Slider", 0.0f);
    store().setFloat("Commentary", 0.0f);
    SoundScene s = makeSoundScene(*w, false);
    EXPECT_TRUE(s.off->object().activeSelf());
    EXPECT_FALSE(s.on->object().activeSelf());
    EXPECT_TRUE(s.offImage->activeSelf());
    s.commentary->playerSetValue(0.8f);  // no source: only the keys change
    EXPECT_FLOAT_EQ(store().getFloat("Commentary"), 0.8f);
}

}  // namespace
