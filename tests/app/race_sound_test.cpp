// What a race sounds like, mixed offline from the real race scene's frames: the hooves of every start,
// the effects switch reaching every effect, the countdown's clips and the go, the caller, music
// following its slider, silence while paused, and which clip played when in one seeded race.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless/headless.hpp"
#include "app/sound/mixer.hpp"
#include "app/sound/wav_file.hpp"
#include "content/sound_clips.hpp"
#include "game/menus/ShopManager.hpp"
#include "game/menus/Sound_Manager.hpp"
#include "game/race/GameManager.hpp"
#include "game/race/RaceSounds.hpp"
#include "game/race/StartRace.hpp"
#include "game/scene_names.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"
#include "tests/app/run_game.hpp"
#include "tests/support/game_scenes.hpp"
#include "tests/support/platform.hpp"
#include "tests/support/temp_dir.hpp"

namespace {

constexpr int kRate = 22050;
constexpr int kRaceScene = 2, kMenuScene = 1;
constexpr double kFrame = 1.0 / 60;

struct Settings {
    int music = 1, sound = 1;  // the switches
    float commentary = 1, musicSlider = 1, soundSlider = 1;
};

// The real scene, each frame followed by its sound, as --audio-out mixes it.
struct Heard {
    testing_support::GameScenes game;
    app::Mixer mixer{kRate};
    std::vector<float> samples;
    double owed = 0;

