#include "content/race_scene.hpp"

#include <string>

#include "content/course.hpp"
#include "content/how_to_play.hpp"
#include "content/layout/race_layout.hpp"
#include "content/race_field.hpp"
#include "content/race_screens.hpp"
#include "content/sound_clips.hpp"
#include "content/tables.hpp"
#include "content/ui_kit.hpp"
#include "engine/audio.hpp"
#include "game/menus/Sound_Manager.hpp"
#include "game/race/FirstRaceHelp.hpp"
#include "game/race/GameManager.hpp"
#include "game/race/LevelManager.hpp"
#include "game/race/RaceDirector.hpp"
#include "game/race/RaceGhost.hpp"
#include "game/race/RaceSounds.hpp"
#include "game/race/SprintLens.hpp"
#include "game/race/StartRace.hpp"
#include "game/scene_names.hpp"
#include "game/state/saved_keys.hpp"
#include "packages/animal_controller/CameraInputMapper.hpp"
#include "packages/animator/Animator.hpp"
#include "packages/camera_rig/CameraBrain.hpp"
#include "packages/camera_rig/FreeLookCamera.hpp"
#include "packages/joystick/Joystick.hpp"
#include "packages/minimap/Minimap.hpp"
#include "packages/orbit_camera/OrbitCamera.hpp"
#include "packages/race_positions/RacePositionDisplay.hpp"
#include "packages/race_positions/RaceProgressStrip.hpp"
#include "packages/tween/Tween.hpp"

