#include "content/race_scene.hpp"

#include <string>

#include "content/course.hpp"
#include "content/race_director.hpp"
#include "content/sound_controls.hpp"
#include "content/tables.hpp"
#include "content/ui_kit.hpp"
#include "engine/audio.hpp"
#include "engine/physics.hpp"
#include "game/menus/MultiTags.hpp"
#include "game/menus/Sound_Manager.hpp"
#include "game/race/FinalSprint.hpp"
#include "game/race/GameManager.hpp"
#include "game/race/JoystickPlayerExample.hpp"
#include "game/race/JoystickPlayerMove.hpp"
#include "game/race/LevelManager.hpp"
#include "game/race/RightCollider.hpp"
#include "game/race/StartRace.hpp"
#include "game/race/TurnCollider.hpp"
#include "packages/animal_controller/CameraInputMapper.hpp"
#include "packages/animal_controller/DelayedEventRaiser.hpp"
#include "packages/animal_controller/EnableDisableEvents.hpp"
#include "packages/animal_controller/SprintButton.hpp"
#include "packages/animator/Animator.hpp"
#include "packages/camera_rig/CameraBrain.hpp"
#include "packages/camera_rig/FreeLookCamera.hpp"
#include "packages/joystick/Joystick.hpp"
#include "packages/minimap/Minimap.hpp"
#include "packages/orbit_camera/OrbitCamera.hpp"
#include "packages/race_positions/RacePositionDisplay.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"
#include "packages/tween/Tween.hpp"

