#include "game/race/LevelManager.hpp"

#include <fmt/format.h>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/scene_refs.hpp"
#include "game/state/saved_keys.hpp"
#include "packages/orbit_camera/OrbitCamera.hpp"

namespace game {

int LevelManager::currentLevel() {
    return stored_.resolve(modeKey(world().settings(), keys::CurrentLevel),
                           game::currentLevel(world().settings()), Level.size());
}

int LevelManager::selectedHorse() {
    return stored_.resolve(keys::StoreObject_Selected.name,
                           read(world().settings(), keys::StoreObject_Selected), Player.size());
}

void LevelManager::awake() {
    if (!instacne) instacne = this;
    engine::Log::info(fmt::format("Value   {}", read(world().settings(), keys::StoreObject_Selected)));
    reportUnwired("LevelManager", object(),
                  {{"Level", !Level.empty()},
                   {"Horse", !Horse.empty()},
                   {"Player", !Player.empty()},
                   {"Player_2", !Player_2.empty()},
                   {"PlayerSprintBtns", !PlayerSprintBtns.empty()},
                   {"PlayerSprintBtns_2", !PlayerSprintBtns_2.empty()},
                   {"StatementsGroup", static_cast<bool>(StatementsGroup)},
                   {"Level_Statement", !Level_Statement.empty()},
                   {"LevelNo_Text", static_cast<bool>(LevelNo_Text)}});
    if (Player_2.size() != Player.size() || PlayerSprintBtns.size() != Player.size() ||
        PlayerSprintBtns_2.size() != Player.size())
        engine::Log::error(
            fmt::format("LevelManager: Player, Player_2, PlayerSprintBtns and PlayerSprintBtns_2 differ in "
                        "length ({}, {}, {}, {})",
                        Player.size(), Player_2.size(), PlayerSprintBtns.size(), PlayerSprintBtns_2.size()));
    selectPlayer();
}

void LevelManager::start() {
    Level_Check();
    setHorsePositions();
    Display_LevelNo_Text();
    engine::Log::info(fmt::format("value of level {}", currentLevel()));
}

void LevelManager::destroyEntry(const std::vector<engine::Ref<engine::Object>>& list, int i) {
    if (engine::Object* o = entry(list, i)) world().destroy(*o);
}

void LevelManager::selectPlayer() {
    for (int i = 0; i < static_cast<int>(Player.size()); ++i) {
        const int s = selectedHorse();
        if (i == s) {
            const bool upper = upperTier();
            engine::Object* model = entry(upper ? Player : Player_2, i);
            if (Horse.empty()) Horse.resize(1);
            Horse[0] = model;
            packages::OrbitCamera* orbit = packages::OrbitCamera::instance.get();
            if (!orbit) orbit = world().findObjectOfType<packages::OrbitCamera>();
            if (orbit && model)
                orbit->setRotationCentre(model->transform());
            else if (!orbit)
                engine::Log::error("LevelManager: no orbit camera in the scene to circle the player's horse");
            if (engine::Object* button = entry(upper ? PlayerSprintBtns : PlayerSprintBtns_2, i))
                button->setActive(false);
            if (model) model->setActive(true);
        } else {
            destroyEntry(Player_2, i);
            destroyEntry(PlayerSprintBtns_2, i);
            destroyEntry(Player, i);
            destroyEntry(PlayerSprintBtns, i);
            // The other tier's copy of the selected horse; destroying it again does nothing more.
            if (!upperTier()) {
                destroyEntry(Player, selectedHorse());
                destroyEntry(PlayerSprintBtns, selectedHorse());
            } else {
                destroyEntry(Player_2, selectedHorse());
                destroyEntry(PlayerSprintBtns_2, selectedHorse());
            }
        }
    }
}

void LevelManager::Level_Check() {
    for (int k = 0; k < static_cast<int>(Level.size()); ++k) {
        if (engine::Object* layout = entry(Level, k)) layout->setActive(false);
        if (engine::Text* statement = entry(Level_Statement, k)) statement->object().setActive(false);
    }
    const int level = currentLevel();
    if (engine::Object* layout = entry(Level, level)) layout->setActive(true);
    setActive(StatementsGroup, true);
    if (engine::Text* statement = entry(Level_Statement, level)) statement->object().setActive(true);
}

void LevelManager::setHorsePositions() {
    const int level = currentLevel();
    engine::Object* layout = entry(Level, level);
    engine::Object* marks = layout ? layout->child(0) : nullptr;
    for (int k = 0; k < static_cast<int>(Horse.size()); ++k) {
        engine::Object* horse = entry(Horse, k);
        if (!horse) continue;
        engine::Object* mark = marks ? marks->child(k) : nullptr;
        if (!mark) {
            engine::Log::error(fmt::format("LevelManager: level {} has no start mark {}", level, k));
            continue;
        }
        horse->transform().setPosition(mark->transform().position());
    }
}

void LevelManager::Display_LevelNo_Text() {
    if (engine::Text* text = LevelNo_Text.get()) text->text = fmt::format("Level {}", currentLevel() + 1);
}

void LevelManager::Play_Level(int level) {
    engine::SettingsStore& store = world().settings();
    store.setInt(modeKey(store, keys::CurrentLevel), level);
    world().loadScene(world().activeSceneIndex());
}

void LevelManager::deactive_LevelStatement() {
    if (engine::Text* statement = entry(Level_Statement, currentLevel()))
        statement->object().setActive(false);
    setActive(StatementsGroup, false);
}

void LevelManager::deactive_All_Horses() {
    for (const auto& horse : Horse) setActive(horse, false);
}

}  // namespace game
