// Sound settings: what the store holds is applied before the first frame, and the switches and sliders
// save what the player sets.
#include "game/menus/Sound_Manager.hpp"

#include <gtest/gtest.h>

#include "content/ui_kit.hpp"
#include "engine/settings_store.hpp"
#include "tests/support/test_world.hpp"

using game::Sound_Manager;
using testing_support::TestWorld;

namespace {

// A settings screen, shown, with its three sliders wired to their operations.
struct SoundScene {
    engine::Ref<Sound_Manager> manager;
    engine::Ref<engine::Slider> music, sound, commentary;
    engine::Ref<engine::AudioSource> musicSource, effectA, effectB, commentarySource;
    engine::Ref<engine::Object> muteMusic, unmuteMusic, muteSound, unmuteSound, offImage;
    engine::Ref<engine::Text> on, off;
    engine::Ref<engine::Object> root;
};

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

TEST_F(SoundSettings, MusicOffThenOnRestoresTheSliderAndRestartsAtThatVolume) {
    SoundScene s = makeSoundScene(*w);
    ASSERT_TRUE(s.music->playerSetValue(0.7f));
    s.manager->OnClick_UNmuteMusicButton();
    EXPECT_FLOAT_EQ(s.musicSource->volume, 0.0f);
    EXPECT_FALSE(s.musicSource->isPlaying());
    EXPECT_TRUE(s.muteMusic->activeSelf());
    EXPECT_FALSE(s.unmuteMusic->activeSelf());
    EXPECT_FLOAT_EQ(store().getFloat("Music"), 0.0f);
    EXPECT_FLOAT_EQ(store().getFloat("Music_Slider"), 0.7f);
    EXPECT_EQ(store().getInt("Music_Button"), 0);
    // Off, the slider takes no input, so "Music" stays 0.
    EXPECT_FALSE(s.music->playerSetValue(0.2f));
    EXPECT_FLOAT_EQ(store().getFloat("Music"), 0.0f);

    s.manager->OnClick_MuteMusicButton();
    EXPECT_FLOAT_EQ(s.music->value(), 0.7f);
    EXPECT_FLOAT_EQ(s.musicSource->volume, 0.7f);
    EXPECT_TRUE(s.musicSource->isPlaying());
    EXPECT_FLOAT_EQ(store().getFloat("Music"), 0.7f);
    EXPECT_EQ(store().getInt("Music_Button"), 1);
}

TEST_F(SoundSettings, DraggingMusicPlaysAtHalfTheSliderAndTheNextSceneAtTheFullValue) {
    SoundScene s = makeSoundScene(*w);
    s.music->playerSetValue(0.6f);
    EXPECT_FLOAT_EQ(s.musicSource->volume, 0.3f);
    EXPECT_FLOAT_EQ(store().getFloat("Music"), 0.3f);
    w->destroy(*s.root);
    w.frames(1);
    SoundScene next = makeSoundScene(*w);
    EXPECT_FLOAT_EQ(next.music->value(), 0.6f);
    EXPECT_FLOAT_EQ(next.musicSource->volume, 0.6f);
    EXPECT_EQ(Sound_Manager::instance.get(), next.manager.get());
}

TEST_F(SoundSettings, StoredSwitchesOffStartWithTheChannelsSilent) {
    store().setInt("Music_Button", 0);
    store().setInt("Sound_Button", 0);
    store().setFloat("Sound_Slider", 0.4f);
    SoundScene s = makeSoundScene(*w);
    EXPECT_FLOAT_EQ(s.musicSource->volume, 0.0f);
    EXPECT_FALSE(s.musicSource->isPlaying());
    EXPECT_TRUE(s.muteMusic->activeSelf());
    EXPECT_FALSE(s.music->interactable);
    EXPECT_FLOAT_EQ(s.effectA->volume, 0.0f);
    EXPECT_TRUE(s.muteSound->activeSelf());
    EXPECT_FALSE(s.sound->interactable);
    s.manager->OnClick_MuteSoundButton();
    EXPECT_FLOAT_EQ(s.sound->value(), 0.4f);
    EXPECT_FLOAT_EQ(s.effectB->volume, 0.4f);
    EXPECT_FLOAT_EQ(store().getFloat("Sound"), 0.4f);
    EXPECT_EQ(store().getInt("Sound_Button"), 1);
}

TEST_F(SoundSettings, EffectsOffKeepsTheSliderAndTheEffectsSliderSetsEveryEffect) {
    SoundScene s = makeSoundScene(*w);
    s.sound->playerSetValue(0.25f);
    EXPECT_FLOAT_EQ(s.effectA->volume, 0.25f);
    EXPECT_FLOAT_EQ(s.effectB->volume, 0.25f);
    s.manager->OnClick_UnmuteSoundButton();
    EXPECT_FLOAT_EQ(s.effectA->volume, 0.0f);
    EXPECT_FLOAT_EQ(store().getFloat("Sound_Slider"), 0.25f);
    EXPECT_FLOAT_EQ(store().getFloat("Sound"), 0.0f);
    EXPECT_EQ(store().getInt("Sound_Button"), 0);
}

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
    s.commentary->playerSetValue(0.5f);
    EXPECT_TRUE(s.off->object().activeSelf());
    s.commentary->playerSetValue(1.0f);
    EXPECT_FALSE(s.off->object().activeSelf());
    EXPECT_TRUE(s.on->object().activeSelf());
    EXPECT_FALSE(s.offImage->activeSelf());
}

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