    Heard(int scene, const Settings& s, uint32_t seed = 1) : game(seed) {
        game.chooseRace(0, 0, 0);
        engine::SettingsStore& store = game.w->settings();
        store.setInt("Music_Button", s.music);
        store.setInt("Sound_Button", s.sound);
        store.setFloat("Commentary", s.commentary);
        store.setFloat("Commentary_Slider", s.commentary);
        store.setFloat("Music_Slider", s.musicSlider);
        store.setFloat("Sound_Slider", s.soundSlider);
        game.load(scene);
    }
    engine::World& world() { return *game.w; }
    void frame() {
        game.w.frames(1);
        owed += world().unscaledDeltaTime() * kRate;
        std::vector<float> out(static_cast<size_t>(std::floor(owed)));
        owed -= static_cast<double>(out.size());
        mixer.mix(world(), out);
        samples.insert(samples.end(), out.begin(), out.end());
    }
    void seconds(double s) {
        for (double t = 0; t < s; t += kFrame) frame();
    }
    // Until the slider shows (the circles and the countdown have run).
    void toTheSlider() {
        for (int i = 0; i < 60 * 12 && !game.shown("Race_Button"); ++i) frame();
        ASSERT_TRUE(game.shown("Race_Button"));
    }
    double now() const { return static_cast<double>(samples.size()) / kRate; }
    float peak(double from, double to) const {
        float p = 0;
        const auto a = static_cast<size_t>(from * kRate),
                   b = std::min(samples.size(), static_cast<size_t>(to * kRate));
        for (size_t i = a; i < b; ++i) p = std::max(p, std::abs(samples[i]));
        return p;
    }
    float rms(double from, double to) const {
        double sum = 0;
        const auto a = static_cast<size_t>(from * kRate),
                   b = std::min(samples.size(), static_cast<size_t>(to * kRate));
        for (size_t i = a; i < b; ++i) sum += samples[i] * samples[i];
        return b > a ? static_cast<float>(std::sqrt(sum / static_cast<double>(b - a))) : 0.0f;
    }
    engine::AudioSource& source(const std::string& name) { return game.component<engine::AudioSource>(name); }
};

// Music and commentary off: what is left are the effects.
constexpr Settings kEffectsOnly{.music = 0, .sound = 1, .commentary = 0};

TEST(RaceSound, TheHoovesGallopWithinASecondOfEitherStart) {
    for (const bool tap : {true, false}) {
        SCOPED_TRACE(tap ? "a tap" : "the full slider");
        Heard race(kRaceScene, kEffectsOnly);
        race.toTheSlider();
        race.source("Go").mute = true;  // the go would be heard at the release whatever the hooves do
        race.source("Click").mute = true;
        const double before = race.now();
        EXPECT_EQ(race.peak(before - 2, before), 0.0f) << "nothing gallops at the gates";
        if (tap) {
            game::StartRace::instance->start_Manually();
        } else {
            while (!game::StartRace::instance->startTimer) race.frame();
            race.source("Gameplay").mute = true;  // the crowd comes in with the automatic start
        }
        const double released = race.now();
        race.seconds(1.6);
        EXPECT_GT(race.peak(released, released + 1.6), 0.02f);
        EXPECT_GT(race.rms(released + 1.2, released + 1.6), 0.003f) << "the field gallops on";
    }
}

TEST(RaceSound, TheSoundSwitchSilencesEveryEffect) {
    for (const bool tap : {true, false}) {
        SCOPED_TRACE(tap ? "a tap" : "the full slider");
        Heard race(kRaceScene, {.music = 0, .sound = 0, .commentary = 0});
        race.toTheSlider();
        if (tap) game::StartRace::instance->start_Manually();
        race.game.press("Pause");  // a button's click is an effect too
        race.game.press("Resume");
        race.seconds(8);
        EXPECT_EQ(race.peak(0, race.now()), 0.0f);
    }
}

TEST(RaceSound, TheCountdownPlaysThreeClipsOnTheCommentaryAndTheGoOnAnEffect) {
    Heard race(kRaceScene, {});
    std::vector<std::string> counts;
    engine::AudioSource& commentary = race.source("Commentary");
    for (int i = 0; i < 60 * 12 && !game::StartRace::instance->startTimer; ++i) {
        race.frame();
        if (commentary.isPlaying() && (counts.empty() || counts.back() != commentary.clip.name))
            counts.push_back(commentary.clip.name);
        if (race.game.shown("Race_Button") && race.now() > 0 && game::StartRace::instance->slider &&
            game::StartRace::instance->slider->value() > 0.7f)
            game::StartRace::instance->start_Manually();
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"count-3", "count-2", "count-1"}));
    race.frame();
    EXPECT_TRUE(race.source("Go").isPlaying());
    EXPECT_EQ(commentary.clip.name, content::clips::kCommentaryBed.name);
    const auto& effects = game::Sound_Manager::instance->Sound;
    EXPECT_NE(std::find(effects.begin(), effects.end(), &race.source("Go")), effects.end());
    EXPECT_NE(std::find(effects.begin(), effects.end(), &race.source("Hooves")), effects.end());
    EXPECT_NE(std::find(effects.begin(), effects.end(), &race.source("Gameplay")), effects.end());
}

// In the menus every button clicks, the wallet rings its coins as the balance changes, and a level
// whose stars are won shows them with a star's sound; none of it with the effects switched off.
TEST(RaceSound, TheMenusClickRingCoinsAndShowStarsWhereEffectsAreOn) {
    for (const int effects : {1, 0}) {
        SCOPED_TRACE(effects ? "effects on" : "effects off");
        Heard menu(kMenuScene, {.music = 0, .sound = effects, .commentary = 0});
        menu.game.w->settings().setInt("WinCondition0", 1);  // level 1 of mode 1 won once
        menu.seconds(0.5);
        ASSERT_EQ(menu.peak(0, menu.now()), 0.0f);
        auto heard = [&](const std::string& what, const std::function<void()>& act) {
            const double before = menu.now();
            act();
            menu.seconds(0.3);
            const float p = menu.peak(before, menu.now());
            if (effects)
                EXPECT_GT(p, 0.05f) << what;
            else
                EXPECT_EQ(p, 0.0f) << what;
        };
        heard("Click", [&] { ASSERT_TRUE(menu.game.press(game::names::kPopUpOk)); });
        menu.source("Click").mute = true;  // from here on each case hears only its own sound
        heard("Coins Sound", [&] { menu.game.component<game::ShopManager>("ShopManager").Add_Coins(100); });
        menu.game.press(game::names::kPlay);
        menu.game.press(game::names::modeButton(1));
        menu.game.press(game::names::kSelectModeButton);
        menu.seconds(0.5);
        heard("Star Sound", [&] { ASSERT_TRUE(menu.game.press(game::names::levelButton(1))); });
    }
}

