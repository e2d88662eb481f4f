#pragma once
// The game's race scene for the race tests, built by content/ as the game builds it, with a view of the
// objects and components the tests look at, read off the real scene's wiring. A test may override a
// tuning number (the slider's duration, the perfect-start coins, the winning position, the rivals'
// paces); it never rebuilds the wiring. The scene's own start control (the race director) is switched
// off, so that each test drives the start itself.
//
// buildRaceScene creates the objects (inside World::build or a scene part of the build list);
// makeRaceScene builds it at once. Everything is held by weak references: the candidate models that the
// setup does not choose read empty once the frame that destroyed them has ended.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/race_scene.hpp"
#include "engine/audio.hpp"
#include "engine/object.hpp"
#include "engine/physics.hpp"
#include "engine/ref.hpp"
#include "engine/settings_store.hpp"
#include "engine/ui.hpp"
#include "engine/world.hpp"
#include "game/ads/AdsManager.hpp"
#include "game/ads/ramcheck.hpp"
#include "game/menus/MultiTags.hpp"
#include "game/menus/Sound_Manager.hpp"
#include "game/race/FinalSprint.hpp"
#include "game/race/GameManager.hpp"
#include "game/race/LevelManager.hpp"
#include "game/race/RaceDirector.hpp"
#include "game/race/RivalPace.hpp"
#include "game/race/Sprint.hpp"
#include "game/race/StartRace.hpp"
#include "game/scene_names.hpp"
#include "packages/animal_controller/CameraInputMapper.hpp"
#include "packages/animal_controller/DelayedEventRaiser.hpp"
#include "packages/animal_controller/EnableDisableEvents.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
#include "packages/animator/Animator.hpp"
#include "packages/camera_rig/CameraBrain.hpp"
#include "packages/camera_rig/FreeLookCamera.hpp"
#include "packages/course/CoursePath.hpp"
#include "packages/joystick/Joystick.hpp"
#include "packages/minimap/Minimap.hpp"
#include "packages/orbit_camera/OrbitCamera.hpp"
#include "packages/race_positions/RacePositionDisplay.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"
#include "packages/tween/Tween.hpp"
#include "sdk/analytics.hpp"
#include "tests/support/ad_request_log.hpp"
#include "tests/support/test_world.hpp"

namespace race_testing {

using engine::Object;
using engine::Ref;

struct RaceSceneOptions {
    std::optional<float> sliderDuration = std::nullopt;  // StartRace::duration
    std::optional<int> perfectCoins = std::nullopt;      // GameManager::perfectCoins
    std::optional<int> winPosition = std::nullopt;       // every level's LevelWinPosition
    sdk::Analytics* analytics = nullptr;                 // GameManager::analytics
};

inline const std::vector<std::string> kRivalNames(game::names::kRivals.begin(), game::names::kRivals.end());

// One candidate player model (an entry of Player or Player_2).
struct PlayerModel {
    Ref<Object> model;    // root: locomotion and body; becomes Horse entry 0 when chosen
    Ref<Object> rotator;  // tagged "Rotator"; its local x is the sideways offset
    Ref<Object> racer;    // "Player": the racer object, with the collider that meets the zones
    Ref<Object> inner;    // first child of the racer's first child, hidden when the player finishes
    Ref<game::FinalSprint> watcher;
    Ref<Object> cameraTarget;
    Ref<Object> starter;  // carries the delayed event raiser that releases this model
    Ref<Object> sprintButton;
};

struct Rival {
    Ref<Object> horse;  // the racer object, named after the rival
    Ref<Object> starter;
    Ref<Object> marker;  // LevelManager's Antonio, Hugo, Brayden or Diego, hidden when it finishes
    Ref<game::FinalSprint> watcher;
    packages::HorseLocomotion* locomotion() const { return horse->getComponent<packages::HorseLocomotion>(); }
};

struct RaceScene {
    Ref<game::LevelManager> levelManager;
    Ref<game::StartRace> startRace;
    Ref<game::Sound_Manager> sound;

    std::vector<Ref<Object>> levels;  // course layouts; child 0 of each holds the start marks
    std::vector<PlayerModel> upper;   // Player: from level 5 on
    std::vector<PlayerModel> lower;   // Player_2: below level 5
    std::vector<Rival> rivals;

    std::vector<Ref<Object>> circles;
    Ref<engine::Text> countdown;
    Ref<engine::Slider> slider;
    Ref<engine::Button> raceButton;
    std::vector<Ref<Object>> verdicts;  // early, perfect, late
    Ref<Object> gates;
    std::vector<Ref<packages::Tween>> gateParts;
    Ref<Object> finishLine;
    Ref<packages::Joystick> joystick;  // on the movement joystick object
    Ref<Object> positionDisplay;
    Ref<Object> startingEffects;
    Ref<Object> gameplay;
    Ref<Object> statements;
    std::vector<Ref<engine::Text>> statementTexts;
    Ref<engine::Text> levelNo;

