/*
 * Prepares a race from the saved level and horse, then keeps its finishing order. awake() puts the
 * chosen model into Horse[0], and start() relies on that when it moves the horses to their marks.
 * During the race AddPlayerIntoList() appends racers to two parallel lists; checkTotalHorses()
 * compares the count with the number of rivals, and getplayerListwithPositions() turns list
 * indexes into places on the score card. Level and horse indexes pass through the shared stored_
 * guard before they are used.
 */
#include "game/race/LevelManager.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/log.hpp"
#include "engine/world.hpp"
#include "game/race/StartRace.hpp"
#include "game/scene_names.hpp"
#include "game/scene_refs.hpp"
#include "game/state/saved_keys.hpp"
#include "packages/orbit_camera/OrbitCamera.hpp"

namespace game {

int LevelManager::currentLevel() {
    return stored_.resolve(modeKey(world().settings(), keys::CurrentLevel),
                           storedCurrentLevel(world().settings()), Level.size());
}

int LevelManager::selectedHorse() {
    return stored_.resolve(keys::StoreObject_Selected.name,
                           read(world().settings(), keys::StoreObject_Selected), Player.size());
}

void LevelManager::awake() {
    if (!instacne) instacne = this;
    // Logs the raw stored value, before selectedHorse() checks it against Player, so the log can
    // show an index that is not the one played.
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
                   {"LevelNo_Text", static_cast<bool>(LevelNo_Text)},
                   {"LevelWinPosition", !LevelWinPosition.empty()}});
    // One store horse number indexes all four lists, so they must match in length. A mismatch is
    // only logged; selection still runs.
    if (Player_2.size() != Player.size() || PlayerSprintBtns.size() != Player.size() ||
        PlayerSprintBtns_2.size() != Player.size())
        engine::Log::error(
            fmt::format("LevelManager: Player, Player_2, PlayerSprintBtns and PlayerSprintBtns_2 differ in "
                        "length ({}, {}, {}, {})",
                        Player.size(), Player_2.size(), PlayerSprintBtns.size(), PlayerSprintBtns_2.size()));
    // The rivals plus the player: 4 rivals need 5 rows. A negative count is raised to 0 first, as
    // the cast to size_t would otherwise turn it into a huge number.
    const size_t racers = static_cast<size_t>(std::max(AiHorsesCount, 0)) + 1;
    if (positionNo.size() < racers || playerName.size() < racers)
        engine::Log::error(
            fmt::format("LevelManager: the score card has {} position rows and {} name rows for "
                        "{} racers; the racers beyond them get no row",
                        positionNo.size(), playerName.size(), racers));
    // Has to happen here and not in start(), where setHorsePositions() already needs the chosen
    // model in Horse[0].
    selectPlayer();
}

void LevelManager::start() {
    Level_Check();
    setHorsePositions();
    Display_LevelNo_Text();
    engine::Log::info(fmt::format("value of level {}", currentLevel()));
}

// Destroys the object but leaves its slot in the list, so the indexes of the other horses stay
// valid during the loop in selectPlayer().
void LevelManager::destroyEntry(const std::vector<engine::Ref<engine::Object>>& list, int i) {
    if (engine::Object* o = entry(list, i)) world().destroy(*o);
}

