#include "ai/ai_handler.h"
#include "ai/ai_manager.h"
#include "ai/ai_movement.h"
#include "ai/ai_settings.h"
#include "ai/objectives/ai_objective.h"
#include "arena/orbs/orb_carrier.h"
#include "characters/movement/basic_movement.h"
#include "characters/stun_handler.h"
#include "engine/content/content.h"
#include "engine/core/format.h"
#include "support/arena_test.h"
#include "support/engine_test.h"

namespace {

class Bots : public ArenaTest {
protected:
    /// Gives one enemy the behaviour made of these objectives, and stands everybody far apart.
    void Begin(std::string_view objectives, std::string_view objects = {}) {
        OpenArena(objects);
        bot = enemies.at(0).As<AIHandler>();
        bot->BasicMovement()->MovementActivate(true);
        Place(bot, {0, 0, -3});
        Place(player, {-14, 0, 3});
        Place(allies.at(0), {14, 0, 3});
        Place(allies.at(1), {14, 0, -3});
        Content::AddFile("behaviour", Format("asset: AISettings\nsettingsData: ai/tuning/normal\n"
                                             "objectiveStates: [{{aIObjectives: [{0}]}}]",
                                             objectives));
        bot->SetAISettings(Content::Load<AISettings>("behaviour"), 1);
    }

