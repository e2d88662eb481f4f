#include "content/race_field.hpp"

#include <array>
#include <string>

#include "content/horse_identity.hpp"
#include "content/layout/race_layout.hpp"
#include "content/tables.hpp"
#include "engine/physics.hpp"
#include "game/menus/MultiTags.hpp"
#include "game/race/FinalSprint.hpp"
#include "game/race/JoystickPlayerExample.hpp"
#include "game/race/JoystickPlayerMove.hpp"
#include "game/race/LevelManager.hpp"
#include "game/race/RightCollider.hpp"
#include "game/race/RivalPace.hpp"
#include "game/race/TurnCollider.hpp"
#include "game/scene_names.hpp"
#include "game/state/saved_keys.hpp"
#include "packages/animal_controller/DelayedEventRaiser.hpp"
#include "packages/animal_controller/EnableDisableEvents.hpp"
#include "packages/animal_controller/SprintButton.hpp"
#include "packages/camera_rig/FreeLookCamera.hpp"
#include "packages/joystick/Joystick.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"
#include "packages/race_positions/RaceProgressStrip.hpp"

namespace content::race {
namespace {

using engine::Object;
using engine::Rect;
namespace at = layout;

// Every racer's body, and its final-stretch watcher's, is a box of this size (wide, tall, long).
constexpr glm::vec3 kRacerBox{1.0f, 2.0f, 2.5f};
// The camera looks at this point above the player's horse.
constexpr float kCameraTargetHeight = 1.5f;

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
    watcher.addComponent<engine::BoxCollider>().size = kRacerBox;
    watcher.addComponent<game::FinalSprint>().Final_Sprint_Text = &banner;
    racer.addComponent<packages::RacePositionTracker>().isPlayer = isPlayer;
}

PlayerModel playerModel(engine::World& world, Ui& ui, int horse, bool upper, const Hud& hud,
                        const Cameras& cams) {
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
    locomotion.steering = &rotator;  // the player's steering shifts the lane the horse runs in
    auto& steer = rotator.addComponent<game::JoystickPlayerMove>();
    steer.joystick = hud.joystick->getComponent<packages::Joystick>();
    steer.speed = at::kSteerSpeed;
    steer.leftImg = hud.left;
    steer.rightImg = hud.right;

    Object& racer = world.createObject(game::names::kPlayer, &rotator);
    // First child of the racer's first child: the rider's marker, hidden when the player finishes.
    Object& rider = world.createObject("Rider", &racer);
    world.createObject("Marker", &rider);
    racer.addComponent<engine::BoxCollider>().size = kRacerBox;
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
    target.transform().setLocalPosition({0.0f, kCameraTargetHeight, 0.0f});

    Object& starter = starterFor(world, model);
    engine::Button& sprint =
        ui.button("Sprint " + name, *hud.root, at::kHud.sprint, "SPRINT", nullptr, Palette::accent());
    sprint.object().getComponent<engine::Image>()->picture = "sprintButton";
    // The word fits inside the round button at a smaller size than a label's usual one (the race's
    // interface is built hidden: its label is looked for among inactive objects too).
    if (auto* label = sprint.object().getComponentInChildren<engine::Text>(true))
        label->fontSize = at::kHud.sprintSize;
    auto& hold = sprint.object().addComponent<packages::SprintButton>();
    hold.horse = &locomotion;
    hold.face = sprint.object().getComponent<engine::Image>();
    ui.image("Stamina Track " + name, sprint.object(), at::kHud.staminaBar, "bar", Palette::dim());
    hold.staminaBar =
        &ui.image("Stamina " + name, sprint.object(), at::kHud.staminaBar, "bar", Palette::good());
    sprint.addListener(call(hold, &packages::SprintButton::tap));
    return {&model, &starter, &sprint.object()};
}

// A racer's marker on the progress strip: a dot in its colour with its initial, at the start; a
// wider marker is a rounded one, for a word.
Object& marker(Ui& ui, const Hud& hud, const std::string& name, const std::string& initial,
               engine::Color coat, float width = at::kHud.markerWidth) {
    const auto& l = at::kHud;
    const Rect start{l.progressTrack.x, l.progressTrack.y, width, l.progressTrack.height};
    // A touch darker under a white letter, so that the letter reads on the lighter coats too.
    const engine::Color face =
        Palette::textOn(coat) == Palette::text() ? engine::blended({0, 0, 0, 0.15f}, coat) : coat;
    engine::Image& dot =
        ui.image(name, *hud.root, start, width > l.markerWidth ? "marker" : "marker dot", face);
    auto& letter = dot.object().addComponent<engine::Text>();
    letter.rect = start;
    letter.text = initial;
    letter.fontSize = l.initialSize;
    letter.color = Palette::textOn(face);
    return dot.object();
}

Rival rival(engine::World& world, Ui& ui, int index, const Hud& hud) {
    const RivalDescription& d = rivals()[static_cast<size_t>(index)];
    Object& horse = world.createObject(d.name);
    auto& identity = horse.addComponent<HorseIdentity>();
    identity.role = HorseIdentity::Role::Rival;
    identity.rivalIndex = index;
    horse.addComponent<engine::Body>();
    horse.addComponent<engine::BoxCollider>().size = kRacerBox;
    horse.addComponent<packages::HorseLocomotion>();  // speeds come from the level table at the start
    horse.addComponent<game::MultiTags>().tags = {game::tag::kAi};
    auto& sprint = horse.addComponent<packages::EnableDisableEvents>();
    sprint.setEnabled(false);
    auto& locomotion = *horse.getComponent<packages::HorseLocomotion>();
    locomotion.ridesByItself = true;  // nobody steers a rival: its locomotion keeps and finds its lanes
    sprint.onEnableEvent.addListener(locomotion, &packages::HorseLocomotion::sprintOn);
    sprint.onDisableEvent.addListener(locomotion, &packages::HorseLocomotion::sprintOff);
    watcherFor(world, horse, *hud.banner, false);
    Object& starter = starterFor(world, horse);
    Object& label = marker(ui, hud, std::string(d.name) + " Tag", std::string(1, d.name[0]), d.coat);
    hud.strip->markers.push_back({horse.getComponent<packages::RacePositionTracker>(), &label});
    return {&horse, &starter, &label};
}

}  // namespace

