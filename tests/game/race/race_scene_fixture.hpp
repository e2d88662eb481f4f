#pragma once
// A minimal race scene for tests, wired as the game's race scene is: an orbit camera and the camera
// input mapper, one straight course layout per level with five start marks, four rivals, two tiers of
// player models (one per store horse, each with its starter, rotator, camera target and racer object
// "Player", and its sprint button), the start circles, countdown, slider, start button and verdicts, the
// gates, the finish line, the joystick, the sound settings with the commentary source, and the race's
// LevelManager and StartRace.
//
// buildRaceScene creates the objects (inside World::build or a scene part of the build list);
// makeRaceScene builds it at once. Everything is held by weak references: the candidate models that the
// setup does not choose read empty once the frame that destroyed them has ended.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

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
#include "game/race/Sprint.hpp"
#include "game/race/StartRace.hpp"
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
#include "tests/support/test_world.hpp"

namespace race_testing {

using engine::Object;
using engine::Ref;

struct RaceSceneOptions {
    int storeHorses = 4;
    int levels = 10;
    float sliderDuration = 2.0f;  // StartRace::duration
    float courseLength = 400.0f;
    // Along the course, in units from its start: the rivals' sprint zone, the final stretch, the finish.
    float sprintFrom = 0.4f, sprintTo = 0.6f;  // shares of the course length
    float finalStretchAt = 0.7f;               // share of the course length
    float finishBeforeEnd = 3.0f;              // the finish volume's centre, this far before the end
    int perfectCoins = 300;
    int winPosition = 3;                  // every level's LevelWinPosition
    sdk::Analytics* analytics = nullptr;  // GameManager::analytics
};

inline const std::vector<std::string> kRivalNames{"Antonio", "Hugo", "Brayden", "Diego"};
inline constexpr float kLayoutSpacing = 1000.0f;  // layout k lies at x = k * spacing
inline constexpr float kMarkSpacing = 2.0f;       // start marks across the course, 2 units apart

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

    engine::AudioClip countClips[3]{{"count 3", 1.0f}, {"count 2", 1.0f}, {"count 1", 1.0f}};
    engine::AudioClip commentaryClip{"race commentary", 30.0f};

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

inline Object& uiObject(engine::World& world, const std::string& name, Object& parent, bool active = true) {
    Object& o = world.createObject(name, &parent);
    o.setActive(active);
    return o;
}

inline void addHorseBody(Object& horse, Object& collider, float speed) {
    horse.addComponent<engine::Body>();
    collider.addComponent<engine::BoxCollider>().size = {1.0f, 2.0f, 2.5f};
    auto& locomotion = horse.addComponent<packages::HorseLocomotion>();
    locomotion.speed = speed;
    locomotion.sprintSpeed = speed * 1.5f;
}

inline Ref<Object> addStarter(engine::World& world, Object& horse) {
    Object& starter = world.createObject("Starter", &horse);
    auto& raiser = starter.addComponent<packages::DelayedEventRaiser>();
    raiser.setEnabled(false);  // armed by the release
    raiser.onRaise.addListener(*horse.getComponent<packages::HorseLocomotion>(),
                               &packages::HorseLocomotion::startRunning);
    return starter;
}

// The final-stretch watcher directly below a racer object, with its own small collider.
inline Ref<game::FinalSprint> addWatcher(engine::World& world, Object& racer) {
    Object& o = world.createObject("FinalSprintWatcher", &racer);
    o.addComponent<engine::BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    return &o.addComponent<game::FinalSprint>();
}

// A trigger volume across the course, tagged, centred `along` units from the layout's origin.
inline Object& courseVolume(engine::World& world, Object& layout, const std::string& name,
                            const std::string& tag, float along, float depth) {
    Object& v = world.createObject(name, &layout);
    v.setTag(tag);
    v.transform().setLocalPosition({0.0f, 0.0f, along});
    auto& box = v.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = {40.0f, 4.0f, depth};
    return v;
}

inline PlayerModel playerModel(engine::World& world, const std::string& name, Object& hud) {
    PlayerModel m;
    Object& model = world.createObject(name);
    model.setActive(false);  // every candidate is inactive; the setup activates the chosen one
    Object& rotator = world.createObject("Rotator", &model);
    rotator.setTag("Rotator");
    Object& racer = world.createObject("Player", &rotator);
    Object& body = world.createObject("Body", &racer);
    Object& inner = world.createObject("Dust", &body);
    Object& target = world.createObject("CameraTarget", &rotator);
    target.setTag("CameraTarget");
    target.transform().setLocalPosition({0.0f, 1.5f, 0.0f});
    addHorseBody(model, racer, 12.0f);
    m.model = model;
    m.rotator = rotator;
    m.racer = racer;
    m.inner = inner;
    m.watcher = addWatcher(world, racer);
    racer.addComponent<packages::RacePositionTracker>().isPlayer = true;
    m.cameraTarget = target;
    m.starter = addStarter(world, model);

    Object& button = world.createObject("Sprint " + name, &hud);
    auto& press = button.addComponent<engine::Button>();
    Ref<packages::HorseLocomotion> locomotion = model.getComponent<packages::HorseLocomotion>();
    press.addListener([locomotion] {
        if (locomotion) locomotion->sprintOn();
    });
    m.sprintButton = button;
    return m;
}

}  // namespace detail

