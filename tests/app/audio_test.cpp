// What the window plays: each playing source's generated tone at its volume, nothing while the world's
// audio is paused; and the SDL output, which plays where there is a device and stays quiet where not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "app/window/audio_out.hpp"
#include "app/window/mixer.hpp"
#include "app/window/tone_book.hpp"
#include "engine/log.hpp"
#include "tests/support/platform.hpp"
#include "tests/support/test_world.hpp"

namespace {

constexpr int kRate = 6000;
constexpr size_t kPerFrame = kRate / 60;  // samples a 1/60 s frame

// A world with a music loop and a countdown beep, played as the window does: a frame, then its sound.
struct Sound : ::testing::Test {
    testing_support::TestWorld world;
    app::Mixer mixer{kRate};
    engine::AudioSource* music = nullptr;
    engine::AudioSource* beep = nullptr;

    void SetUp() override {
        world->build([&](engine::World& w) {
            music = &w.createObject("Music").addComponent<engine::AudioSource>();
            music->clip = {"menu music", 8.0f};
            music->loop = true;
            beep = &w.createObject("Beep").addComponent<engine::AudioSource>();
            beep->clip = {"countdown beep", 0.5f};
        });
    }
    // n frames and what they sound like.
    std::vector<float> frames(int n) {
        std::vector<float> all;
        std::vector<float> out(kPerFrame);
        for (int i = 0; i < n; ++i) {
            world.frames(1);
            mixer.mix(*world, out);
            all.insert(all.end(), out.begin(), out.end());
        }
        return all;
    }
    static float peak(const std::vector<float>& s) {
        float p = 0;
        for (float v : s) p = std::max(p, std::abs(v));
        return p;
    }
};

TEST_F(Sound, APlayingSourceSoundsAtItsVolume) {
    EXPECT_EQ(peak(frames(15)), 0.0f);  // nothing plays yet
    music->play();
    const auto loud = frames(15);
    EXPECT_GT(peak(loud), 0.05f);

    music->play();  // from the start again, at half the volume
    music->volume = 0.5f;
    const auto soft = frames(15);
    ASSERT_EQ(soft.size(), loud.size());
    for (size_t i = 0; i < loud.size(); ++i) ASSERT_NEAR(soft[i], loud[i] * 0.5f, 1e-6f) << i;
}

TEST_F(Sound, SilentWhenMutedStoppedDisabledOrPausedByTheWorld) {
    music->play();
    ASSERT_GT(peak(frames(6)), 0.0f);
    music->mute = true;
    EXPECT_EQ(peak(frames(6)), 0.0f);
    music->mute = false;
    world->audio().setPaused(true);
    EXPECT_EQ(peak(frames(6)), 0.0f);
    world->audio().setPaused(false);
    EXPECT_GT(peak(frames(6)), 0.0f);
    music->pause();
    EXPECT_EQ(peak(frames(6)), 0.0f);
    music->unPause();
    music->setEnabled(false);  // disabling stops it
    EXPECT_EQ(peak(frames(6)), 0.0f);
}

TEST_F(Sound, AToneCarriesOnFromFrameToFrameAndStartsOverWithItsSource) {
    beep->play();
    const auto framed = frames(12);

    // The same beep mixed in one go in a world of its own: frame by frame left no seam.
    testing_support::TestWorld other;
    engine::AudioSource* alone = nullptr;
    other->build([&](engine::World& w) {
        alone = &w.createObject("Beep").addComponent<engine::AudioSource>();
        alone->clip = beep->clip;
    });
    app::Mixer once{kRate};
    alone->play();
    other.frames(1);
    std::vector<float> whole(framed.size());
    once.mix(*other, whole);
    EXPECT_EQ(framed, whole);

    frames(6);     // 0.3 s into the beep
    beep->play();  // starts over: the tone goes back with it
    EXPECT_EQ(frames(12), framed);
    // Once the beep has ended its source stops, and a new play starts the tone afresh.
    frames(60);
    EXPECT_FALSE(beep->isPlaying());
    beep->play();
    EXPECT_EQ(frames(12), framed);
}

TEST_F(Sound, EachSourcePlaysItsOwnTone) {
    beep->play();
    const auto alone = frames(6);
    beep->stop();
    music->play();
    beep->play();
    const auto both = frames(6);
    EXPECT_NE(both, alone);
    EXPECT_LE(peak(both), 1.0f);
}

TEST(Tones, KindFollowsTheClipAndTheBookCanNameATone) {
    app::ToneBook book;
    EXPECT_EQ(book.find({"music", 30.0f}, true).kind, app::ToneKind::Melody);
    EXPECT_EQ(book.find({"beep", 0.3f}, false).kind, app::ToneKind::Beep);
    EXPECT_EQ(book.find({"and they are off", 4.0f}, false).kind, app::ToneKind::Voice);
    EXPECT_EQ(book.find({"a", 0.3f}, false).frequency,
              book.find({"a", 0.3f}, false).frequency);  // the same every run
    book.set("beep", {app::ToneKind::Beep, 500.0f});
    EXPECT_EQ(book.find({"beep", 0.3f}, false).frequency, 500.0f);

    // A 500 Hz beep crosses zero about a thousand times a second, and is silent past its clip's end.
    const app::Tone tone{app::ToneKind::Beep, 500.0f};
    int crossings = 0;
    float before = 0;
    for (int i = 1; i < 48000; ++i) {
        const float s = app::toneSample(tone, "beep", i / 48000.0, 2.0f);
        if ((s > 0) != (before > 0)) ++crossings;
        before = s;
    }
    EXPECT_NEAR(crossings, 1000, 4);
    EXPECT_EQ(app::toneSample(tone, "beep", 2.0, 2.0f), 0.0f);
    for (app::ToneKind kind : {app::ToneKind::Beep, app::ToneKind::Voice, app::ToneKind::Melody})
        for (double t = 0; t < 3; t += 0.001)
            ASSERT_LE(std::abs(app::toneSample({kind, 300}, "x", t, 3.0f)), 1.0f);
}

// Sets SDL's audio driver for one test and puts the old one back.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        old_.empty() ? unsetenv("SDL_AUDIODRIVER") : setenv("SDL_AUDIODRIVER", old_.c_str(), 1);
    }

private:
    std::string old_;
};

TEST(AudioOutput, PlaysOnADeviceAndPausesWithTheWorld) {
    SKIP_WITHOUT_OS("open a sound device");
    AudioDriver driver("dummy");
    testing_support::TestWorld world;
    app::AudioOut out;
    ASSERT_TRUE(out.isOpen());
    out.update(*world);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(out.device()), SDL_AUDIO_PLAYING);
    world->audio().setPaused(true);
    out.update(*world);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(out.device()), SDL_AUDIO_PAUSED);
    world->audio().setPaused(false);
    out.update(*world);
    EXPECT_EQ(SDL_GetAudioDeviceStatus(out.device()), SDL_AUDIO_PLAYING);
}

TEST(AudioOutput, WithoutADeviceSaysSoOnceAndPlaysSilently) {
    AudioDriver driver("no-such-driver");
    engine::LogCapture log;
    testing_support::TestWorld world;
    app::AudioOut out;
    EXPECT_FALSE(out.isOpen());
    out.update(*world);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("audio: no sound device"), std::string::npos) << log.lines()[0];
}

}  // namespace