Field field(engine::World& world, Ui& ui, game::LevelManager& setup, const Hud& hud, const Cameras& cams) {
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
        f.rivals.push_back(rival(world, ui, r, hud));
        setup.Horse.emplace_back(f.rivals.back().horse);
        pace.rivals.emplace_back(f.rivals.back().horse->getComponent<packages::HorseLocomotion>());
    }
    setup.Antonio = f.rivals[0].label;
    setup.Hugo = f.rivals[1].label;
    setup.Brayden = f.rivals[2].label;
    setup.Diego = f.rivals[3].label;
    setup.AiHorsesCount = 4;
    for (int h = 0; h < kStoreHorses; ++h) {
        f.upper.push_back(playerModel(world, ui, h, true, hud, cams));
        f.lower.push_back(playerModel(world, ui, h, false, hud, cams));
    }
    for (int h = 0; h < kStoreHorses; ++h) {
        setup.Player.emplace_back(f.upper[static_cast<size_t>(h)].model);
        setup.PlayerSprintBtns.emplace_back(f.upper[static_cast<size_t>(h)].sprintButton);
        setup.Player_2.emplace_back(f.lower[static_cast<size_t>(h)].model);
        setup.PlayerSprintBtns_2.emplace_back(f.lower[static_cast<size_t>(h)].sprintButton);
    }
    // The player's marker last, so that it is drawn over the rivals'.
    hud.strip->markers.push_back(
        {{}, &marker(ui, hud, "Player Tag", "You", Palette::accent(), at::kHud.wordMarkerWidth)});
    return f;
}

}  // namespace content::race