// Creates the scene's objects; call inside World::build or a build-list part.
inline RaceScene buildRaceScene(engine::World& world, const RaceSceneOptions& options = {}) {
    using namespace detail;
    RaceScene s;

    // Cameras first: the setup sets the orbit camera's centre at its creation. The rendering camera
    // carries the brain and the orbit camera script that the win view switches to.
    s.inputMapper = &world.createObject("InputMapper").addComponent<packages::CameraInputMapper>();
    s.freeLook = &world.createObject("FreeLook").addComponent<packages::FreeLookCamera>();
    s.freeLook->xAxis.inputAxisName = s.inputMapper->horizontalAxisName;
    Object& mainCamera = world.createObject("Main Camera");
    s.brain = &mainCamera.addComponent<packages::CameraBrain>();
    s.brain->liveCamera = s.freeLook;
    s.orbit = &mainCamera.addComponent<packages::OrbitCamera>();
    s.orbit->setEnabled(false);
    s.minimap = &world.createObject("Minimap").addComponent<packages::Minimap>();

    // Course layouts: a straight course north per level, with the start marks across it.
    for (int k = 0; k < options.levels; ++k) {
        Object& layout = world.createObject("Level " + std::to_string(k));
        layout.transform().setPosition({static_cast<float>(k) * kLayoutSpacing, 0.0f, 0.0f});
        layout.addComponent<packages::CoursePath>().waypoints = {{0, 0, 0}, {0, 0, options.courseLength}};
        Object& marks = world.createObject("StartMarks", &layout);
        for (int j = 0; j < 5; ++j)
            world.createObject("Mark " + std::to_string(j), &marks)
                .transform()
                .setLocalPosition({(static_cast<float>(j) - 2.0f) * kMarkSpacing, 0.0f, 5.0f});
        const float length = options.courseLength;
        const float sprintDepth = (options.sprintTo - options.sprintFrom) * length;
        courseVolume(world, layout, "SprintZone", "Untagged", options.sprintFrom * length + sprintDepth / 2,
                     sprintDepth)
            .addComponent<game::Sprint>();
        courseVolume(world, layout, "FinalStretch", "FinalSprint", options.finalStretchAt * length, 2.0f);
        courseVolume(world, layout, "Finish", "FinishCollider", length - options.finishBeforeEnd, 2.0f);
        s.levels.push_back(layout);
    }

    // Rivals: racer objects named after them, each with its starter, its "Ai" tag list and the
    // enable/disable events that sprint zones switch.
    for (const std::string& name : kRivalNames) {
        Object& horse = world.createObject(name);
        addHorseBody(horse, horse, 11.0f);
        horse.addComponent<game::MultiTags>().tags = {"Ai"};
        auto& sprint = horse.addComponent<packages::EnableDisableEvents>();
        sprint.setEnabled(false);
        auto& locomotion = *horse.getComponent<packages::HorseLocomotion>();
        sprint.onEnableEvent.addListener(locomotion, &packages::HorseLocomotion::sprintOn);
        sprint.onDisableEvent.addListener(locomotion, &packages::HorseLocomotion::sprintOff);
        horse.addComponent<packages::RacePositionTracker>();
        Ref<Object> starter = addStarter(world, horse);
        s.rivals.push_back({horse, starter, world.createObject("Marker " + name), addWatcher(world, horse)});
    }

    // The race HUD.
    Object& hud = world.createObject("HUD");
    hud.addComponent<engine::Canvas>();
    for (int tier = 0; tier < 2; ++tier)
        for (int i = 0; i < options.storeHorses; ++i)
            (tier == 0 ? s.upper : s.lower)
                .push_back(playerModel(
                    world, "Horse " + std::to_string(i) + (tier == 0 ? " upper" : " lower"), hud));
    for (int c = 0; c < 3; ++c) {
        Object& circle = uiObject(world, "Circle " + std::to_string(c), hud, false);
        circle.addComponent<engine::Image>();
        s.circles.push_back(circle);
    }
    s.countdown = &uiObject(world, "Countdown", hud).addComponent<engine::Text>();
    s.slider = &uiObject(world, "StartSlider", hud).addComponent<engine::Slider>();
    s.raceButton = &uiObject(world, "RaceButton", hud, false).addComponent<engine::Button>();
    for (const char* verdict : {"Early", "Perfect", "Late"}) {
        Object& v = uiObject(world, verdict, hud, false);
        v.addComponent<engine::Image>();
        s.verdicts.push_back(v);
    }
    s.joystick = &uiObject(world, "Joystick", hud, false).addComponent<packages::Joystick>();
    s.positionDisplay = uiObject(world, "Position", hud, false);
    s.positionDisplay->addComponent<engine::Text>();
    s.positionDisplay->addComponent<packages::RacePositionDisplay>();
    s.finalSprintText = uiObject(world, "FinalSprintText", hud, false);
    for (const PlayerModel& m : s.upper) m.watcher->Final_Sprint_Text = s.finalSprintText;
    for (const PlayerModel& m : s.lower) m.watcher->Final_Sprint_Text = s.finalSprintText;
    for (const Rival& r : s.rivals) r.watcher->Final_Sprint_Text = s.finalSprintText;
    s.hintText = &uiObject(world, "Hint", hud).addComponent<engine::Text>();
    s.gamePlayUi = hud.getComponent<engine::Canvas>();
    Object& statements = uiObject(world, "Statements", hud, false);
    s.statements = statements;
    for (int k = 0; k < options.levels; ++k) {
        auto& text =
            uiObject(world, "Statement " + std::to_string(k), statements).addComponent<engine::Text>();
        text.text = "Finish in the top 3";
        s.statementTexts.push_back(&text);
    }
    s.levelNo = &uiObject(world, "LevelNo", hud).addComponent<engine::Text>();

    // Start effects, gameplay sound, gates and finish.
    s.startingEffects = world.createObject("StartEffects");
    s.startingEffects->setActive(false);
    Object& gameplay = world.createObject("Gameplay");
    auto& gameplaySound = gameplay.addComponent<engine::AudioSource>();
    gameplaySound.clip = {"gameplay", 60.0f};
    gameplaySound.loop = true;
    gameplaySound.playOnAwake = true;
    gameplay.setActive(false);
    s.gameplay = gameplay;
    Object& gates = world.createObject("Gates");
    gates.addComponent<packages::Animator>().setEnabled(false);
    for (float swing : {-80.0f, 80.0f}) {
        auto& tween = world.createObject(swing < 0 ? "Gate left" : "Gate right", &gates)
                          .addComponent<packages::Tween>();
        tween.toEulerAngles = {0.0f, swing, 0.0f};
        tween.duration = 1.0f;
        s.gateParts.push_back(&tween);
    }
    s.gates = gates;
    s.finishLine = world.createObject("FinishLine");
    s.finishLine->setActive(false);

    // Sound settings, with the commentary source the start plays on.
    Object& settings = world.createObject("SettingsCanvas");
    settings.addComponent<engine::Canvas>().setEnabled(false);  // hidden until the pause screen opens it
    s.musicSlider = &uiObject(world, "MusicSlider", settings).addComponent<engine::Slider>();
    s.soundSlider = &uiObject(world, "SoundSlider", settings).addComponent<engine::Slider>();
    s.commentarySlider = &uiObject(world, "CommentarySlider", settings).addComponent<engine::Slider>();
    s.btnMuteMusic = uiObject(world, "BtnMute_Music", settings);
    s.btnUnmuteMusic = uiObject(world, "BtnUnmute_Music", settings);
    s.btnMuteSound = uiObject(world, "BtnMute_Sound", settings);
    s.btnUnmuteSound = uiObject(world, "BtnUnmute_Sound", settings);
    s.onLabel = &uiObject(world, "ON", settings).addComponent<engine::Text>();
    s.offLabel = &uiObject(world, "OFF", settings).addComponent<engine::Text>();
    s.offImage = uiObject(world, "OFF_image", settings, false);
    Object& audio = world.createObject("Audio");
    s.music = &world.createObject("Music", &audio).addComponent<engine::AudioSource>();
    s.music->clip = {"menu music", 120.0f};
    s.music->loop = true;
    s.effects = &world.createObject("Effects", &audio).addComponent<engine::AudioSource>();
    s.commentary = &world.createObject("Commentary", &audio).addComponent<engine::AudioSource>();
    s.commentary->playOnAwake = true;
    auto& sound = world.createObject("SoundManager").addComponent<game::Sound_Manager>();
    sound.Music_Slider = s.musicSlider;
    sound.Sound_Slider = s.soundSlider;
    sound.Commentary_Slider = s.commentarySlider;
    sound.Music = s.music;
    sound.Sound = {s.effects};
    sound.Commentary = s.commentary;
    sound.BtnMute_Music = s.btnMuteMusic;
    sound.BtnUnmute_Music = s.btnUnmuteMusic;
    sound.BtnMute_Sound = s.btnMuteSound;
    sound.BtnUnmute_Sound = s.btnUnmuteSound;
    sound.ON = s.onLabel;
    sound.OFF = s.offLabel;
    sound.OFF_image = s.offImage;
    s.sound = &sound;
    Ref<game::Sound_Manager> soundRef = &sound;
    s.musicSlider->onValueChanged = [soundRef](float) {
        if (soundRef) soundRef->OnValueChangeMusic();
    };
    s.soundSlider->onValueChanged = [soundRef](float) {
        if (soundRef) soundRef->OnValueChangeSound();
    };
    s.commentarySlider->onValueChanged = [soundRef](float) {
        if (soundRef) soundRef->OnValueChangeCommentary();
    };

    // The finish view: captions, the score card with its rows and times.
    auto hiddenCanvas = [&](const std::string& name) -> Object& {
        Object& o = world.createObject(name);
        o.addComponent<engine::Canvas>().setEnabled(false);
        return o;
    };
    Object& extra = hiddenCanvas("ExtraCanvas");
    s.extraCanvas = extra.getComponent<engine::Canvas>();
    s.winText = uiObject(world, "WinText", extra, false);
    s.looseText = uiObject(world, "LooseText", extra, false);
    s.winParticles = world.createObject("WinParticles");
    s.winParticles->setActive(false);
    Object& card = hiddenCanvas("ScoreCard");
    s.scoreCard = card.getComponent<engine::Canvas>();
    for (int row = 0; row < 5; ++row) {
        const std::string n = std::to_string(row + 1);
        s.positionNo.push_back(&uiObject(world, "PositionNo " + n, card, false).addComponent<engine::Text>());
        s.playerName.push_back(&uiObject(world, "PlayerName " + n, card, false).addComponent<engine::Text>());
        s.times.push_back(&uiObject(world, "Time" + n, card).addComponent<engine::Text>());
    }
    // The result, pause and loading screens.
    Object& win = hiddenCanvas("GameWin");
    s.winScreen = win;
    s.perfectStartCoins = &uiObject(world, "PerfectStartCoins", win).addComponent<engine::Text>();
    s.totalEarningCoins = &uiObject(world, "TotalEarningCoins", win).addComponent<engine::Text>();
    s.timeText = &uiObject(world, "Time", win).addComponent<engine::Text>();
    s.looseScreen = hiddenCanvas("GameLoose");
    s.pauseScreen = hiddenCanvas("GamePause");
    s.loadingScreen = hiddenCanvas("Loading");

    // The race's managers.
    auto& levels = world.createObject("LevelManager").addComponent<game::LevelManager>();
    for (const auto& layout : s.levels) levels.Level.push_back(layout);
    levels.Horse.push_back(nullptr);  // replaced by the chosen model
    for (const Rival& r : s.rivals) levels.Horse.push_back(r.horse);
    for (const PlayerModel& m : s.upper) {
        levels.Player.push_back(m.model);
        levels.PlayerSprintBtns.push_back(m.sprintButton);
    }
    for (const PlayerModel& m : s.lower) {
        levels.Player_2.push_back(m.model);
        levels.PlayerSprintBtns_2.push_back(m.sprintButton);
    }
    levels.StatementsGroup = s.statements;
    levels.Level_Statement = s.statementTexts;
    levels.LevelNo_Text = s.levelNo;
    levels.LevelWinPosition.assign(static_cast<size_t>(options.levels), options.winPosition);
    levels.AiHorsesCount = static_cast<int>(s.rivals.size());
    levels.positionNo = s.positionNo;
    levels.playerName = s.playerName;
    levels.Antonio = s.rival("Antonio").marker;
    levels.Hugo = s.rival("Hugo").marker;
    levels.Brayden = s.rival("Brayden").marker;
    levels.Diego = s.rival("Diego").marker;
    s.levelManager = &levels;

    auto& start = world.createObject("StartRace").addComponent<game::StartRace>();
    start.Circle = s.circles;
    start.Gates = s.gates;
    for (const auto& part : s.gateParts) start.Race_Gates.push_back(&part->object());
    start.finishLine = s.finishLine;
    start.AiHorse.push_back(nullptr);  // the player's starter, bound before the first frame
    for (const Rival& r : s.rivals) start.AiHorse.push_back(r.starter);
    for (const PlayerModel& m : s.upper) start.PlayersAi.push_back(m.starter);
    for (const PlayerModel& m : s.lower) start.PlayersAi_2.push_back(m.starter);
    start.movement_Joystick = &s.joystick->object();
    start.currPositionText = s.positionDisplay;
    start.StartingEffects = s.startingEffects;
    start.Gameplay = s.gameplay;
    start.countdown_Text = s.countdown;
    start.Count_Down = {s.countClips[0], s.countClips[1], s.countClips[2]};
    start.Commantry = s.commentaryClip;
    start.slider = s.slider;
    start.duration = options.sliderDuration;
    start.Race_Button = &s.raceButton->object();
    start.Perfection_Text = s.verdicts;
    start.CMTarget = s.freeLook;
    start.UGUIMap = s.minimap;
    s.startRace = &start;
    Ref<game::StartRace> startRef = &start;
    s.raceButton->addListener([startRef] {
        if (startRef) startRef->start_Manually();
    });

    auto& game = world.createObject("GameManager").addComponent<game::GameManager>();
    game.GamePlayUi = s.gamePlayUi;
    game.Extra_Canvas = s.extraCanvas;
    game.ScoreCard_Canvas = s.scoreCard;
    game.WinText = s.winText;
    game.Win_Particles = s.winParticles;
    game.LooseText = s.looseText;
    game.GameWin_Canvas = s.winScreen;
    game.GameLoose_Canvas = s.looseScreen;
    game.GamePause_Canvas = s.pauseScreen;
    game.loadind_Canvas = s.loadingScreen;
    game.PerfectStartCoins_Text = s.perfectStartCoins;
    game.TotalEarningCoins_Text = s.totalEarningCoins;
    game.Time_Text = s.timeText;
    game.Time1 = s.times[0];
    game.Time2 = s.times[1];
    game.Time3 = s.times[2];
    game.Time4 = s.times[3];
    game.Time5 = s.times[4];
    game.Hint_Text = s.hintText;
    game.CMBrain = s.brain;
    game.perfectCoins = options.perfectCoins;
    game.analytics = options.analytics;
    s.gameManager = &game;
    return s;
}