    Ref<packages::FreeLookCamera> freeLook;
    Ref<packages::Minimap> minimap;
    Ref<packages::CameraBrain> brain;
    Ref<packages::OrbitCamera> orbit;  // on the brain's object
    Ref<packages::CameraInputMapper> inputMapper;

    Ref<engine::AudioSource> music, effects, commentary;
    Ref<engine::Slider> musicSlider, soundSlider, commentarySlider;
    Ref<Object> btnMuteMusic, btnUnmuteMusic, btnMuteSound, btnUnmuteSound, offImage;
    Ref<engine::Text> onLabel, offLabel;

    // The finish and the result screens.
    Ref<game::GameManager> gameManager;
    Ref<Object> finalSprintText;                // the final-sprint banner
    std::vector<Ref<engine::Text>> positionNo;  // score-card rows
    std::vector<Ref<engine::Text>> playerName;
    std::vector<Ref<engine::Text>> times;  // Time1 .. Time5
    Ref<engine::Canvas> gamePlayUi, extraCanvas, scoreCard;
    Ref<Object> winText, winParticles, looseText;
    Ref<Object> winScreen, looseScreen, pauseScreen, loadingScreen;  // each shown by its canvas
    Ref<engine::Text> perfectStartCoins, totalEarningCoins, timeText, hintText;

    engine::AudioClip countClips[3];  // StartRace's countdown clips
    engine::AudioClip commentaryClip;

