/*
 * Checks how a match is filled with characters: team, slot, name and record for each one, bot
 * names that do not clash, what is held back until play starts, and where characters come back
 * after a knock-out. Most tests open the standard arena and inspect the result. The name and
 * general spawner tests instead register small content files of their own, so that names or bots
 * run short and the fallback has to work.
 */
#include <set>

#include "abilities/ability_handler.h"
#include "ai/ai_manager.h"
#include "analytics/game/player_session_record.h"
#include "arena/hud/nickname.h"
#include "arena/match/game_state_manager.h"
#include "arena/spawning/game_characters_spawner.h"
#include "arena/spawning/random_names.h"
#include "arena/spawning/spawn_points.h"
#include "characters/movement/basic_movement.h"
#include "engine/content/content.h"
#include "engine/core/random.h"
#include "rig/account.h"
#include "support/arena_test.h"

namespace {

using SpawningTest = ArenaTest;

TEST_F(SpawningTest, OrbRushPutsThePlayerOnTheFirstTeamAndFillsEverySlot) {
    OpenArena();
    // The allies leave out the player himself, so both teams have three.
    ASSERT_EQ(allies.size(), 2);
    ASSERT_EQ(enemies.size(), 3);
    EXPECT_EQ(player->currLevel(), 20) << "a first match";
    // The spawner is gone once it has filled the slots, so the characters are looked up directly
    // from here on.
    EXPECT_FALSE(FindFirst<GameCharactersSpawner>());

    const auto records = Content::Load<PlayerSessionRecordValues>("values/player_session_records");
    EXPECT_EQ(records->value[player->roomCharacterID]->value.power, 1);
    std::set<std::string> names;
    for (const Ref<PlayerHandler>& character : FindAll<PlayerHandler>()) {
        // The slot ties everything together: it is the index of the session record and of the
        // spawn point, and slots 0 to 2 are the player's side.
        const int slot = character->roomCharacterID;
        const NickNameUI::NicknameTarget& label = *character->Get<NickNameUI::NicknameTarget>();
        const Vec3 point = SpawnPoints::GetSpawnTranform(slot)->Position();
        EXPECT_LT(Distance(character->Position(), point), 0.01F);
        EXPECT_EQ(label.GetCategory() == NickNameUI::Category::BLUE, slot < 3);
        EXPECT_EQ(label.characterKey == "Tumbo", character == player);
        EXPECT_EQ(records->value[slot]->value.displayName, label.GetNickname());
        // An insert reports false for a name already in the set, so this fails on the first
        // duplicate.
        EXPECT_TRUE(names.insert(label.GetNickname()).second) << label.GetNickname();
        EXPECT_TRUE(character == player || records->value[slot]->value.mmr >= 1);
        EXPECT_GE(records->value[slot]->value.power, 1) << label.GetNickname();
    }
}

TEST_F(SpawningTest, BotNamesStepPastTakenOnesWithoutDrawingAgain) {
    LogIn(Launch({.firstScene = ""}));
    Content::AddFile("names", R"(
asset: RandomNameGeneratorSystem
data: {FirstNames: [Big], LastNames: [Bonk], UserNames: [Mango, Fudge]}
)");
    const Ref<RandomNameGeneratorSystem> names = Content::Load<RandomNameGeneratorSystem>("names");
    constexpr int kBots = 8;
    for (const int seed : {1, 2, 3, 4, 5}) {
        // The first pass draws with nothing taken, to learn which names this seed gives.
        Random::Seed(seed);
        std::vector<std::string> drawn;
        drawn.reserve(kBots);
        for (int bot = 0; bot < kBots; ++bot) {
            drawn.push_back(names->GetRandomName());
        }
        // One more draw serves as a fingerprint of the generator's state. If the second pass used
        // more or fewer random numbers, its own extra draw would almost surely differ.
        const int after = Random::Range(0, 1000000);

        Random::Seed(seed);
        std::vector<std::string> taken = {"Fudge"};
        for (int bot = 0; bot < kBots; ++bot) {
            const std::string name = names->GetRandomName(taken);
            // Only a name that is still free must come out unchanged. If the seed draws Fudge,
            // which is taken from the start, another name has to be found.
            if (std::ranges::find(taken, drawn[bot]) == taken.end()) {
                EXPECT_EQ(name, drawn[bot]) << "a free name stays as drawn, seed " << seed;
            }
            EXPECT_EQ(std::ranges::find(taken, name), taken.end()) << name << ", seed " << seed;
            taken.push_back(name);
        }
        EXPECT_EQ(Random::Range(0, 1000000), after) << "the same random numbers, seed " << seed;
    }
}

TEST_F(SpawningTest, NobodyCastsFromASpawnPad) {
    OpenArena();
    player->BasicMovement()->MovementActivate(true);
    rig->Step(3);
    EXPECT_TRUE(player->BasicMovement()->IsOnSpawnPlatform);
    EXPECT_FALSE(player->AbilityHandler()->IsAbilityReadyInSlot(0));
    // Three units to the side is enough to leave the pad, and the ability is ready as soon as he
    // is off it.
    Place(player, player->Position() + Vec3(3, 0, 0));
    EXPECT_FALSE(player->BasicMovement()->IsOnSpawnPlatform);
    EXPECT_TRUE(player->AbilityHandler()->IsAbilityReadyInSlot(0));
}

TEST_F(SpawningTest, TheGeneralSpawnerRefillsItsPoolAndHoldsEverybodyUntilPlayStarts) {
    LogIn(Launch({.firstScene = ""}));
    // Two bots only, so that the pool must be refilled.
    for (const std::string character : {"tumbo", "spider"}) {
        // The path built here must match the entities listed in the scene below, so both files are
        // registered before it opens.
        Content::AddFile("two_bots/" + character, "name: Bot\ntemplate: characters/roster/" +
                                                      character + "\nwith: {form: bot}\n");
    }
    Content::AddFile("free_for_all", R"(
scene: Free For All
extends: match/spawner
grid: 1.1.1.2.2.2
set:
  Bots:
    AIManager:
      aiTemplates:
        - {key: Tumbo, entities: [two_bots/tumbo], skinNames: [Tumbo]}
        - {key: Spider, entities: [two_bots/spider], skinNames: [Spider]}
)");
    rig->OpenScene("Free For All");
    rig->Wait(3.5);
    const std::vector<Ref<PlayerHandler>> everybody = GameCharactersSpawner::instance->playerObjs;
    const auto canMove = [](Ref<PlayerHandler> it) {
        return it->BasicMovement()->IsMovementActivate();
    };
    EXPECT_EQ(everybody.size(), 6);
    // After 3.5 seconds all six are present but still held, and play must begin within one more
    // second.
    EXPECT_TRUE(std::ranges::none_of(everybody, canMove));
    rig->Until(
        [] { return GameStateManager::Instance()->Current() == GameStateManager::State::PLAYING; },
        "play", 1);
    EXPECT_TRUE(canMove(everybody.front()));
}

TEST_F(SpawningTest, RespawnsAvoidTheLastTwoPointsOfAnyTeam) {
    OpenArena();
    std::vector<Ref<Entity>> picks;
    for (int i = 0; i < 12; ++i) {
        picks.push_back(RespawnPointHandler::GetRandomPoint(1));
        EXPECT_LT(picks.back()->Position().x, 0);
        // Three points with the last two barred leave one choice, so after A, B, C the next must
        // be A again. The first three picks have no such history to compare.
        EXPECT_TRUE(i < 3 || (picks[i] == picks[i - 3] && picks[i] != picks[i - 1]));
    }
    EXPECT_GT(RespawnPointHandler::GetRandomPoint(2)->Position().x, 0);

    // The only point left was used last and belongs to another team, yet it must be given rather
    // than nothing.
    RespawnPointHandler::instance->spawnPoints = {picks.back()};
    EXPECT_EQ(RespawnPointHandler::GetRandomPoint(3), picks.back()) << "the only one there is";
}

}  // namespace
