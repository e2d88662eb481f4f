// The racers of the race scene carry what the race components read: every candidate player model its
// identity, its locomotion, its rotator, its racer object "Player" with the zone, wall and finish watchers,
// its camera target, starter and sprint button; every rival its name, its identity, its "Ai" tag list and its
// sprint switch. A real race then shows that the zones meet the components that read them.
#include <gtest/gtest.h>

#include <string>

#include "content/horse_identity.hpp"
#include "content/tables.hpp"
#include "engine/physics.hpp"
#include "game/menus/MultiTags.hpp"
#include "game/race/FinalSprint.hpp"
#include "game/race/JoystickPlayerExample.hpp"
#include "game/race/JoystickPlayerMove.hpp"
#include "game/race/LevelManager.hpp"
#include "game/race/RightCollider.hpp"
#include "game/race/StartRace.hpp"
#include "game/race/TurnCollider.hpp"
#include "game/scene_names.hpp"
#include "packages/animal_controller/DelayedEventRaiser.hpp"
#include "packages/animal_controller/EnableDisableEvents.hpp"
#include "packages/animal_controller/HorseLocomotion.hpp"
#include "packages/animal_controller/SprintButton.hpp"
#include "packages/joystick/Joystick.hpp"
#include "packages/race_positions/RacePositionTracker.hpp"
#include "tests/support/game_scenes.hpp"

namespace {

using engine::Object;
namespace names = game::names;
namespace tag = game::tag;

// The child of `parent` with that tag, or nullptr.
Object* childTagged(const Object& parent, const char* wanted) {
    for (engine::Transform* c : parent.transform().children())
        if (c->object().compareTag(wanted)) return &c->object();
    return nullptr;
}

// The watcher directly below a racer object, with the final-sprint banner set.
void expectWatcher(const Object& racer) {
    game::FinalSprint* watcher = nullptr;
    for (engine::Transform* c : racer.transform().children())
        if (auto* w = c->object().getComponent<game::FinalSprint>()) watcher = w;
    ASSERT_NE(watcher, nullptr) << racer.name() << " has no final-stretch watcher below it";
    EXPECT_TRUE(watcher->object().getComponent<engine::BoxCollider>());
    ASSERT_TRUE(watcher->Final_Sprint_Text);
    EXPECT_EQ(watcher->Final_Sprint_Text->name(), names::kFinalSprintText);
    EXPECT_TRUE(racer.getComponent<packages::RacePositionTracker>()) << racer.name();
}

class Racers : public ::testing::Test {
protected:
    void SetUp() override { game.load(content::kRaceScene); }
    testing_support::GameScenes game;
};

// The scene keeps only the chosen candidate, so each one is looked at in a race of its own: a level
// below the upper tier and one in it, for every store horse.
struct Candidate {
    int level;
    int horse;
    friend void PrintTo(const Candidate& c, std::ostream* os) {
        *os << "level " << c.level + 1 << " horse " << c.horse;
    }
};

class PlayerModel : public ::testing::TestWithParam<Candidate> {};

TEST_P(PlayerModel, CarriesWhatTheRaceReads) {
    const Candidate c = GetParam();
    testing_support::GameScenes game;
    game.chooseRace(0, c.level, c.horse);
    game.load(content::kRaceScene);
    auto& levels = game.component<game::LevelManager>("LevelManager");
    const bool upper = c.level >= game::LevelManager::kUpperTierFrom;
    Object& model = *levels.Horse.at(0);
    EXPECT_EQ(model.name().find(" (champion)") != std::string::npos, upper) << model.name();
    // The views know the horse by its identity, never by its name.
    auto* identity = model.getComponent<content::HorseIdentity>();
    ASSERT_NE(identity, nullptr);
    EXPECT_EQ(identity->role, content::HorseIdentity::Role::Player);
    EXPECT_EQ(identity->storeIndex, c.horse);
    EXPECT_EQ(identity->champion, upper);
    auto* locomotion = model.getComponent<packages::HorseLocomotion>();
    ASSERT_NE(locomotion, nullptr);
    EXPECT_TRUE(model.getComponent<engine::Body>());

    Object* rotator = childTagged(model, tag::kRotator);
    ASSERT_NE(rotator, nullptr);
    auto* steer = rotator->getComponent<game::JoystickPlayerMove>();
    ASSERT_NE(steer, nullptr);
    EXPECT_TRUE(steer->joystick);
    EXPECT_NE(childTagged(*rotator, tag::kCameraTarget), nullptr);

    Object* racer = nullptr;
    for (engine::Transform* child : rotator->transform().children())
        if (child->object().name() == names::kPlayer) racer = &child->object();
    ASSERT_NE(racer, nullptr);
    auto* body = racer->getComponent<engine::BoxCollider>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->isTrigger);
    auto* turn = racer->getComponent<game::TurnCollider>();
    ASSERT_NE(turn, nullptr);
    EXPECT_TRUE(turn->cam);
    EXPECT_EQ(turn->Horse.get(), &model);
    EXPECT_TRUE(racer->getComponent<game::RightCollider>());
    auto* walls = racer->getComponent<game::JoystickPlayerExample>();
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->Horse_Rotator.get(), rotator);
    ASSERT_NE(racer->child(0), nullptr);  // the rider, whose first child hides at the finish
    EXPECT_NE(racer->child(0)->child(0), nullptr);
    EXPECT_TRUE(racer->getComponent<packages::RacePositionTracker>()->isPlayer);
    expectWatcher(*racer);

    auto& start = game.component<game::StartRace>("StartRace");
    Object* starter = (upper ? start.PlayersAi : start.PlayersAi_2).at(static_cast<size_t>(c.horse)).get();
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(starter->parent(), &model);
    EXPECT_TRUE(starter->getComponent<packages::DelayedEventRaiser>());
    const auto& sprintButtons = upper ? levels.PlayerSprintBtns : levels.PlayerSprintBtns_2;
    ASSERT_TRUE(sprintButtons.at(static_cast<size_t>(c.horse)));
    auto* sprint = sprintButtons[static_cast<size_t>(c.horse)]->getComponent<packages::SprintButton>();
    ASSERT_NE(sprint, nullptr);
    EXPECT_EQ(sprint->horse.get(), locomotion);
}