// Walks the store horses once, keeping the selected index in the tier of the current level and
// destroying the rest. With level index 5 and horse 2, Player[2] stays, while the pass for horse 0
// already removes Player_2[2] along with both models of horse 0.
void LevelManager::selectPlayer() {
    for (int i = 0; i < static_cast<int>(Player.size()); ++i) {
        const int s = selectedHorse();
        if (i == s) {
            const bool upper = upperTier();
            engine::Object* model = entry(upper ? Player : Player_2, i);
            // A scene may list no horses at all; slot 0 must exist before the model is assigned to
            // it.
            if (Horse.empty()) Horse.resize(1);
            Horse[0] = model;
            packages::OrbitCamera* orbit = packages::OrbitCamera::instance.get();
            // Searches the scene when no camera has published itself yet, so the result does not
            // hang on which component wakes first.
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

engine::Object* LevelManager::layout(int level) {
    if (level < 0 || level >= static_cast<int>(Level.size())) return nullptr;
    // A reference into Level, so that a new layout is stored in its slot and later calls return
    // the same object instead of building another. buildLayout must not resize Level, or this
    // reference would dangle.
    auto& place = Level[static_cast<size_t>(level)];
    if (!place && buildLayout) place = &buildLayout(level);
    return place.get();
}

void LevelManager::Level_Check() {
    for (int k = 0; k < static_cast<int>(Level.size()); ++k) {
        // Uses entry() and not layout(), which would build every level's course just to hide it.
        if (engine::Object* built = entry(Level, k)) built->setActive(false);
        if (engine::Text* statement = entry(Level_Statement, k)) statement->object().setActive(false);
    }
    const int level = currentLevel();
    // Comes after the loop, which has also hidden this layout if it was already built. This is the
    // one call here that may build a course.
    if (engine::Object* shown = layout(level)) shown->setActive(true);
    setActive(StatementsGroup, true);
    if (engine::Text* statement = entry(Level_Statement, level)) statement->object().setActive(true);
}

// Horse k takes the place of child k under the layout's first child. Only the position is copied,
// so each horse keeps its own rotation. Without a layout or its marks, every horse present is
// logged and stays where it was.
void LevelManager::setHorsePositions() {
    const int level = currentLevel();
    engine::Object* course = layout(level);
    engine::Object* marks = course ? course->child(0) : nullptr;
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
    // Stored levels count from 0, so index 0 is shown as "Level 1".
    if (engine::Text* text = LevelNo_Text.get()) text->text = fmt::format("Level {}", currentLevel() + 1);
}

void LevelManager::Play_Level(int level) {
    engine::SettingsStore& store = world().settings();
    // Stored before the reload, because the restarted scene learns its level from the settings.
    // The value is not checked here; currentLevel() does that when it reads it.
    store.setInt(modeKey(store, keys::CurrentLevel), level);
    world().loadScene(world().activeSceneIndex());
}

void LevelManager::deactive_LevelStatement() {
    if (engine::Text* statement = entry(Level_Statement, currentLevel()))
        statement->object().setActive(false);
    setActive(StatementsGroup, false);
}

void LevelManager::deactive_All_Horses() {
    // Entry 0 is the player's own model, so the player's horse disappears together with the
    // rivals.
    for (const auto& horse : Horse) setActive(horse, false);
}

// --- the finishing order -----------------------------------------------------------------------

namespace {
const engine::Color kPlayerRow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};  // the player's row, yellow
}  // namespace

// Racers are told apart by object, not by name, so two racers sharing a name would both be
// entered.
bool LevelManager::AddPlayerIntoList(engine::Object& racer) {
    for (const auto& entered : playerPoswithnames)
        if (entered.get() == &racer) {
            engine::Log::info(fmt::format(
                "LevelManager: {} has already finished; crossing again is not counted", racer.name()));
            return false;
        }
    playerPoswithnames.push_back(&racer);
    const StartRace* start = StartRace::instance.get();
    // Must grow together with playerPoswithnames, since index i means the same racer in both. That
    // is why a time of 0 is entered even when there is no StartRace to ask.
    finishSeconds.push_back(!start                           ? 0.0f
                            : racer.name() == names::kPlayer ? start->timer
                                                             : start->sinceRelease());
    return true;
}

bool LevelManager::checkTotalHorses() const {
    // With 4 rivals this turns true at the fifth entry, the player included.
    return static_cast<int>(playerPoswithnames.size()) > AiHorsesCount;
}

int LevelManager::winPosition() {
    // The level was already checked against Level; this second check is for a win table shorter
    // than Level. With 5 entries and level index 7, the index falls back to 0 and the first entry
    // applies.
    const int level = stored_.resolve(modeKey(world().settings(), keys::CurrentLevel), currentLevel(),
                                      LevelWinPosition.size());
    // With no table (a scene wired wrong, named at creation) only first place wins.
    return LevelWinPosition.empty() ? 1 : LevelWinPosition[static_cast<size_t>(level)];
}

// Takes a row index from 0 and a place from 1. The two captions are handled separately, so a row
// lacking one still shows the other.
void LevelManager::fillRow(int i, int position, const std::string& name) {
    if (engine::Text* number = entry(positionNo, i)) {
        number->object().setActive(true);
        number->text = fmt::format("{}", position);
    }
    if (engine::Text* shown = entry(playerName, i)) {
        shown->object().setActive(true);
        shown->text = name;
    }
}

void LevelManager::getplayerListwithPositions() {
    // Each rival's marker, hidden when that rival finishes.
    const std::pair<const char*, engine::Ref<engine::Object>*> rivals[] = {{names::kAntonio, &Antonio},
                                                                           {names::kHugo, &Hugo},
                                                                           {names::kBrayden, &Brayden},
                                                                           {names::kDiego, &Diego}};
    for (int i = 0; i < static_cast<int>(playerPoswithnames.size()); ++i) {
        engine::Object* racer = entry(playerPoswithnames, i);
        // A racer that no longer exists leaves its row unfilled but still uses up its place: if
        // entry 1 is gone, entry 2 remains third.
        if (!racer) continue;
        const int p = i + 1;
        const std::string& n = racer->name();
        if (n == names::kPlayer) {
            playerTempPosition = p;
            engine::Log::info(fmt::format("player name  {}   comes at Position   {}\n", n, p));
            fillRow(i, p, n);
            if (engine::Object* player = world().find(names::kPlayer))
                if (engine::Object* inner = player->child(0))
                    if (engine::Object* innermost = inner->child(0)) innermost->setActive(false);
            if (StartRace* start = StartRace::instance.get()) setActive(start->Gameplay, false);
            if (engine::Text* number = entry(positionNo, i)) number->color = kPlayerRow;
            if (engine::Text* shown = entry(playerName, i)) shown->color = kPlayerRow;
            engine::SettingsStore& store = world().settings();
            // Writes 0 as well as 1, so a later, worse finish on the same level clears an earlier
            // first place. The game:: prefix is needed because the member currentLevel() hides the
            // free function.
            store.setInt(composedKey(keys::FirstPosition, game::currentLevel(store)), p == 1 ? 1 : 0);
        } else {
            engine::Log::info(fmt::format("other player name    {}   comes at Position  {}\n", n, p));
            // A rival whose name is not in the table still gets its row below; just no marker is
            // hidden.
            for (const auto& [name, marker] : rivals)
                if (n == name) setActive(*marker, false);
            fillRow(i, p, n);
        }
    }
}

}  // namespace game