    // The player's horse as the setup chose it (Horse entry 0), and its parts.
    Object* playerHorse() const { return levelManager->Horse.at(0).get(); }
    packages::HorseLocomotion* playerLocomotion() const {
        Object* h = playerHorse();
        return h ? h->getComponent<packages::HorseLocomotion>() : nullptr;
    }
    packages::DelayedEventRaiser* starterOf(int k) const {  // AiHorse entry k
        Object* s = startRace->AiHorse.at(static_cast<size_t>(k)).get();
        return s ? s->getComponent<packages::DelayedEventRaiser>() : nullptr;
    }
    const Rival& rival(const std::string& name) const {
        for (const Rival& r : rivals)
            if (r.horse->name() == name) return r;
        throw std::out_of_range("no rival " + name);
    }
    // Whether a screen's canvas is enabled.
    static bool shown(const Ref<Object>& screen) { return screen->getComponent<engine::Canvas>()->enabled(); }
    // Every racing horse's locomotion: the player's first, then the rivals'.
    std::vector<packages::HorseLocomotion*> horses() const {
        std::vector<packages::HorseLocomotion*> all{playerLocomotion()};
        for (const Rival& r : rivals) all.push_back(r.horse->getComponent<packages::HorseLocomotion>());
        return all;
    }
};

namespace detail {

template <class T>
T* componentBelow(const Object& parent) {
    for (engine::Transform* c : parent.transform().children())
        if (T* t = c->object().getComponent<T>()) return t;
    return nullptr;
}
inline Object* childWhere(const Object& parent, const std::function<bool(const Object&)>& match) {
    for (engine::Transform* c : parent.transform().children())
        if (match(c->object())) return &c->object();
    return nullptr;
}

inline PlayerModel playerModel(Object& model, const Ref<Object>& starter, const Ref<Object>& sprintButton) {
    PlayerModel m;
    m.model = model;
    Object* rotator = childWhere(model, [](const Object& o) { return o.compareTag(game::tag::kRotator); });
    m.rotator = rotator;
    Object* racer = childWhere(*rotator, [](const Object& o) { return o.name() == game::names::kPlayer; });
    m.racer = racer;
    m.inner = racer->child(0)->child(0);
    m.watcher = componentBelow<game::FinalSprint>(*racer);
    m.cameraTarget =
        childWhere(*rotator, [](const Object& o) { return o.compareTag(game::tag::kCameraTarget); });
    m.starter = starter;
    m.sprintButton = sprintButton;
    return m;
}

}  // namespace detail

// Reads the view off a race scene whose objects are created, and applies the options.
inline RaceScene viewOf(engine::World& world, const RaceSceneOptions& options) {
    using namespace detail;
    RaceScene s;
    game::LevelManager& levels = *world.findObjectOfType<game::LevelManager>();
    game::StartRace& start = *world.findObjectOfType<game::StartRace>();
    game::GameManager& game = *world.findObjectOfType<game::GameManager>();
    game::Sound_Manager& sound = *world.findObjectOfType<game::Sound_Manager>();
    world.findObjectOfType<game::RaceDirector>()->setEnabled(false);  // the test drives the start
    if (options.sliderDuration) start.duration = *options.sliderDuration;
    if (options.perfectCoins) game.perfectCoins = *options.perfectCoins;
    if (options.winPosition)
        levels.LevelWinPosition.assign(levels.LevelWinPosition.size(), *options.winPosition);
    s.levelManager = &levels;
    s.startRace = &start;
    s.gameManager = &game;
    s.sound = &sound;

    s.levels = levels.Level;
    for (size_t h = 0; h < levels.Player.size(); ++h)
        s.upper.push_back(playerModel(*levels.Player[h], start.PlayersAi[h], levels.PlayerSprintBtns[h]));
    for (size_t h = 0; h < levels.Player_2.size(); ++h)
        s.lower.push_back(
            playerModel(*levels.Player_2[h], start.PlayersAi_2[h], levels.PlayerSprintBtns_2[h]));
    const Ref<Object>* markers[] = {&levels.Antonio, &levels.Hugo, &levels.Brayden, &levels.Diego};
    for (size_t r = 0; r + 1 < levels.Horse.size(); ++r) {
        Object& horse = *levels.Horse[r + 1];
        s.rivals.push_back(
            {horse, start.AiHorse[r + 1], *markers[r], componentBelow<game::FinalSprint>(horse)});
    }

    s.circles = start.Circle;
    s.countdown = start.countdown_Text;
    s.slider = start.slider;
    s.raceButton = start.Race_Button->getComponent<engine::Button>();
    s.verdicts = start.Perfection_Text;
    s.gates = start.Gates;
    for (const auto& part : start.Race_Gates) s.gateParts.push_back(part->getComponent<packages::Tween>());
    s.finishLine = start.finishLine;
    s.joystick = start.movement_Joystick->getComponent<packages::Joystick>();
    s.positionDisplay = start.currPositionText;
    s.startingEffects = start.StartingEffects;
    s.gameplay = start.Gameplay;
    s.statements = levels.StatementsGroup;
    s.statementTexts = levels.Level_Statement;
    s.levelNo = levels.LevelNo_Text;
    for (size_t n = 0; n < 3; ++n) s.countClips[n] = start.Count_Down.at(n);
    s.commentaryClip = start.Commantry;

    s.freeLook = start.CMTarget;
    s.minimap = start.UGUIMap;
    s.brain = game.CMBrain;
    s.orbit = game.CMBrain->object().getComponent<packages::OrbitCamera>();
    s.inputMapper = world.findObjectOfType<packages::CameraInputMapper>();

    s.music = sound.Music;
    s.effects = sound.Sound.at(0);
    s.commentary = sound.Commentary;
    s.musicSlider = sound.Music_Slider;
    s.soundSlider = sound.Sound_Slider;
    s.commentarySlider = sound.Commentary_Slider;
    s.btnMuteMusic = sound.BtnMute_Music;
    s.btnUnmuteMusic = sound.BtnUnmute_Music;
    s.btnMuteSound = sound.BtnMute_Sound;
    s.btnUnmuteSound = sound.BtnUnmute_Sound;
    s.onLabel = sound.ON;
    s.offLabel = sound.OFF;
    s.offImage = sound.OFF_image;

    s.finalSprintText = s.rivals.at(0).watcher->Final_Sprint_Text;
    s.positionNo = levels.positionNo;
    s.playerName = levels.playerName;
    s.times = {game.Time1, game.Time2, game.Time3, game.Time4, game.Time5};
    s.gamePlayUi = game.GamePlayUi;
    s.extraCanvas = game.Extra_Canvas;
    s.scoreCard = game.ScoreCard_Canvas;
    s.winText = game.WinText;
    s.winParticles = game.Win_Particles;
    s.looseText = game.LooseText;
    s.winScreen = game.GameWin_Canvas;
    s.looseScreen = game.GameLoose_Canvas;
    s.pauseScreen = game.GamePause_Canvas;
    s.loadingScreen = game.loadind_Canvas;
    s.perfectStartCoins = game.PerfectStartCoins_Text;
    s.totalEarningCoins = game.TotalEarningCoins_Text;
    s.timeText = game.Time_Text;
    s.hintText = game.Hint_Text;
    return s;
}

// Runs a function at its creation step: the last object of a scene, it sees every other one created.
class AtCreation : public engine::Component {
public:
    std::function<void()> run;
    void awake() override { run(); }
};

// Builds the game's race scene; call inside World::build or a build-list part. `into` is filled when the
// scene is created, before any component's first frame.
inline void buildRaceScene(engine::World& world, RaceScene& into, const RaceSceneOptions& options = {}) {
    content::buildRaceScene(world, options.analytics);
    world.createObject("Test view").addComponent<AtCreation>().run = [&world, &into, options] {
        into = viewOf(world, options);
    };
}

// Builds the race scene at once, as a loaded scene would be.
inline RaceScene makeRaceScene(engine::World& world, const RaceSceneOptions& options = {}) {
    RaceScene scene;
    world.build([&](engine::World& w) { buildRaceScene(w, scene, options); });
    return scene;
}

// The race scene at build index 2 of the build list, behind empty placeholders for the consent scene (0)
// and the menu (1), loaded now. `scene` is refilled every time the race scene loads again.
inline void useRaceBuildList(engine::World& world, RaceScene& scene, const RaceSceneOptions& options = {}) {
    world.setBuildList({{"Consent", {}}, {"Menu", {}}, {"Race", {[&scene, options](engine::World& w) {
                                                            buildRaceScene(w, scene, options);
                                                        }}}});
    world.loadSceneNow(2);
}

// A device of `mb` MB with its gate and the ad orchestrator, as the first scene leaves them: the gate's
// flags are class-wide and the orchestrator is kept across scene loads.
inline game::AdsManager& openAdGate(engine::World& world, int mb = 4096) {
    world.app().setDeviceMemoryMB(mb);
    game::AdsManager* ads = nullptr;
    world.build([&](engine::World& w) {
        w.createObject("Gate").addComponent<game::ramcheck>();
        ads =
            &testing_support::recordAdRequests(w.createObject("AdsManager").addComponent<game::AdsManager>());
    });
    return *ads;
}
// Back to the program-start flags, so that one test's gate does not open the next test's ads.
inline void closeAdGate() {
    game::ramcheck::ishowads = false;
    game::ramcheck::ishowadsvideo = false;
}

// Sets a horse's pace: its speed, and half again while it sprints.
inline void setPace(packages::HorseLocomotion& horse, float speed) {
    horse.speed = speed;
    horse.sprintSpeed = speed * 1.5f;
}

// The choice the menu hands over: mode, level in that mode and store horse.
inline void chooseRace(engine::World& world, int mode, int level, int horse) {
    world.settings().setInt("CurrentMode", mode);
    world.settings().setInt("CurrentLevel" + std::to_string(mode), level);
    world.settings().setInt("StoreObject_Selected", horse);
}

// Runs the countdown to the slider: the start button is shown and the slider fills from here.
inline void runCountdown(testing_support::TestWorld& w, RaceScene& scene) {
    scene.startRace->OpenGates();
    w.seconds(3.05);
}

// The player's tap with the slider standing at v.
inline void tapAt(RaceScene& scene, float v) {
    scene.slider->setValue(v);
    scene.raceButton->press();
}

// From a freshly built scene to the release: the first frame, the countdown, and the tap at v.
inline void releaseWithTap(testing_support::TestWorld& w, RaceScene& scene, float v = 0.7f) {
    w.frames(1);
    runCountdown(w, scene);
    tapAt(scene, v);
}

// Steps frames until done() holds, for at most maxSeconds of game time; returns whether it held.
template <class Done>
bool stepUntil(testing_support::TestWorld& w, Done done, double maxSeconds = 180.0) {
    const double end = w->time() + maxSeconds;
    while (!done()) {
        if (w->time() >= end) return false;
        w.frames(1);
    }
    return true;
}

// How many racers have crossed the finish.
inline size_t finishedCount(const RaceScene& scene) {
    return scene.levelManager->playerPoswithnames.size();
}

// The rivals' paces in units per second, in the order Antonio, Hugo, Brayden, Diego, for every level:
// the scene's rival pace gives them at the start, and they hold at once for a scene already started.
inline void setRivalPaces(const RaceScene& scene, float antonio, float hugo, float brayden, float diego) {
    if (auto* pace = scene.levelManager->world().findObjectOfType<game::RivalPace>()) {
        for (auto& speeds : pace->speedsByLevel) speeds = {antonio, hugo, brayden, diego};
        pace->sprintFactor = 1.5f;
    }
    setPace(*scene.rival("Antonio").locomotion(), antonio);
    setPace(*scene.rival("Hugo").locomotion(), hugo);
    setPace(*scene.rival("Brayden").locomotion(), brayden);
    setPace(*scene.rival("Diego").locomotion(), diego);
}

// A test whose device gate starts and ends closed.
struct RaceTest : ::testing::Test {
    testing_support::TestWorld w;
    void SetUp() override { closeAdGate(); }
    void TearDown() override { closeAdGate(); }
};

}  // namespace race_testing