    Ref<AIHandler> bot;
};

TEST_F(Bots, NeverRepeatTheirLastTwoChoices) {
    Begin("{asset: IdleType}, {asset: IdleType}, {asset: IdleType, randomizeWeight: 1}");
    std::vector<ObjectId> chosen;
    for (int i = 0; i < 9; ++i) {
        bot->RandomizeNextAIObjective(true);
        chosen.push_back(bot->CurrObjective.Id());
    }
    EXPECT_EQ(std::set(chosen.begin(), chosen.begin() + 3).size(), 3U);
    EXPECT_TRUE(std::equal(chosen.begin() + 3, chosen.end(), chosen.begin()));
}

TEST_F(Bots, ObjectivesThatAllGiveUpAtOnceDoNotRecurseForEver) {
    Begin(
        "{asset: AbilityType}, {asset: StrafingAttack}, {asset: AbilityType}, {asset: CowardType}");
    bot->RandomizeNextAIObjective(true);
    rig->Wait(3);
}

TEST_F(Bots, EachAttackerPicksItsOwnKindOfTarget) {
    Begin("ai/objectives/attack, ai/objectives/attack_weakest");
    Place(player, {3, 0, -3});
    Place(allies[0], {-5, 0, -3});
    Place(allies[1], {7, 0, -3});
    allies[0]->StunHandler()->SetCurrentHP(10);
    GiveOrbs(allies[1], 2);
    const std::pair<const char*, Ref<PlayerHandler>> cases[] = {
        {"attack", player}, {"attack_weakest", allies[0]}, {"hunt", allies[1]}};
    for (const auto& [name, target] : cases) {
        Content::Load<AIObjective>(Format("ai/objectives/{0}", name))->ExecuteObjective(*bot);
        EXPECT_EQ(bot->CurrChasingTarget, target) << name;
    }
    player->BasicMovement()->IsInvincible = true;
    bot->ForceObjective(AIState::ATTACK);
    EXPECT_EQ(bot->CurrChasingTarget, allies[0]);
}

TEST_F(Bots, WalkUpToAnEnemyAndHitIt) {
    Begin("ai/objectives/attack, ai/objectives/attack_again, ai/objectives/hunt");
    Place(player, {-12, 0, -3});
    rig->Until([&] { return player->StunHandler()->currHp < player->StunHandler()->maxHp; },
               "a hit", 20);
}

TEST_F(Bots, LosingTheTargetEndsARunAndRestoresTheStopDistance) {
    Begin(
        "ai/objectives/strafe, {asset: TerminateType, detectionMask: PLM, nearRangeRandomdistance: "
        "12}");
    const float usual = bot->AIMovement()->StopDistance;
    for (const AIState kind : {AIState::STRAFING, AIState::TERMINATE}) {
        player->GetEntity()->SetActive(true);
        Place(player, bot->Position() + Vec3(9, 0, 0));
        bot->ForceObjective(kind);
        // As the end of a far leg does.
        bot->CurrObjective->ExecuteObjective(*bot);
        ASSERT_EQ(bot->CurrAIState, kind);
        player->GetEntity()->SetActive(false);
        rig->Step(3);
        EXPECT_EQ(bot->CurrAIState, AIState::NONE);
        EXPECT_EQ(bot->AIMovement()->StopDistance, usual);
    }
}

// The pad at (16, 0, 0) marches a bot back off it, toward the wall it flees from: a flight
// to that wall must be given up.
TEST_F(Bots, GiveUpAFlightThatASpawnPadTurnsBack) {
    Begin("ai/objectives/flee", "Wall: {template: match/props/wall, position: [18, 0, 0]}");
    Place(allies.at(0), {-14, 0, 3});
    Place(allies.at(1), {-14, 0, -3});
    Place(bot, {11, 0, 0});
    Place(player, {7, 0, 0});
    bot->ForceObjective(AIState::FLEEING);
    ASSERT_EQ(bot->CurrAIState, AIState::FLEEING);
    rig->Until([&] { return bot->CurrAIState != AIState::FLEEING; }, "the flight given up", 5);
}

// The pad at (16, 0, 0) marches a bot back off it, away from the candy between it and the wall,
// while the straight way to that candy leads back onto the pad: the bot must give that candy up
// and leave it alone rather than walk on the spot at the pad's edge.
TEST_F(Bots, LeaveACandyAloneThatASpawnPadTurnsBack) {
    Begin("ai/objectives/steal",
          "Wall: {template: match/props/wall, position: [18.5, 0, 0]}, Candy: {template: "
          "match/props/candy, position: [17.4, 0, 0], Orb: {isCollectable: true}}");
    Place(allies.at(0), {-14, 0, 3});
    Place(allies.at(1), {-14, 0, -3});
    Place(player, {-14, 0, -3});
    Place(bot, {15, 0, 0});
    ASSERT_TRUE(bot->BasicMovement()->IsOnSpawnPlatform);
    rig->Wait(0.5);
    EXPECT_NE(bot->CurrAIState, AIState::STEAL);
    EXPECT_FALSE(Content::Load<AIObjective>("ai/objectives/steal")->ExecuteObjective(*bot));
}

using BotTiers = EngineTest;

TEST_F(BotTiers, ThresholdsAreUpperBoundsAndListsWrapRound) {
    EXPECT_FALSE(AIManager::GetAISettingsWithMMR(0, 0, true)->settingsData);
    LoadObjects(R"(
Manager:
  AIManager:
    aiRankingSettings:
      - {gamesPlayed: 3, playerAISettings: [ai/orb_rush/normal],
         enemyAISettings: [ai/orb_rush/easy, ai/orb_rush/normal]}
      - {gamesPlayed: 15, playerAISettings: [ai/orb_rush/normal],
         enemyAISettings: [ai/orb_rush/normal]}
      - {playerAISettings: [ai/orb_rush/hard], enemyAISettings: [ai/orb_rush/hard]}
    aiTemplates: [{key: Spider, entities: [characters/bot/spider], skinNames: [Spider]}]
)");
    const auto tier = [](float games, int index) {
        return AIManager::GetAISettingsWithMMR(games, index, false)->assetName;
    };
    EXPECT_EQ(tier(3, 0), "easy");
    EXPECT_EQ(tier(3, 5), "normal");
    EXPECT_EQ(tier(4, 0), "normal");
    EXPECT_EQ(tier(1000, 0), "hard");
    EXPECT_TRUE(AIManager::GetAiTemplateEntity(" spi der", 0));
    EXPECT_THROW(AIManager::GetAiTemplateEntity("Nobody", 0), std::invalid_argument);
}

}  // namespace