// Builds the race scene at once, as a loaded scene would be.
inline RaceScene makeRaceScene(engine::World& world, const RaceSceneOptions& options = {}) {
    RaceScene scene;
    world.build([&](engine::World& w) { scene = buildRaceScene(w, options); });
    return scene;
}

// The race scene at build index 2 of the build list, behind empty placeholders for the consent scene (0)
// and the menu (1), loaded now. `scene` is refilled every time the race scene loads again.
inline void useRaceBuildList(engine::World& world, RaceScene& scene, const RaceSceneOptions& options = {}) {
    world.setBuildList({{"Consent", {}}, {"Menu", {}}, {"Race", {[&scene, options](engine::World& w) {
                                                            scene = buildRaceScene(w, options);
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
        ads = &w.createObject("AdsManager").addComponent<game::AdsManager>();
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
bool stepUntil(testing_support::TestWorld& w, Done done, double maxSeconds = 60.0) {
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

// A short course (60 units, about 5 s for the player's horse) with the rivals' paces set: speeds in
// units per second, in the order Antonio, Hugo, Brayden, Diego.
inline RaceSceneOptions shortCourse(RaceSceneOptions options = {}) {
    options.courseLength = 60.0f;
    return options;
}
inline void setRivalPaces(const RaceScene& scene, float antonio, float hugo, float brayden, float diego) {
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
