// What the window plays: each playing source's clip at its volume, nothing while the world's audio is
// paused; each running horse's hooves; the clips the build carries; and the SDL output, which plays where
// there is a device and stays quiet where not.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/sound/clip_book.hpp"
#include "app/sound/mixer.hpp"
#include "app/window/audio_out.hpp"
#include "content/sound_clips.hpp"
#include "engine/log.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
#include "packages/camera_rig/CameraBrain.hpp"
#include "packages/course/CoursePath.hpp"
#include "tests/support/platform.hpp"
#include "tests/support/test_world.hpp"

namespace {

namespace clips = content::clips;
constexpr int kRate = 22050;
constexpr size_t kPerFrame = kRate / 60;  // samples a 1/60 s frame (a little less: 367.5)

// A world with a music loop and the go, played as the window does: a frame, then its sound.
struct Sound : ::testing::Test {
    testing_support::TestWorld world;
    app::Mixer mixer{kRate};
    engine::AudioSource* music = nullptr;
    engine::AudioSource* go = nullptr;

    void SetUp() override {
        world->build([&](engine::World& w) {
            music = &w.createObject("Music").addComponent<engine::AudioSource>();
            music->clip = clips::kMenuMusic.clip();
            music->loop = true;
            go = &w.createObject("Go").addComponent<engine::AudioSource>();
            go->clip = clips::kGo.clip();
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

TEST_F(Sound, AClipCarriesOnFromFrameToFrameAndStartsOverWithItsSource) {
    go->play();
    const auto framed = frames(12);

    // The same clip mixed in one go in a world of its own: frame by frame left no seam.
    testing_support::TestWorld other;
    engine::AudioSource* alone = nullptr;
    other->build([&](engine::World& w) {
        alone = &w.createObject("Go").addComponent<engine::AudioSource>();
        alone->clip = go->clip;
    });
    app::Mixer once{kRate};
    alone->play();
    other.frames(1);
    std::vector<float> whole(framed.size());
    once.mix(*other, whole);
    EXPECT_EQ(framed, whole);

    frames(6);   // 0.3 s into the clip
    go->play();  // starts over: the clip goes back with it
    EXPECT_EQ(frames(12), framed);
    // Once the clip has ended its source stops, and a new play starts it afresh.
    frames(60);
    EXPECT_FALSE(go->isPlaying());
    go->play();
    EXPECT_EQ(frames(12), framed);
}

TEST_F(Sound, EachSourcePlaysItsOwnClip) {
    go->play();
    const auto alone = frames(6);
    go->stop();
    music->play();
    go->play();
    const auto both = frames(6);
    EXPECT_NE(both, alone);
    EXPECT_LE(peak(both), 1.0f);
}

// A horse's gallop, heard from the camera: each hoof as the drawn horse puts it down, nothing while it
// stands, and softer the farther it runs from the camera.
struct Gallop : ::testing::Test {
    testing_support::TestWorld world;
    packages::HorseLocomotion* horse = nullptr;
    engine::Object* camera = nullptr;

    void SetUp() override {
        world->build([&](engine::World& w) {
            w.createObject("course").addComponent<packages::CoursePath>().waypoints = {{0, 0, 0},
                                                                                       {0, 0, 500}};
            horse = &w.createObject("horse").addComponent<packages::HorseLocomotion>();
            horse->speed = 5.0f;  // a stride a second: the two hooves of a pair do not overlap
            w.createObject(clips::kGallopSource).addComponent<engine::AudioSource>().clip =
                clips::kHoof.clip();
            camera = &w.createObject("camera");
            camera->addComponent<packages::CameraBrain>();
        });
    }
    // What `seconds` of frames sound like, each frame's share of samples as the headless runner mixes.
    std::vector<float> heard(app::Mixer& mixer, double seconds) {
        std::vector<float> all;
        double owed = 0;
        for (double t = 0; t < seconds - 1e-9; t += testing_support::kFrame) {
            world.frames(1);
            owed += testing_support::kFrame * kRate;
            std::vector<float> out(static_cast<size_t>(owed));
            owed -= static_cast<double>(out.size());
            mixer.mix(*world, out);
            all.insert(all.end(), out.begin(), out.end());
        }
        return all;
    }
    static float rms(const std::vector<float>& s) {
        double sum = 0;
        for (float v : s) sum += v * v;
        return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
    }
    // The seconds at which a strike begins: sound after a stretch of silence.
    static std::vector<double> onsets(const std::vector<float>& s) {
        std::vector<double> at;
        size_t quiet = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] != 0.0f && quiet >= 32) at.push_back(static_cast<double>(i) / kRate);
            quiet = s[i] == 0.0f ? quiet + 1 : 0;
        }
        return at;
    }
};

TEST_F(Gallop, EachHoofStrikesAsTheDrawnHorsePutsItDown) {
    app::Mixer mixer{kRate};
    EXPECT_TRUE(onsets(heard(mixer, 1)).empty()) << "a standing horse is not heard";
    horse->startRunning();
    const std::vector<double> got = onsets(heard(mixer, 3));
    // From its mark at a stride a second, the drawn hind legs come down 0.13 and 0.25 s into each
    // stride and the front ones 0.63 and 0.75 s (each as its swing reaches furthest forward).
    std::vector<double> want;
    for (int stride = 0; stride < 3; ++stride)
        for (const double at : {0.13, 0.25, 0.63, 0.75}) want.push_back(stride + at);
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 0.03) << i;
}

TEST_F(Gallop, AHorseFarFromTheCameraIsHeardSofter) {
    app::Mixer mixer{kRate};
    horse->startRunning();
    camera->transform().setPosition({3, 0, 5});  // beside the horse's first 10 units
    const float near = rms(heard(mixer, 2));
    camera->transform().setPosition({40, 0, 15});  // across the field from its next 10
    std::vector<float> after = heard(mixer, 2);
    after.erase(after.begin(), after.begin() + kRate / 5);  // strikes begun beside the camera ring on
    const float far = rms(after);
    EXPECT_GT(far, 0.0f);
    EXPECT_GT(near, 4 * far);
}

// Every clip the scenes name is one the build carries, as long as the scenes say (a source stops when
// its clip's length has passed), and sounds; the files stay small enough for the phone's page.
TEST(Clips, EveryNamedClipIsCarriedWithItsLengthAndSounds) {
    app::ClipBook& book = app::ClipBook::game();
    const std::vector<std::string> carried = book.names();
    for (const clips::Clip& c : clips::kAll) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(std::find(carried.begin(), carried.end(), c.name), carried.end());
        const app::Pcm* pcm = book.find(c.name);
        ASSERT_NE(pcm, nullptr);
        EXPECT_EQ(pcm->sampleRate, kRate);
        EXPECT_NEAR(pcm->seconds(), c.seconds, 0.001);
        float p = 0;
        for (float v : pcm->samples) p = std::max(p, std::abs(v));
        EXPECT_GT(p, 0.1f);
    }
    uintmax_t bytes = 0;
    for (const auto& f :
         std::filesystem::directory_iterator(std::string(HORSERACE_JOURNEYS) + "/../../../sounds"))
        if (f.path().extension() == ".ogg") bytes += f.file_size();
    std::printf("the clips: %zu files, %ju bytes\n", carried.size(), bytes);
    EXPECT_LE(bytes, 300u * 1024u);
    // The three counts are three clips of their own.
    EXPECT_NE(book.find(clips::kCount[0].name)->samples, book.find(clips::kCount[1].name)->samples);
    EXPECT_NE(book.find(clips::kCount[1].name)->samples, book.find(clips::kCount[2].name)->samples);
}

TEST(Clips, ANameNoClipHasPlaysSilentlyAndSaysSoOnce) {
    engine::LogCapture log;
    app::ClipBook book;
    EXPECT_EQ(book.find("no such clip"), nullptr);
    EXPECT_EQ(book.find("no such clip"), nullptr);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("no clip named \"no such clip\""), std::string::npos);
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
