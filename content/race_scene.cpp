#include "content/race_scene.hpp"

#include <string>

#include "content/course.hpp"
#include "content/horse_identity.hpp"
#include "content/sound_controls.hpp"
#include "content/tables.hpp"
#include "content/tables/race_layout.hpp"
#include "content/ui_kit.hpp"
#include "engine/audio.hpp"
#include "engine/physics.hpp"
#include "game/menus/MultiTags.hpp"
#include "game/menus/Sound_Manager.hpp"
#include "game/menus/animation.hpp"
#include "game/race/FinalSprint.hpp"
#include "game/race/GameManager.hpp"
#include "game/race/JoystickPlayerExample.hpp"
#include "game/race/JoystickPlayerMove.hpp"
#include "game/race/LevelManager.hpp"
#include "game/race/RaceDirector.hpp"
#include "game/race/ResultSummary.hpp"
#include "game/race/RightCollider.hpp"
#include "game/race/RivalPace.hpp"
#include "game/race/StartRace.hpp"
#include "game/race/TurnCollider.hpp"
#include "game/scene_names.hpp"
#include "game/state/saved_keys.hpp"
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
#include "packages/race_positions/RaceProgressStrip.hpp"
#include "packages/tween/Tween.hpp"

namespace content {
namespace {

using engine::Object;
using engine::Rect;
using engine::Ref;
using game::GameManager;
namespace at = layout;

constexpr float kLayoutSpacing = 3000.0f;  // layout k lies at x = k * spacing, far from the others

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
    packages::RaceProgressStrip* strip;
};

struct PlayerModel {
    Object* model;
    Object* starter;
    Object* sprintButton;
};

PlayerModel playerModel(engine::World& world, Ui& ui, int horse, bool upper, const Hud& hud,
                        const Cameras& cams, Object& left, Object& right) {
    const std::string name =
        std::string(game::kStoreHorses[static_cast<size_t>(horse)].name) + (upper ? " (champion)" : "");
    Object& model = world.createObject(name);
    model.setActive(false);  // every candidate waits; the race setup activates the chosen one
    auto& identity = model.addComponent<HorseIdentity>();
    identity.role = HorseIdentity::Role::Player;
    identity.storeIndex = horse;
    identity.champion = upper;
    model.addComponent<engine::Body>();
    auto& locomotion = model.addComponent<packages::HorseLocomotion>();
    locomotion.speed = kPlayerSpeed;
    locomotion.sprintSpeed = kPlayerSpeed * kSprintFactor;

    Object& rotator = world.createObject(game::tag::kRotator, &model);
    rotator.setTag(game::tag::kRotator);
    auto& steer = rotator.addComponent<game::JoystickPlayerMove>();
    steer.joystick = hud.joystick->getComponent<packages::Joystick>();
    steer.speed = at::kSteerSpeed;
    steer.leftImg = &left;
    steer.rightImg = &right;

    Object& racer = world.createObject(game::names::kPlayer, &rotator);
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
    Object& target = world.createObject(game::tag::kCameraTarget, &rotator);
    target.setTag(game::tag::kCameraTarget);
    target.transform().setLocalPosition({0.0f, 1.5f, 0.0f});

    Object& starter = starterFor(world, model);
    engine::Button& sprint =
        ui.button("Sprint " + name, *hud.root, at::kHud.sprint, "SPRINT", nullptr, Palette::accent());
    sprint.object().getComponent<engine::Image>()->picture = "sprintButton";
    // The word fits the round button at a smaller size than a label's usual one.
    if (auto* label = sprint.object().getComponentInChildren<engine::Text>())
        label->fontSize = at::kHud.sprintSize;
    auto& hold = sprint.object().addComponent<packages::SprintButton>();
    hold.horse = &locomotion;
    ui.image("Stamina Track " + name, sprint.object(), at::kHud.staminaBar, "bar", Palette::dim());
    hold.staminaBar =
        &ui.image("Stamina " + name, sprint.object(), at::kHud.staminaBar, "bar", Palette::good());
    sprint.addListener(call(hold, &packages::SprintButton::tap));
    return {&model, &starter, &sprint.object()};
}

// A racer's marker on the progress strip: a dot in its colour with its initial, at the start.
Object& marker(Ui& ui, const Hud& hud, const std::string& name, const std::string& initial,
               engine::Color coat) {
    const auto& l = at::kHud;
    const Rect start{l.progressTrack.x, l.progressTrack.y, l.markerWidth, l.progressTrack.height};
    engine::Image& dot = ui.image(name, *hud.root, start, "marker dot", coat);
    auto& letter = dot.object().addComponent<engine::Text>();
    letter.rect = start;
    letter.text = initial;
    letter.fontSize = l.initialSize;
    return dot.object();
}

struct Rival {
    Object* horse;
    Object* starter;
    Object* label;  // hidden when this rival finishes
};

Rival rival(engine::World& world, Ui& ui, int index, const Hud& hud) {
    const RivalDescription& d = rivals()[static_cast<size_t>(index)];
    Object& horse = world.createObject(d.name);
    auto& identity = horse.addComponent<HorseIdentity>();
    identity.role = HorseIdentity::Role::Rival;
    identity.rivalIndex = index;
    horse.addComponent<engine::Body>();
    horse.addComponent<engine::BoxCollider>().size = {1.0f, 2.0f, 2.5f};
    horse.addComponent<packages::HorseLocomotion>();  // speeds come from the level table at the start
    horse.addComponent<game::MultiTags>().tags = {game::tag::kAi};
    auto& sprint = horse.addComponent<packages::EnableDisableEvents>();
    sprint.setEnabled(false);
    auto& locomotion = *horse.getComponent<packages::HorseLocomotion>();
    sprint.onEnableEvent.addListener(locomotion, &packages::HorseLocomotion::sprintOn);
    sprint.onDisableEvent.addListener(locomotion, &packages::HorseLocomotion::sprintOff);
    watcherFor(world, horse, *hud.banner, false);
    Object& starter = starterFor(world, horse);
    Object& label = marker(ui, hud, std::string(d.name) + " Tag", std::string(1, d.name[0]), d.coat);
    hud.strip->markers.push_back({horse.getComponent<packages::RacePositionTracker>(), &label});
    return {&horse, &starter, &label};
}

// Course layouts, one per level; the race setup shows the level's own.
game::LevelManager& courses(engine::World& world) {
    auto& setup = world.createObject("LevelManager").addComponent<game::LevelManager>();
    for (int k = 0; k < kLevels; ++k)
        setup.Level.emplace_back(
            &buildCourseLayout(world, k, {static_cast<float>(k) * kLayoutSpacing, 0, 0}));
    return setup;
}

// The in-race interface's frame: the final-sprint banner, the joystick with its arrows, the strip.
struct HudParts {
    engine::Canvas* canvas;
    Hud hud;
    Object* left;
    Object* right;
};

HudParts raceHud(engine::World& world, Ui& ui) {
    const auto& l = at::kHud;
    engine::Canvas& gameplayUi = ui.canvas(game::names::kGamePlayUi, 1);
    Object& hudRoot = gameplayUi.object();
    engine::Text& banner = ui.text(game::names::kFinalSprintText, hudRoot, l.finalSprint, "FINAL SPRINT!",
                                   l.bannerSize, Palette::accent());
    banner.object().setActive(false);
    engine::Object& joystick = ui.group("Joystick", hudRoot, false);
    joystick.addComponent<packages::Joystick>();
    ui.image("Joystick Pad", joystick, l.joystick, "joystick", {1, 1, 1, 0.5f});
    Object& left = ui.image("Left Arrow", hudRoot, l.leftArrow, "arrowLeft").object();
    Object& right = ui.image("Right Arrow", hudRoot, l.rightArrow, "arrowRight").object();
    left.setActive(false);
    right.setActive(false);
    ui.image("Progress Track", hudRoot, l.progressTrack, "progressTrack", {1, 1, 1, 0.85f});
    auto& strip = world.createObject("RaceProgressStrip").addComponent<packages::RaceProgressStrip>();
    strip.track = l.progressTrack;
    return {&gameplayUi, {&hudRoot, &joystick, &banner.object(), &strip}, &left, &right};
}

// Rivals, then the player's candidates (lower tier first in the Horse order of the setup).
struct Field {
    std::vector<Rival> rivals;
    std::vector<PlayerModel> upper, lower;
};

Field field(engine::World& world, Ui& ui, game::LevelManager& setup, const HudParts& parts,
            const Cameras& cams) {
    Field f;
    setup.Horse.emplace_back(nullptr);  // entry 0: the chosen player model
    auto& pace = world.createObject("RivalPace").addComponent<game::RivalPace>();
    // Each mode hands the level's speeds to its own rivals; the menu has written the mode before this load.
    const int mode = game::currentMode(world.settings());
    for (int level = 0; level < kLevels; ++level) {
        const std::array<float, 4> speeds = rivalSpeeds(mode, level);
        pace.speedsByLevel.emplace_back(speeds.begin(), speeds.end());
    }
    pace.sprintFactor = kSprintFactor;
    for (int r = 0; r < 4; ++r) {
        f.rivals.push_back(rival(world, ui, r, parts.hud));
        setup.Horse.emplace_back(f.rivals.back().horse);
        pace.rivals.emplace_back(f.rivals.back().horse->getComponent<packages::HorseLocomotion>());
    }
    setup.Antonio = f.rivals[0].label;
    setup.Hugo = f.rivals[1].label;
    setup.Brayden = f.rivals[2].label;
    setup.Diego = f.rivals[3].label;
    setup.AiHorsesCount = 4;
    for (int h = 0; h < kStoreHorses; ++h) {
        f.upper.push_back(playerModel(world, ui, h, true, parts.hud, cams, *parts.left, *parts.right));
        f.lower.push_back(playerModel(world, ui, h, false, parts.hud, cams, *parts.left, *parts.right));
    }
    for (int h = 0; h < kStoreHorses; ++h) {
        setup.Player.emplace_back(f.upper[static_cast<size_t>(h)].model);
        setup.PlayerSprintBtns.emplace_back(f.upper[static_cast<size_t>(h)].sprintButton);
        setup.Player_2.emplace_back(f.lower[static_cast<size_t>(h)].model);
        setup.PlayerSprintBtns_2.emplace_back(f.lower[static_cast<size_t>(h)].sprintButton);
    }
    // The player's marker last, so that it is drawn over the rivals'.
    parts.hud.strip->markers.push_back({{}, &marker(ui, parts.hud, "Player Tag", "You", Palette::accent())});
    return f;
}

// The start: lights, countdown, slider and start button, verdicts, statements, level number, position.
game::StartRace& startSequence(engine::World& world, Ui& ui, game::LevelManager& setup, const Hud& hud,
                               const Field& f, const Cameras& cams) {
    const auto& l = at::kHud;
    Object& hudRoot = *hud.root;
    auto& start = world.createObject("StartRace").addComponent<game::StartRace>();
    for (int c = 0; c < 3; ++c) {
        const Rect r{l.firstLight.x + l.lightStep * static_cast<float>(c), l.firstLight.y, l.firstLight.width,
                     l.firstLight.height};
        Object& circle =
            ui.image("Circle " + std::to_string(c + 1), hudRoot, r, "circle", {0.9f, 0.2f, 0.2f, 1}).object();
        circle.setActive(false);
        start.Circle.emplace_back(&circle);
    }
    start.countdown_Text = &ui.text("countdown_Text", hudRoot, l.countdown, "", l.countdownSize);
    engine::Slider& slider = ui.slider("StartSlider", hudRoot, l.slider);
    slider.interactable = false;  // it fills by itself; the player taps the start button
    start.slider = &slider;
    start.duration = kStartSliderSeconds;
    engine::Button& tap = ui.button("Race_Button", hudRoot, l.tap, "TAP!",
                                    call(start, &game::StartRace::start_Manually), Palette::accent());
    tap.object().setActive(false);
    start.Race_Button = &tap.object();
    const char* verdicts[] = {"Too Early!", "PERFECT START!", "Too Late!"};
    for (const char* v : verdicts) {
        Object& verdict =
            ui.text(std::string("Verdict ") + v, hudRoot, l.verdict, v, l.verdictSize, Palette::accent())
                .object();
        verdict.setActive(false);
        start.Perfection_Text.emplace_back(&verdict);
    }
    Object& statements = ui.group("StatementsGroup", hudRoot, false);
    for (int k = 0; k < kLevels; ++k)
        setup.Level_Statement.emplace_back(
            &ui.text("Statement " + std::to_string(k + 1), statements, l.statement,
                     levelStatement(content::levels()[static_cast<size_t>(k)].winPosition), l.statementSize));
    setup.StatementsGroup = &statements;
    setup.LevelNo_Text = &ui.text("LevelNo_Text", hudRoot, l.levelNumber, "", l.levelNumberSize);
    for (int k = 0; k < kLevels; ++k)
        setup.LevelWinPosition.push_back(content::levels()[static_cast<size_t>(k)].winPosition);
    Object& position =
        ui.text("currPositionText", hudRoot, l.position, "", l.positionSize, Palette::accent()).object();
    position.addComponent<packages::RacePositionDisplay>().fieldSize = kRacers;
    position.setActive(false);
    start.currPositionText = &position;
    start.movement_Joystick = hud.joystick;
    start.CMTarget = cams.freeLook;
    start.UGUIMap = cams.minimap;
    start.AiHorse.emplace_back(nullptr);  // the player's starter, bound before the first frame
    for (const Rival& r : f.rivals) start.AiHorse.emplace_back(r.starter);
    for (int h = 0; h < kStoreHorses; ++h) {
        start.PlayersAi.emplace_back(f.upper[static_cast<size_t>(h)].starter);
        start.PlayersAi_2.emplace_back(f.lower[static_cast<size_t>(h)].starter);
    }
    return start;
}

// Gates, start effects, finish line, the gallop's sound and the start's clips.
void gatesAndEffects(engine::World& world, game::StartRace& start) {
    Object& gates = world.createObject("Gates");
    gates.addComponent<packages::Animator>().setEnabled(false);
    for (float swing : {-at::kGateSwing, at::kGateSwing}) {
        auto& part = world.createObject(swing < 0 ? "Gate Left" : "Gate Right", &gates)
                         .addComponent<packages::Tween>();
        part.toEulerAngles = {0.0f, swing, 0.0f};
        part.duration = at::kGateSeconds;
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
    gameplaySound.clip = {"hooves", at::kHoovesSeconds};
    gameplaySound.loop = true;
    gameplaySound.playOnAwake = true;
    gameplay.setActive(false);
    start.Gameplay = &gameplay;
    start.Count_Down = {
        {"count 3", at::kCountSeconds}, {"count 2", at::kCountSeconds}, {"count 1", at::kCountSeconds}};
    start.Commantry = {"race commentary", at::kCommentarySeconds};
}

// The race's settings manager, with the commentary source the start plays on.
game::Sound_Manager& raceSound(engine::World& world) {
    Object& audio = world.createObject("Audio");
    auto& sound = world.createObject("Sound_Manager").addComponent<game::Sound_Manager>();
    auto& music = world.createObject("Music", &audio).addComponent<engine::AudioSource>();
    music.clip = {"race music", at::kMusicSeconds};
    music.loop = true;
    music.playOnAwake = true;
    sound.Music = &music;
    auto& commentary = world.createObject("Commentary", &audio).addComponent<engine::AudioSource>();
    commentary.playOnAwake = true;
    sound.Commentary = &commentary;
    auto& hooves = world.createObject("Effects", &audio).addComponent<engine::AudioSource>();
    hooves.clip = {"click", at::kClickSeconds};
    sound.Sound = {&hooves};
    return sound;
}

// The finish view: the headline and the score card over the circling camera.
void finishView(Ui& ui, GameManager& gm, game::LevelManager& setup) {
    const auto& l = at::kFinish;
    engine::Canvas& extra = ui.canvas(game::names::kExtraCanvas, 2, false);
    gm.Extra_Canvas = &extra;
    ui.noWayBack(extra.object());  // the finish view plays out by itself
    // The confetti first, so that the headline is drawn over it.
    gm.Win_Particles =
        &ui.image("Win_Particles", extra.object(), l.particles, "confetti", Palette::accent()).object();
    gm.WinText =
        &ui.text("WinText", extra.object(), l.headline, "YOU WIN!", l.headlineSize, Palette::accent())
             .object();
    gm.LooseText =
        &ui.text("LooseText", extra.object(), l.headline, "YOU LOSE", l.headlineSize, Palette::lose())
             .object();
    gm.WinText->setActive(false);
    gm.LooseText->setActive(false);
    gm.Win_Particles->setActive(false);

    engine::Canvas& card = ui.canvas(game::names::kScoreCardCanvas, 3, false);
    gm.ScoreCard_Canvas = &card;
    ui.noWayBack(card.object());
    ui.image("ScoreCard Panel", card.object(), l.panel, "panel", Palette::panel());
    engine::Ref<engine::Text>* times[] = {&gm.Time1, &gm.Time2, &gm.Time3, &gm.Time4, &gm.Time5};
    for (int row = 0; row < kRacers; ++row) {
        const float y = l.firstRow + l.rowStep * static_cast<float>(row);
        const std::string n = std::to_string(row + 1);
        engine::Text& pos = ui.text("Position " + n, card.object(),
                                    {l.position.x, y, l.position.width, l.position.height}, "", l.rowSize);
        engine::Text& name =
            ui.text("Name " + n, card.object(), {l.name.x, y, l.name.width, l.name.height}, "", l.rowSize);
        pos.object().setActive(false);
        name.object().setActive(false);
        setup.positionNo.emplace_back(&pos);
        setup.playerName.emplace_back(&name);
        *times[row] =
            &ui.text("Time" + n, card.object(), {l.time.x, y, l.time.width, l.time.height}, "", l.rowSize);
    }
}

// The result screens keep their parts to the right of the large banner that they ask for.
void resultScreens(engine::World& world, Ui& ui, GameManager& gm) {
    const auto& l = at::kResult;
    auto& summary = world.createObject("ResultSummary").addComponent<game::ResultSummary>();
    Object& win = ui.canvas(game::names::kGameWinCanvas, 6, false).object();
    ui.noWayBack(win);  // the result asks for a way on: next level, restart or home
    ui.backdrop(win);
    ui.text("Win Title", win, at::kColumnTitle, "Level Complete!", at::kTitleSize, Palette::accent());
    ui.image("Win Trophy", win, l.trophy, "trophy");
    const char* starNames[] = {"Perfect start", "Win", "1st place"};
    for (size_t j = 0; j < 3; ++j) {
        const float dx = l.starStep * static_cast<float>(j);
        summary.stars[j] =
            &ui.image(std::string("Result Star ") + starNames[j], win,
                      {l.firstStar.x + dx, l.firstStar.y, l.firstStar.width, l.firstStar.height}, "emptyStar",
                      Palette::accent());
        ui.text(
            std::string("Result Star Label ") + starNames[j], win,
            {l.firstStarLabel.x + dx, l.firstStarLabel.y, l.firstStarLabel.width, l.firstStarLabel.height},
            starNames[j], l.starLabelSize, Palette::dim());
    }
    auto row = [&](int k, const char* name, const char* label, engine::Color color) -> engine::Text& {
        const float y = l.firstRow + l.rowStep * static_cast<float>(k);
        ui.text(std::string(name) + " Label", win, {l.label.x, y, l.label.width, l.label.height}, label,
                l.rowSize);
        return ui.text(name, win, {l.value.x, y, l.value.width, l.value.height}, "", l.rowSize, color);
    };
    gm.Time_Text = &row(0, "Time_Text", "Time", Palette::text());
    gm.PerfectStartCoins_Text = &row(1, "PerfectStartCoins_Text", "Perfect start", Palette::text());
    gm.TotalEarningCoins_Text = &row(2, "TotalEarningCoins_Text", "Coins earned", Palette::accent());
    ui.image("Count Coin", win, l.countCoin, "coin", Palette::accent());
    summary.countUp = &ui.text("Coins Count", win, l.countUp, "", l.countUpSize, Palette::accent());
    summary.earned = gm.TotalEarningCoins_Text;
    ui.button(game::names::kNextLevel, win, l.next, "Next Level",
              call(gm, &GameManager::dialogue_Functionality, std::string("nextlevel")));
    ui.button("Win Restart", win, l.restart, "Restart",
              call(gm, &GameManager::dialogue_Functionality, std::string("restart")));
    ui.button("Win Home", win, l.home, "Home",
              call(gm, &GameManager::dialogue_Functionality, std::string("home")));
    gm.GameWin_Canvas = &win;
    summary.winScreen = &win;

    Object& loss = ui.canvas(game::names::kGameLooseCanvas, 6, false).object();
    ui.noWayBack(loss);
    ui.backdrop(loss);
    ui.text("Loss Title", loss, at::kColumnTitle, "Race Lost", at::kTitleSize, Palette::lose());
    summary.needed = &ui.text("Needed_Text", loss, l.needed, "", at::kBodySize);
    ui.button("Skip Level", loss, l.skip, "Skip Level (Video)", call(gm, &GameManager::skipvideo));
    ui.button(game::names::kLossRestart, loss, l.tryAgain, "Try Again",
              call(gm, &GameManager::dialogue_Functionality, std::string("restart")));
    ui.button("Loss Home", loss, l.lossHome, "Home",
              call(gm, &GameManager::dialogue_Functionality, std::string("home")));
    gm.GameLoose_Canvas = &loss;
    summary.lossScreen = &loss;
}

void pauseScreen(Ui& ui, GameManager& gm, game::Sound_Manager& sound) {
    const auto& l = at::kPause;
    Object& pause = ui.canvas(game::names::kGamePauseCanvas, 7, false).object();
    ui.backdrop(pause);
    ui.text("Pause Title", pause, at::kColumnTitle, "Paused", at::kTitleSize);
    ui.wayBack(pause, ui.button("Resume", pause, l.resume, "Resume",
                                call(gm, &GameManager::dialogue_Functionality, std::string("resume"))));
    ui.button("Pause Restart", pause, l.restart, "Restart",
              call(gm, &GameManager::dialogue_Functionality, std::string("restart")));
    ui.button("Pause Home", pause, l.home, "Home",
              call(gm, &GameManager::dialogue_Functionality, std::string("home")));
    soundControls(ui, pause, sound, at::kPauseSound);
    gm.GamePause_Canvas = &pause;
}

void loadingScreen(Ui& ui, GameManager& gm) {
    Object& loading = ui.canvas(game::names::kRaceLoadingCanvas, 9, false).object();
    ui.noWayBack(loading);
    ui.backdrop(loading);
    ui.text("Loading Text", loading, at::kLoading.text, "Loading...", at::kHeadingSize);
    engine::Image& spinner = ui.image("Loading Spinner", loading, at::kLoading.spinner, "spinner0");
    spinner.object().addComponent<game::animation>().sprAnim = {"spinner0", "spinner1", "spinner2"};
    gm.loadind_Canvas = &loading;
}

}  // namespace

void buildRaceScene(engine::World& world, sdk::Analytics* analytics) {
    Ui ui{world};
    const Cameras cams = cameras(world);
    game::LevelManager& setup = courses(world);
    const HudParts hud = raceHud(world, ui);
    const Field racers = field(world, ui, setup, hud, cams);
    game::StartRace& start = startSequence(world, ui, setup, hud.hud, racers, cams);
    gatesAndEffects(world, start);
    game::Sound_Manager& sound = raceSound(world);

    auto& gm = world.createObject("GameManager").addComponent<GameManager>();
    gm.analytics = analytics;
    gm.perfectCoins = kPerfectStartCoins;
    gm.CMBrain = cams.brain;
    gm.GamePlayUi = hud.canvas;
    gm.Hint_Text = &ui.text("Hint_Text", *hud.hud.root, at::kHud.hint, "", at::kHud.hintSize, Palette::dim());
    ui.wayBack(*hud.hud.root,
               ui.button("Pause", *hud.hud.root, at::kHud.pause, "II",
                         call(gm, &GameManager::dialogue_Functionality, std::string("pause"))));
    finishView(ui, gm, setup);
    resultScreens(world, ui, gm);
    pauseScreen(ui, gm, sound);
    loadingScreen(ui, gm);

    world.createObject("RaceDirector").addComponent<game::RaceDirector>();
}

}  // namespace content