namespace content {
namespace {

using namespace race;
using engine::Object;
using engine::Rect;
using game::GameManager;
namespace at = layout;

constexpr float kLayoutSpacing = 3000.0f;  // layout k lies at x = k * spacing, far from the others

// The race camera rides behind the horse's facing, so a layout's place in the world never turns it; the
// turn and wall zones' input leans it by up to 15 degrees at 60 degrees a second at full input. It
// rides low and aims past the horse, so that in a straight the horizon lies about a quarter of the
// screen below the top banner, with the sky above it and the horse in the lower half.
constexpr float kCameraRadius = 10.5f, kCameraHeight = 2.2f, kCameraLookAhead = 12.0f;
constexpr float kCameraLeanSpeed = 60.0f, kCameraLeanLimit = 15.0f, kCameraRecentre = 1.5f;
constexpr float kCameraFollowDamping = 0.12f, kCameraHeadingDamping = 0.35f;

Cameras cameras(engine::World& world) {
    auto& mapper = world.createObject("CameraInputMapper").addComponent<packages::CameraInputMapper>();
    auto& freeLook = world.createObject("FreeLookCamera").addComponent<packages::FreeLookCamera>();
    freeLook.xAxis.inputAxisName = mapper.horizontalAxisName;
    freeLook.binding = packages::FreeLookCamera::Binding::BehindTarget;
    freeLook.radius = kCameraRadius;
    freeLook.height = kCameraHeight;
    freeLook.lookAhead = kCameraLookAhead;
    freeLook.xAxis.maxSpeed = kCameraLeanSpeed;
    freeLook.leanLimit = kCameraLeanLimit;
    freeLook.recentreSeconds = kCameraRecentre;
    freeLook.followDamping = kCameraFollowDamping;
    freeLook.headingDamping = kCameraHeadingDamping;
    freeLook.object().addComponent<game::SprintLens>().camera = &freeLook;
    Object& camera = world.createObject("Main Camera");
    auto& brain = camera.addComponent<packages::CameraBrain>();
    brain.liveCamera = &freeLook;
    camera.addComponent<packages::OrbitCamera>().setEnabled(false);  // the win view switches to it
    auto& minimap = world.createObject("Minimap").addComponent<packages::Minimap>();
    return {&freeLook, &brain, &minimap};
}

// Course layouts, a place for each level; the race setup shows the level's own. Only the level about
// to be raced is built here (the other nine were built only to be hidden, a tenth of a race's work); a
// level asked for later, when the stored level changed after the scene was built, is built then.
game::LevelManager& courses(engine::World& world) {
    auto& setup = world.createObject("LevelManager").addComponent<game::LevelManager>();
    setup.Level.resize(kLevels);
    setup.buildLayout = [&world](int k) -> engine::Object& {
        return buildCourseLayout(world, k, {static_cast<float>(k) * kLayoutSpacing, 0, 0});
    };
    setup.layout(game::currentLevel(world.settings()));
    return setup;
}

// The in-race interface's frame: the final-sprint banner, the joystick with its arrows, the strip.
struct HudParts {
    engine::Canvas* canvas;
    Hud hud;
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
    return {&gameplayUi, {&hudRoot, &joystick, &banner.object(), &strip, &left, &right}};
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
    start.object().addComponent<game::FirstRaceHelp>().panel =
        &howToPlayPanel(ui, hudRoot, "FirstRaceHelp", l.help);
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
    // The crowd's bed rides on the gameplay object: the automatic start brings the crowd in.
    Object& gameplay = world.createObject("Gameplay");
    auto& crowd = gameplay.addComponent<engine::AudioSource>();
    crowd.clip = clips::kCrowd.clip();
    crowd.loop = true;
    crowd.playOnAwake = true;
    gameplay.setActive(false);
    start.Gameplay = &gameplay;
    for (const clips::Clip& count : clips::kCount) start.Count_Down.push_back(count.clip());
    start.Commantry = clips::kCommentaryBed.clip();
}

// The race's sources: music, commentary (the start's) and the caller beside it, and the effects, every
// one of which the effects switch and slider reach.
struct RaceAudio {
    Object* root;
    engine::AudioSource* click;
};
RaceAudio raceAudio(engine::World& world) {
    Object& audio = world.createObject("Audio");
    auto& click = world.createObject("Click", &audio).addComponent<engine::AudioSource>();
    click.clip = clips::kClick.clip();
    return {&audio, &click};
}

engine::AudioSource& effect(engine::World& world, Object& audio, const char* name, const clips::Clip& clip) {
    auto& source = world.createObject(name, &audio).addComponent<engine::AudioSource>();
    source.clip = clip.clip();
    return source;
}

game::Sound_Manager& raceSound(engine::World& world, const RaceAudio& audio, game::StartRace& start,
                               Object& banner) {
    auto& sound = world.createObject("Sound_Manager").addComponent<game::Sound_Manager>();
    auto& music = world.createObject("Music", audio.root).addComponent<engine::AudioSource>();
    music.clip = clips::kRaceMusic.clip();
    music.loop = true;
    music.playOnAwake = true;
    sound.Music = &music;
    auto& commentary = world.createObject("Commentary", audio.root).addComponent<engine::AudioSource>();
    commentary.playOnAwake = true;
    sound.Commentary = &commentary;

    // The gallop's source plays nothing itself: the front-end plays every horse's hooves at its volume.
    engine::AudioSource& hooves = effect(world, *audio.root, clips::kGallopSource, clips::kHoof);
    engine::AudioSource& go = effect(world, *audio.root, "Go", clips::kGo);
    engine::AudioSource& cheer = effect(world, *audio.root, "Crowd Cheer", clips::kCrowdCheer);
    sound.Sound = {audio.click, &hooves, &go, &cheer, start.Gameplay->getComponent<engine::AudioSource>()};

    auto& caller = world.createObject("Caller").addComponent<game::RaceSounds>();
    caller.voice = &world.createObject("Caller Voice", audio.root).addComponent<engine::AudioSource>();
    caller.go = &go;
    caller.cheer = &cheer;
    caller.finalSprintBanner = &banner;
    caller.phrases = {clips::kCallOff.clip(),        clips::kCallTakesLead.clip(),
                      clips::kCallTakeLead.clip(),   clips::kCallMovesSecond.clip(),
                      clips::kCallMoveSecond.clip(), clips::kCallFinalStretch.clip(),
                      clips::kCallCrossesLine.clip()};
    caller.names.push_back({game::names::kPlayer, clips::kNameYou.clip()});
    for (size_t r = 0; r < std::size(clips::kNames); ++r)
        caller.names.push_back({content::rivals()[r].name, clips::kNames[r].clip()});
    return sound;
}

}  // namespace

void buildRaceScene(engine::World& world, sdk::Analytics* analytics) {
    const RaceAudio audio = raceAudio(world);
    Ui ui{world, audio.click};
    const Cameras cams = cameras(world);
    game::LevelManager& setup = courses(world);
    const HudParts hud = raceHud(world, ui);
    const Field racers = field(world, ui, setup, hud.hud, cams);
    game::StartRace& start = startSequence(world, ui, setup, hud.hud, racers, cams);
    gatesAndEffects(world, start);
    game::Sound_Manager& sound = raceSound(world, audio, start, *hud.hud.banner);

    auto& gm = world.createObject("GameManager").addComponent<GameManager>();
    gm.analytics = analytics;
    gm.perfectCoins = kPerfectStartCoins;
    gm.CMBrain = cams.brain;
    gm.GamePlayUi = hud.canvas;
    // The hint lies over the moving course: a dark band behind it keeps it readable over sky and sand.
    ui.image("Hint Backing", *hud.hud.root, at::kHud.hint, "bar", Palette::shade());
    gm.Hint_Text = &ui.text("Hint_Text", *hud.hud.root, at::kHud.hint, "", at::kHud.hintSize);
    ui.wayBack(*hud.hud.root,
               ui.button("Pause", *hud.hud.root, at::kHud.pause, "II",
                         call(gm, &GameManager::dialogue_Functionality, std::string("pause"))));
    raceScreens(world, ui, gm, setup, sound);

    world.createObject("RaceDirector").addComponent<game::RaceDirector>();
    // The best run's ghost: an object with no body or collider, which only the window draws.
    world.createObject("RaceGhost").addComponent<game::RaceGhost>().rider =
        &world.createObject("Ghost").addComponent<packages::GhostRider>();
}

}  // namespace content