std::vector<Candidate> everyCandidate() {
    std::vector<Candidate> all;
    for (int level : {0, game::LevelManager::kUpperTierFrom})
        for (int horse = 0; horse < content::kStoreHorses; ++horse) all.push_back({level, horse});
    return all;
}

INSTANTIATE_TEST_SUITE_P(BothTiers, PlayerModel, ::testing::ValuesIn(everyCandidate()), [](const auto& c) {
    return "level" + std::to_string(c.param.level + 1) + "_horse" + std::to_string(c.param.horse);
});

TEST_F(Racers, EveryRivalIsNamedTaggedAiAndSprintsThroughItsSwitch) {
    auto& levels = game.component<game::LevelManager>("LevelManager");
    auto& start = game.component<game::StartRace>("StartRace");
    ASSERT_EQ(levels.Horse.size(), names::kRivals.size() + 1);  // entry 0 waits for the chosen model
    EXPECT_EQ(levels.AiHorsesCount, static_cast<int>(names::kRivals.size()));
    const engine::Ref<Object>* markers[] = {&levels.Antonio, &levels.Hugo, &levels.Brayden, &levels.Diego};
    for (size_t r = 0; r < names::kRivals.size(); ++r) {
        SCOPED_TRACE(names::kRivals[r]);
        Object& rival = *levels.Horse[r + 1];
        EXPECT_EQ(rival.name(), names::kRivals[r]);
        auto* identity = rival.getComponent<content::HorseIdentity>();
        ASSERT_NE(identity, nullptr);
        EXPECT_EQ(identity->role, content::HorseIdentity::Role::Rival);
        EXPECT_EQ(identity->rivalIndex, static_cast<int>(r));
        auto* tags = rival.getComponent<game::MultiTags>();
        ASSERT_NE(tags, nullptr);
        EXPECT_TRUE(tags->HasTag(tag::kAi));
        EXPECT_TRUE(rival.getComponent<engine::BoxCollider>());
        EXPECT_TRUE(rival.getComponent<packages::EnableDisableEvents>());
        EXPECT_TRUE(rival.getComponent<packages::HorseLocomotion>());
        expectWatcher(rival);
        ASSERT_TRUE(*markers[r]);
        ASSERT_TRUE(start.AiHorse.at(r + 1));
        EXPECT_EQ(start.AiHorse[r + 1]->parent(), &rival);
    }
}

// A whole race of the first level, steering hard right: the turn zones, the right-wall zone of the left
// bend, the sprint zones, the final stretch and the finish all reach the components that read them.
TEST(RealRace, EveryZoneOfTheCourseMeetsTheComponentThatReadsIt) {
    testing_support::GameScenes game;
    game.chooseRace(0, 0, 0);
    game.load(content::kRaceScene);
    auto& levels = game.component<game::LevelManager>("LevelManager");
    bool bannerSeen = false, rivalSprinted = false;
    for (int frame = 0; frame < 60 * 90 && levels.playerPoswithnames.size() < 5; ++frame) {
        if (auto* stick = game.object("Joystick").getComponent<packages::Joystick>())
            stick->setInput(1.0f, 0.0f);
        game.w.frames(1);
        bannerSeen |= game.shown(names::kFinalSprintText);
        for (const char* name : names::kRivals)
            rivalSprinted |= game.object(name).getComponent<packages::EnableDisableEvents>()->enabled();
    }
    EXPECT_TRUE(game.log.contains("Turn Collider Enter"));
    EXPECT_TRUE(game.log.contains("Right Wall collided"));
    EXPECT_TRUE(rivalSprinted);
    EXPECT_TRUE(bannerSeen);
    EXPECT_EQ(levels.playerPoswithnames.size(), 5u);
    EXPECT_NE(levels.playerTempPosition, 0);
}

}  // namespace