// The caller names a new leader within a second when it is free (no call in the 4 s before), and calls
// never come closer than 4 s.
TEST(RaceSound, TheCallerNamesANewLeaderWithinASecondAndNeverTwoAtOnce) {
    // The calls' 4 s apart would keep most lead changes of a race waiting (the golden race below keeps
    // to it); here the caller may speak as soon as it is done, so that every lead change is a case.
    int checked = 0;
    for (const float gap : {0.0f, 4.0f}) {
        SCOPED_TRACE("calls at least " + std::to_string(gap) + " s apart");
        Heard race(kRaceScene, {.music = 0, .sound = 0, .commentary = 1});
        race.game.component<game::RaceSounds>("Caller").callGap = gap;
        race.toTheSlider();
        game::StartRace::instance->start_Manually();
        engine::AudioSource& voice = race.source("Caller Voice");
        auto leader = [&] {
            for (const auto* t : race.world().findObjectsOfType<packages::RacePositionTracker>())
                if (t->currentPosition() == 0) return t->object().name();
            return std::string();
        };
        struct Event {
            double at;
            std::string what;
        };
        std::vector<Event> changes, calls;  // lead changes (the racer), calls started (their first clip)
        std::string led = leader(), playing;
        while (!race.world().audio().paused() && race.world().time() < 120) {
            race.frame();
            const double t = race.world().time();
            if (const std::string now = leader(); now != led) changes.push_back({t, led = now});
            const std::string clip = voice.isPlaying() ? voice.clip.name : "";
            const bool opens =
                clip.rfind("name-", 0) == 0 || clip == "call-off" || clip == "call-final-stretch";
            if (clip != playing && opens) calls.push_back({t, clip});
            playing = clip;
        }
        for (size_t i = 0; i < changes.size(); ++i) {
            const Event& c = changes[i];
            const bool holds = i + 1 == changes.size() || changes[i + 1].at - c.at > 1.0;
            const bool free = std::none_of(calls.begin(), calls.end(), [&](const Event& e) {
                return e.at < c.at && e.at > c.at - 1.6 - gap;  // a call (up to 1.6 s long) and its gap
            });
            if (!holds || !free) continue;
            std::string name = c.what == "Player" ? "you" : c.what;
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char ch) { return std::tolower(ch); });
            const bool called = std::any_of(calls.begin(), calls.end(), [&](const Event& e) {
                return e.at >= c.at && e.at <= c.at + 1.0 && e.what == "name-" + name;
            });
            EXPECT_TRUE(called) << c.what << " took the lead at " << c.at << " s";
            ++checked;
        }
        for (size_t i = 1; i < calls.size(); ++i) EXPECT_GE(calls[i].at - calls[i - 1].at, gap - 1e-6);
    }
    EXPECT_GT(checked, 0) << "no lead change came while the caller was free";
}

TEST(RaceSound, TheCallerIsQuietWithTheCommentaryAtZero) {
    Heard race(kRaceScene, {.music = 0, .sound = 0, .commentary = 0});
    race.toTheSlider();
    game::StartRace::instance->start_Manually();
    race.seconds(15);
    EXPECT_FALSE(race.game.log.contains("caller:"));
    EXPECT_EQ(race.peak(0, race.now()), 0.0f);
}