namespace content {
namespace {

using engine::Object;
using engine::Rect;
using engine::Ref;
using game::GameManager;

constexpr float kLayoutSpacing = 3000.0f;  // layout k lies at x = k * spacing, far from the others
constexpr float kSteerSpeed = 6.0f;        // sideways units per second at full joystick

// The race camera rides behind the horse's facing, so a layout's place in the world never turns it; the
// turn and wall zones' input leans it by up to 15 degrees at 60 degrees a second at full input.
constexpr float kCameraRadius = 10.5f, kCameraHeight = 3.6f;
constexpr float kCameraLeanSpeed = 60.0f, kCameraLeanLimit = 15.0f, kCameraRecentre = 1.5f;
constexpr float kCameraFollowDamping = 0.12f, kCameraHeadingDamping = 0.35f;

struct Cameras {
    packages::FreeLookCamera* freeLook;
    packages::CameraBrain* brain;
    packages::Minimap* minimap;
};

Cameras cameras(engine::World& world) {
    auto& mapper = world.createObject("CameraInputMapper").addComponent<packages::CameraInputMapper>();
    auto& freeLook = world.createObject("FreeLookCamera").addComponent<packages::FreeLookCamera>();
    freeLook.xAxis.inputAxisName = mapper.horizontalAxisName;
    freeLook.binding = packages::FreeLookCamera::Binding::BehindTarget;
    freeLook.radius = kCameraRadius;
    freeLook.height = kCameraHeight;
    freeLook.xAxis.maxSpeed = kCameraLeanSpeed;
    freeLook.leanLimit = kCameraLeanLimit;
    freeLook.recentreSeconds = kCameraRecentre;
    freeLook.followDamping = kCameraFollowDamping;
    freeLook.headingDamping = kCameraHeadingDamping;
    Object& camera = world.createObject("Main Camera");
    auto& brain = camera.addComponent<packages::CameraBrain>();
    brain.liveCamera = &freeLook;
    camera.addComponent<packages::OrbitCamera>().setEnabled(false);  // the win view switches to it
    auto& minimap = world.createObject("Minimap").addComponent<packages::Minimap>();
    return {&freeLook, &brain, &minimap};
}

// The racer's body, collider and locomotion, and the starter that releases it.
Object& starterFor(engine::World& world, Object& horse) {
    Object& starter = world.createObject("Starter", &horse);
    auto& raiser = starter.addComponent<packages::DelayedEventRaiser>();
    raiser.setEnabled(false);  // armed by the release
    raiser.onRaise.addListener(*horse.getComponent<packages::HorseLocomotion>(),
                               &packages::HorseLocomotion::startRunning);
    return starter;
}

// The final-stretch watcher below a racer object, with its own collider, and the racer's tracker.
void watcherFor(engine::World& world, Object& racer, Object& banner, bool isPlayer) {
    Object& watcher = world.createObject("FinalSprintWatcher", &racer);
    watcher.addComponent<engine::BoxCollider>().size = {1.0f, 2.0f, 2.5f};
    watcher.addComponent<game::FinalSprint>().Final_Sprint_Text = &banner;
    racer.addComponent<packages::RacePositionTracker>().isPlayer = isPlayer;
}

struct Hud {
    Object* root;
    Object* joystick;
    Object* banner;
};

struct PlayerModel {
    Object* model;
    Object* starter;
    Object* sprintButton;
};

PlayerModel playerModel(engine::World& world, Ui& ui, int horse, bool upper, const Hud& hud,
                        const Cameras& cams, Object& left, Object& right) {
    const HorseDescription& look = storeHorses()[static_cast<size_t>(horse)];
    const std::string name = std::string(look.name) + (upper ? " (champion)" : "");
    Object& model = world.createObject(name);
    model.setActive(false);  // every candidate waits; the race setup activates the chosen one
    model.addComponent<engine::Body>();
    auto& locomotion = model.addComponent<packages::HorseLocomotion>();
    locomotion.speed = kPlayerSpeed;
    locomotion.sprintSpeed = kPlayerSpeed * kSprintFactor;

    Object& rotator = world.createObject("Rotator", &model);
    rotator.setTag("Rotator");
    auto& steer = rotator.addComponent<game::JoystickPlayerMove>();
    steer.joystick = hud.joystick->getComponent<packages::Joystick>();
    steer.speed = kSteerSpeed;
    steer.leftImg = &left;
    steer.rightImg = &right;

    Object& racer = world.createObject("Player", &rotator);
    // First child of the racer's first child: the rider's marker, hidden when the player finishes.
    Object& rider = world.createObject("Rider", &racer);
    world.createObject("Marker", &rider);
    racer.addComponent<engine::BoxCollider>().size = {1.0f, 2.0f, 2.5f};
    auto& turn = racer.addComponent<game::TurnCollider>();
    turn.cam = cams.freeLook;
    turn.Horse = &model;
    racer.addComponent<game::RightCollider>().cam = cams.freeLook;
    // The wall check: held steering near the rails, and a push back off the right one.
    auto& walls = racer.addComponent<game::JoystickPlayerExample>();
    walls.joystick = steer.joystick;
    walls.speed = 1.0f;
    walls.Horse_Rotator = &rotator;
    watcherFor(world, racer, *hud.banner, true);
    Object& target = world.createObject("CameraTarget", &rotator);
    target.setTag("CameraTarget");
    target.transform().setLocalPosition({0.0f, 1.5f, 0.0f});

    Object& starter = starterFor(world, model);
    engine::Button& sprint =
        ui.button("Sprint " + name, *hud.root, {1620, 760, 240, 240}, "SPRINT", nullptr, Palette::accent());
    // The word fits the round button at a smaller size than a label's usual one.
    if (auto* label = sprint.object().getComponentInChildren<engine::Text>()) label->fontSize = 60;
    auto& hold = sprint.object().addComponent<packages::SprintButton>();
    hold.horse = &locomotion;
    sprint.addListener(call(hold, &packages::SprintButton::tap));
    return {&model, &starter, &sprint.object()};
}

struct Rival {
    Object* horse;
    Object* starter;
    Object* label;  // hidden when this rival finishes
};

Rival rival(engine::World& world, Ui& ui, const RivalDescription& d, int lane, const Hud& hud) {
    Object& horse = world.createObject(d.name);
    horse.addComponent<engine::Body>();
    horse.addComponent<engine::BoxCollider>().size = {1.0f, 2.0f, 2.5f};
    horse.addComponent<packages::HorseLocomotion>();  // speeds come from the level table at the start
    horse.addComponent<game::MultiTags>().tags = {"Ai"};
    auto& sprint = horse.addComponent<packages::EnableDisableEvents>();
    sprint.setEnabled(false);
    auto& locomotion = *horse.getComponent<packages::HorseLocomotion>();
    sprint.onEnableEvent.addListener(locomotion, &packages::HorseLocomotion::sprintOn);
    sprint.onDisableEvent.addListener(locomotion, &packages::HorseLocomotion::sprintOff);
    watcherFor(world, horse, *hud.banner, false);
    Object& starter = starterFor(world, horse);
    Object& label = ui.text(std::string(d.name) + " Tag", *hud.root,
                            {40, 300 + 50.0f * static_cast<float>(lane), 300, 44}, d.name, 32, d.coat)
                        .object();
    return {&horse, &starter, &label};
}

}  // namespace

void buildRaceScene(engine::World& world, sdk::Analytics* analytics) {
    Ui ui{world};
    const Cameras cams = cameras(world);

    // Course layouts, one per level.
    auto& setup = world.createObject("LevelManager").addComponent<game::LevelManager>();
    for (int k = 0; k < kLevels; ++k)
        setup.Level.emplace_back(
            &buildCourseLayout(world, k, {static_cast<float>(k) * kLayoutSpacing, 0, 0}));

    // The in-race interface.
    engine::Canvas& gameplayUi = ui.canvas("GamePlayUi", 1);
    Object& hudRoot = gameplayUi.object();
    engine::Text& banner = ui.text("Final_Sprint_Text", hudRoot, {0, 200, engine::kReferenceWidth, 140},
                                   "FINAL SPRINT!", 96, Palette::accent());
    banner.object().setActive(false);
    engine::Object& joystick = ui.group("Joystick", hudRoot, false);
    joystick.addComponent<packages::Joystick>();
    ui.image("Joystick Pad", joystick, {80, 760, 260, 260}, "joystick", {1, 1, 1, 0.5f});
    const Hud hud{&hudRoot, &joystick, &banner.object()};
    Object& left = ui.image("Left Arrow", hudRoot, {380, 860, 90, 90}, "arrowLeft").object();
    Object& right = ui.image("Right Arrow", hudRoot, {500, 860, 90, 90}, "arrowRight").object();
    left.setActive(false);
    right.setActive(false);

    // Rivals, then the player's candidates (lower tier first in the Horse order of the setup).
    setup.Horse.emplace_back(nullptr);  // entry 0: the chosen player model
    std::vector<Rival> field;
    auto& pace = world.createObject("RivalPace").addComponent<RivalPace>();
    for (int r = 0; r < 4; ++r) {
        field.push_back(rival(world, ui, rivals()[static_cast<size_t>(r)], r, hud));
        setup.Horse.emplace_back(field.back().horse);
        pace.rivals.emplace_back(field.back().horse->getComponent<packages::HorseLocomotion>());
    }
    setup.Antonio = field[0].label;
    setup.Hugo = field[1].label;
    setup.Brayden = field[2].label;
    setup.Diego = field[3].label;
    setup.AiHorsesCount = 4;
    std::vector<PlayerModel> upper, lower;
    for (int h = 0; h < kStoreHorses; ++h) {
        upper.push_back(playerModel(world, ui, h, true, hud, cams, left, right));
        lower.push_back(playerModel(world, ui, h, false, hud, cams, left, right));
    }
    for (int h = 0; h < kStoreHorses; ++h) {
        setup.Player.emplace_back(upper[static_cast<size_t>(h)].model);
        setup.PlayerSprintBtns.emplace_back(upper[static_cast<size_t>(h)].sprintButton);
        setup.Player_2.emplace_back(lower[static_cast<size_t>(h)].model);
        setup.PlayerSprintBtns_2.emplace_back(lower[static_cast<size_t>(h)].sprintButton);
    }

    // The start: circles, countdown, slider and start button, verdicts, statements, level number.
    auto& start = world.createObject("StartRace").addComponent<game::StartRace>();
    for (int c = 0; c < 3; ++c) {
        Object& circle =
            ui.image("Circle " + std::to_string(c + 1), hudRoot,
                     {760 + 140.0f * static_cast<float>(c), 120, 120, 120}, "circle", {0.9f, 0.2f, 0.2f, 1})
                .object();
        circle.setActive(false);
        start.Circle.emplace_back(&circle);
    }
    start.countdown_Text =
        &ui.text("countdown_Text", hudRoot, {0, 380, engine::kReferenceWidth, 200}, "", 160);
    engine::Slider& slider = ui.slider("StartSlider", hudRoot, {560, 860, 800, 60});
    slider.interactable = false;  // it fills by itself; the player taps the start button
    start.slider = &slider;
    start.duration = kStartSliderSeconds;
    engine::Button& tap = ui.button("Race_Button", hudRoot, {760, 940, 400, 110}, "TAP!",
                                    call(start, &game::StartRace::start_Manually), Palette::accent());
    tap.object().setActive(false);
    start.Race_Button = &tap.object();
    const char* verdicts[] = {"Too Early!", "PERFECT START!", "Too Late!"};
    for (const char* v : verdicts) {
        Object& verdict = ui.text(std::string("Verdict ") + v, hudRoot,
                                  {0, 600, engine::kReferenceWidth, 140}, v, 88, Palette::accent())
                              .object();
        verdict.setActive(false);
        start.Perfection_Text.emplace_back(&verdict);
    }
    Object& statements = ui.group("StatementsGroup", hudRoot, false);
    for (int k = 0; k < kLevels; ++k)
        setup.Level_Statement.emplace_back(&ui.text("Statement " + std::to_string(k + 1), statements,
                                                    {0, 260, engine::kReferenceWidth, 80},
                                                    content::levels()[static_cast<size_t>(k)].statement, 48));
    setup.StatementsGroup = &statements;
    setup.LevelNo_Text = &ui.text("LevelNo_Text", hudRoot, {40, 30, 400, 80}, "", 52);
    for (int k = 0; k < kLevels; ++k)
        setup.LevelWinPosition.push_back(content::levels()[static_cast<size_t>(k)].winPosition);
    Object& position =
        ui.text("currPositionText", hudRoot, {1560, 30, 320, 100}, "", 72, Palette::accent()).object();
    position.addComponent<packages::RacePositionDisplay>();
    position.setActive(false);
    start.currPositionText = &position;
    start.movement_Joystick = &joystick;
    start.CMTarget = cams.freeLook;
    start.UGUIMap = cams.minimap;
    start.AiHorse.emplace_back(nullptr);  // the player's starter, bound before the first frame
    for (const Rival& r : field) start.AiHorse.emplace_back(r.starter);
    for (int h = 0; h < kStoreHorses; ++h) {
        start.PlayersAi.emplace_back(upper[static_cast<size_t>(h)].starter);
        start.PlayersAi_2.emplace_back(lower[static_cast<size_t>(h)].starter);
    }

    // Gates, start effects, finish line, gameplay sound and clips.
    Object& gates = world.createObject("Gates");
    gates.addComponent<packages::Animator>().setEnabled(false);
    for (float swing : {-85.0f, 85.0f}) {
        auto& part = world.createObject(swing < 0 ? "Gate Left" : "Gate Right", &gates)
                         .addComponent<packages::Tween>();
        part.toEulerAngles = {0.0f, swing, 0.0f};
        part.duration = 0.8f;
        start.Race_Gates.emplace_back(&part.object());
    }
    start.Gates = &gates;
    Object& finishLine = world.createObject("FinishLine");
    finishLine.setActive(false);
    start.finishLine = &finishLine;
    Object& effects = world.createObject("StartingEffects");
    effects.setActive(false);
    start.StartingEffects = &effects;
    Object& gameplay = world.createObject("Gameplay");
    auto& gameplaySound = gameplay.addComponent<engine::AudioSource>();
    gameplaySound.clip = {"hooves", 4.0f};
    gameplaySound.loop = true;
    gameplaySound.playOnAwake = true;
    gameplay.setActive(false);
    start.Gameplay = &gameplay;
    start.Count_Down = {{"count 3", 0.4f}, {"count 2", 0.4f}, {"count 1", 0.4f}};
    start.Commantry = {"race commentary", 20.0f};

    // Sound: the race's settings manager, with the commentary source the start plays on.
    Object& audio = world.createObject("Audio");
    auto& sound = world.createObject("Sound_Manager").addComponent<game::Sound_Manager>();
    auto& music = world.createObject("Music", &audio).addComponent<engine::AudioSource>();
    music.clip = {"race music", 32.0f};
    music.loop = true;
    music.playOnAwake = true;
    sound.Music = &music;
    auto& commentary = world.createObject("Commentary", &audio).addComponent<engine::AudioSource>();
    commentary.playOnAwake = true;
    sound.Commentary = &commentary;
    auto& hooves = world.createObject("Effects", &audio).addComponent<engine::AudioSource>();
    hooves.clip = {"click", 0.15f};
    sound.Sound = {&hooves};

    // Result and screens.
    auto& gm = world.createObject("GameManager").addComponent<GameManager>();
    gm.analytics = analytics;
    gm.perfectCoins = kPerfectStartCoins;
    gm.CMBrain = cams.brain;
    gm.GamePlayUi = &gameplayUi;
    gm.Hint_Text =
        &ui.text("Hint_Text", hudRoot, {0, 1000, engine::kReferenceWidth, 60}, "", 36, Palette::dim());
    ui.button("Pause", hudRoot, {1760, 150, 120, 100}, "II",
              call(gm, &GameManager::dialogue_Functionality, std::string("pause")));

    engine::Canvas& extra = ui.canvas("Extra_Canvas", 2, false);
    gm.Extra_Canvas = &extra;
    gm.WinText = &ui.text("WinText", extra.object(), {0, 80, engine::kReferenceWidth, 140}, "YOU WIN!", 110,
                          Palette::accent())
                      .object();
    gm.LooseText = &ui.text("LooseText", extra.object(), {0, 80, engine::kReferenceWidth, 140}, "YOU LOSE",
                            110, {0.9f, 0.3f, 0.3f, 1})
                        .object();
    gm.Win_Particles =
        &ui.image("Win_Particles", extra.object(), {560, 40, 800, 200}, "confetti", Palette::accent())
             .object();
    gm.WinText->setActive(false);
    gm.LooseText->setActive(false);
    gm.Win_Particles->setActive(false);

    engine::Canvas& card = ui.canvas("ScoreCard_Canvas", 3, false);
    gm.ScoreCard_Canvas = &card;
    ui.image("ScoreCard Panel", card.object(), {560, 260, 800, 640}, "panel", Palette::panel());
    engine::Ref<engine::Text>* times[] = {&gm.Time1, &gm.Time2, &gm.Time3, &gm.Time4, &gm.Time5};
    for (int row = 0; row < kRacers; ++row) {
        const float y = 300 + 110.0f * static_cast<float>(row);
        const std::string n = std::to_string(row + 1);
        engine::Text& pos = ui.text("Position " + n, card.object(), {600, y, 120, 90}, "", 56);
        engine::Text& name = ui.text("Name " + n, card.object(), {740, y, 360, 90}, "", 56);
        pos.object().setActive(false);
        name.object().setActive(false);
        setup.positionNo.emplace_back(&pos);
        setup.playerName.emplace_back(&name);
        *times[row] = &ui.text("Time" + n, card.object(), {1120, y, 220, 90}, "", 56);
    }

    // The result and pause screens keep their controls on the right: the large banner that they ask
    // for stands at the bottom left.
    Object& win = ui.canvas("GameWin_Canvas", 6, false).object();
    ui.backdrop(win);
    ui.text("Win Title", win, {0, 80, engine::kReferenceWidth, 140}, "Level Complete!", 96,
            Palette::accent());
    ui.text("Time Label", win, {980, 220, 420, 80}, "Time", 48);
    gm.Time_Text = &ui.text("Time_Text", win, {1420, 220, 400, 80}, "", 48);
    ui.text("Perfect Label", win, {980, 310, 420, 80}, "Perfect start", 48);
    gm.PerfectStartCoins_Text = &ui.text("PerfectStartCoins_Text", win, {1420, 310, 400, 80}, "", 48);
    ui.text("Earning Label", win, {980, 400, 420, 80}, "Coins earned", 48);
    gm.TotalEarningCoins_Text =
        &ui.text("TotalEarningCoins_Text", win, {1420, 400, 400, 80}, "", 48, Palette::accent());
    ui.button("Next Level", win, {1200, 540, 520, 120}, "Next Level",
              call(gm, &GameManager::dialogue_Functionality, std::string("nextlevel")));
    ui.button("Win Restart", win, {1200, 700, 520, 120}, "Restart",
              call(gm, &GameManager::dialogue_Functionality, std::string("restart")));
    ui.button("Win Home", win, {1200, 860, 520, 120}, "Home",
              call(gm, &GameManager::dialogue_Functionality, std::string("home")));
    gm.GameWin_Canvas = &win;

    Object& loss = ui.canvas("GameLoose_Canvas", 6, false).object();
    ui.backdrop(loss);
    ui.text("Loss Title", loss, {0, 80, engine::kReferenceWidth, 140}, "Race Lost", 96,
            {0.9f, 0.3f, 0.3f, 1});
    ui.button("Skip Level", loss, {1200, 540, 520, 120}, "Skip Level (Video)",
              call(gm, &GameManager::skipvideo));
    ui.button("Loss Restart", loss, {1200, 700, 520, 120}, "Try Again",
              call(gm, &GameManager::dialogue_Functionality, std::string("restart")));
    ui.button("Loss Home", loss, {1200, 860, 520, 120}, "Home",
              call(gm, &GameManager::dialogue_Functionality, std::string("home")));
    gm.GameLoose_Canvas = &loss;

    Object& pause = ui.canvas("GamePause_Canvas", 7, false).object();
    ui.backdrop(pause);
    ui.text("Pause Title", pause, {0, 80, engine::kReferenceWidth, 140}, "Paused", 96);
    ui.button("Resume", pause, {1040, 200, 400, 110}, "Resume",
              call(gm, &GameManager::dialogue_Functionality, std::string("resume")));
    ui.button("Pause Restart", pause, {1480, 200, 400, 110}, "Restart",
              call(gm, &GameManager::dialogue_Functionality, std::string("restart")));
    ui.button("Pause Home", pause, {1260, 360, 400, 110}, "Home",
              call(gm, &GameManager::dialogue_Functionality, std::string("home")));
    soundControls(ui, pause, sound, 960, 560);
    gm.GamePause_Canvas = &pause;

    Object& loading = ui.canvas("loadind_Canvas", 9, false).object();
    ui.backdrop(loading);
    ui.text("Loading Text", loading, {0, 460, engine::kReferenceWidth, 120}, "Loading...", 72);
    gm.loadind_Canvas = &loading;

    world.createObject("RaceDirector").addComponent<RaceDirector>();
}

}  // namespace content