// The menu's music at its slider's level, and the hooves at the effects slider's.
TEST(RaceSound, MusicAndEffectsFollowTheirSliders) {
    std::map<float, float> music, hooves;
    for (const float slider : {1.0f, 0.4f}) {
        Heard menu(kMenuScene, {.music = 1, .sound = 0, .commentary = 0, .musicSlider = slider});
        menu.seconds(3);
        music[slider] = menu.rms(0.5, 3);

        Heard race(kRaceScene, {.music = 0, .sound = 1, .commentary = 0, .soundSlider = slider});
        race.toTheSlider();
        race.source("Go").mute = true;
        game::StartRace::instance->start_Manually();
        const double released = race.now();
        race.seconds(3);
        hooves[slider] = race.rms(released + 1, released + 3);
    }
    for (auto* level : {&music, &hooves}) {
        ASSERT_GT((*level)[1.0f], 0.003f);
        EXPECT_NEAR((*level)[0.4f] / (*level)[1.0f], 0.4f, 0.01f);
    }
}

TEST(RaceSound, NothingIsHeardWhilePaused) {
    Heard race(kRaceScene, {});
    race.toTheSlider();
    game::StartRace::instance->start_Manually();
    race.seconds(3);
    ASSERT_GT(race.peak(race.now() - 1, race.now()), 0.02f);
    race.game.press("Pause");
    const double paused = race.now() + kFrame;
    race.seconds(2);
    EXPECT_EQ(race.peak(paused, race.now()), 0.0f);
    race.game.press("Resume");
    const double resumed = race.now();
    race.seconds(1);
    EXPECT_GT(race.peak(resumed, race.now()), 0.02f);
}

// Which clip each source started when, through one seeded race with a tap from the start to the
// player's crossing, against tests/app/golden/race_sounds.txt (HORSERACE_UPDATE_GOLDEN=1 writes it).
TEST(RaceSound, OneSeededRaceStartsTheSameClipsAtTheSameTimes) {
    Heard race(kRaceScene, {});
    std::map<const engine::AudioSource*, std::pair<std::string, float>> last;
    std::ostringstream got;
    bool tapped = false;
    while (!race.world().audio().paused() && race.world().time() < 120) {
        race.frame();
        if (!tapped && race.game.shown("Race_Button")) {
            game::StartRace::instance->start_Manually();
            tapped = true;
        }
        for (const auto* s : race.world().findObjectsOfType<engine::AudioSource>()) {
            auto& [clip, position] = last[s];
            const bool started = s->isPlaying() && (clip != s->clip.name || s->playbackTime() < position);
            if (started)
                got << std::fixed << std::setprecision(2) << race.world().time() << ' ' << s->object().name()
                    << ' ' << s->clip.name << '\n';
            clip = s->isPlaying() ? s->clip.name : "";
            position = s->playbackTime();
        }
    }
    const std::string file = std::string(HORSERACE_JOURNEYS) + "/../golden/race_sounds.txt";
    if (std::getenv("HORSERACE_UPDATE_GOLDEN")) std::ofstream(file) << got.str();
    std::ifstream in(file);
    const std::string want{std::istreambuf_iterator<char>(in), {}};
    EXPECT_EQ(got.str(), want);
}

}  // namespace

namespace {

// --audio-out: a headless run's sound as a WAV file in game time.
TEST(AudioOut, AHeadlessRunWritesItsSoundAsWavInGameTime) {
    testing_support::TempDir dir;
    app::Options options = app_testing::headlessFor(dir.path(), 3);
    options.audioOut = (dir.path() / "run.wav").string();
    ASSERT_EQ(app::runHeadless(options), 0);
    const app::WavSound wav = app::readWav(options.audioOut);
    ASSERT_EQ(wav.error, "");
    EXPECT_EQ(wav.sampleRate, kRate);
    EXPECT_NEAR(static_cast<double>(wav.samples.size()) / kRate, 3.0, 2 * kFrame);
}

// A sound file that cannot be written stops the run before any frame, saying which option was at fault.
TEST(AudioOut, AFileThatCannotBeWrittenStopsTheRunAndSaysSo) {
    SKIP_WITHOUT_OS("capture standard error");
    testing_support::TempDir dir;
    app::Options options = app_testing::headlessFor(dir.path(), 3);
    options.audioOut = (dir.path() / "no-such-folder" / "run.wav").string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(app::runHeadless(options), 2);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("--audio-out"), std::string::npos);
}

}  // namespace
