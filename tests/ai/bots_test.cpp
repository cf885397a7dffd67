#include "abilities/ability_handler.h"
#include "ai/ai_handler.h"
#include "ai/ai_manager.h"
#include "ai/ai_movement.h"
#include "ai/ai_settings.h"
#include "ai/conditions/objective_condition.h"
#include "ai/objectives/ai_objective.h"
#include "ai/perception.h"
#include "arena/level/destructable_object.h"
#include "arena/level/power_packs.h"
#include "arena/orbs/orb.h"
#include "arena/orbs/orb_carrier.h"
#include "backend/backend_system.h"
#include "backend/records/user_game_modes.h"
#include "characters/movement/basic_movement.h"
#include "characters/orb_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/content.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "foundation/game_mode_keys.h"
#include "support/arena_test.h"
#include "support/engine_test.h"

namespace {

/// Stands for an objective of any kind: it takes over and counts how often it was started and
/// abandoned; one that gives up at once asks straight away for the next choice.
class TallyObjective : public AIObjective {
public:
    AIState kind = AIState::NONE;
    bool givesUpAtOnce = false;
    FIELDS_WITH_BASE(AIObjective, kind, givesUpAtOnce)

    int started = 0;
    int abandoned = 0;

    bool ExecuteObjective(AIHandler& bot) override {
        ++started;
        return givesUpAtOnce ? GiveUp(bot, true) : TakeOver(bot, kind);
    }
    void AbandonObjective(AIHandler& bot, bool isInstantObjective) override {
        ++abandoned;
        EndRun(bot, isInstantObjective);
    }
    AIState GetObjectiveType(const AIHandler&) const override { return kind; }
};
REGISTER(TallyObjective)

class GivenCondition : public ObjectiveCondition {
public:
    bool holds = true;
    FIELDS_WITH_BASE(ObjectiveCondition, holds)

    bool IsConditionMet(const AIHandler&) const override { return holds; }
};
REGISTER(GivenCondition)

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
        Behave(Format("objectiveStates: [{{aIObjectives: [{0}]}}]", objectives));
    }
    /// Gives the bot a new behaviour, with the normal tuning unless it has its own.
    void Behave(std::string_view behaviour) {
        const std::string name = Format("behaviour_{0}", ++behaviours);
        const bool isTuned = behaviour.find("settingsData:") != std::string_view::npos;
        Content::AddFile(name,
                         Format("asset: AISettings\n{0}{1}",
                                isTuned ? "" : "settingsData: ai/tuning/normal\n", behaviour));
        bot->SetAISettings(Content::Load<AISettings>(name), 1);
    }
    /// The objective at this place of the first group.
    Ref<TallyObjective> Tally(std::size_t index) const {
        return bot->aISettings->objectiveStates.at(0)->aIObjectives.at(index).As<TallyObjective>();
    }

    Ref<AIHandler> bot;
    int behaviours = 0;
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
        "{asset: AbilityType}, {asset: StrafingAttack}, {asset: AbilityType}, {asset: CowardType}, "
        "{asset: TallyObjective, givesUpAtOnce: true}");
    const Ref<TallyObjective> tally = Tally(4);
    bot->RandomizeNextAIObjective(true);
    // The chain of instant choices is cut short and goes on after an objective delay...
    const int atFirst = tally->started;
    EXPECT_GE(atFirst, 1);
    EXPECT_LE(atFirst, 8);
    EXPECT_FALSE(bot->CurrObjective);
    // ...so the bot keeps choosing, without end and without piling up.
    rig->Wait(3);
    EXPECT_GT(tally->started, atFirst);
    EXPECT_LT(tally->started, atFirst + 3 * 60);
}

TEST_F(Bots, WithEveryWeightZeroTheFirstObjectiveLeftIsChosen) {
    Begin(
        "{asset: TallyObjective, randomizeWeight: 0}, {asset: TallyObjective, randomizeWeight: 0}");
    for (const std::size_t expected : {0, 1}) {
        bot->AbandonObjective();
        bot->RandomizeNextAIObjective(true);
        EXPECT_EQ(bot->CurrObjective, Tally(expected)) << expected;
    }
}

// A probe forces its objective on the bot in its own mode only, and leaves the bot alone while it
// is already doing just that.
TEST_F(Bots, APickupWithinReachForcesItsObjectiveInItsModeOnly) {
    Begin("{asset: TallyObjective}");
    const struct {
        const char* mode;
        const char* pickup;
        AIState forced;
    } cases[] = {
        {GameModeKeys::ORB_RUSH, "match/props/candy", AIState::STEAL},
        {GameModeKeys::BATTLE_ROYALE, "match/props/power_pack", AIState::POWERPACK},
        {GameModeKeys::ORB_RUSH, "match/props/power_pack", AIState::NONE},
        {GameModeKeys::PAYLOAD, "match/props/candy", AIState::NONE},
    };
    // Away from the bushes, which the probe would see first.
    Place(bot, {-8, 0, -3});
    for (const auto& [mode, pickup, forced] : cases) {
        Behave(
            "objectiveStates: [{aIObjectives: [{asset: TallyObjective, randomizeWeight: 1}, "
            "{asset: TallyObjective, randomizeWeight: 0, kind: STEAL}, "
            "{asset: TallyObjective, randomizeWeight: 0, kind: POWERPACK}]}]");
        BackendSystem::UserGameModes().selected = mode;
        bot->RandomizeNextAIObjective(true);
        ASSERT_EQ(bot->CurrObjective, Tally(0));
        const Ref<Entity> thing = Instantiate(Content::Template(pickup),
                                              bot->Position() + Vec3(2, 0, 0), Quat(1, 0, 0, 0));
        // As where it lands after a throw.
        if (const Ref<Orb> candy = thing->Get<Orb>()) {
            candy->Collectable(true);
        } else {
            thing->Get<LevelObjPack>()->EnableCollectable();
        }
        rig->Step(10);
        const std::size_t index = forced == AIState::STEAL       ? 1
                                  : forced == AIState::POWERPACK ? 2
                                                                 : 0;
        EXPECT_EQ(bot->CurrObjective, Tally(index)) << mode << " " << pickup;
        EXPECT_EQ(Tally(index)->started, 1) << mode << " " << pickup;
        EXPECT_EQ(Tally(0)->abandoned, index == 0 ? 0 : 1) << mode << " " << pickup;
        thing->Destroy();
        rig->Step();
    }
}

// In a scene with no orb tracker nor cart, an Orb Rush bot counts the tie as losing, and so does a
// Payload defender told to worry at any share of the track; an attacker, and the bots of other
// modes, do not. Only in RPS Mode is a character that the bot's team cannot hurt no enemy worth
// going after.
TEST_F(Bots, TheSelectedModeSaysWhetherTheOtherSideLeadsAndWhoIsWorthGoingAfter) {
    Begin("{asset: TallyObjective}");
    Content::AddFile("test/opponent_winning", "{asset: IsOpponentWinning, conditionValue: -1}");
    const Ref<ObjectiveCondition> isLosing =
        Content::Load<ObjectiveCondition>("test/opponent_winning");
    const struct {
        const char* mode;
        bool isLosing;
        bool isWorthGoingAfter;
    } cases[] = {
        {GameModeKeys::ORB_RUSH, true, true},
        {GameModeKeys::PAYLOAD, bot->OrbHandler()->TeamID() != 1, true},
        {GameModeKeys::BATTLE_ROYALE, false, true},
        {GameModeKeys::RPS_MODE, false, false},
        {"Gold Madness", false, true},
    };
    player->StunHandler()->specificTeamDamage = StunHandler::kHurtByAll;
    for (const auto& [mode, losing, worth] : cases) {
        BackendSystem::UserGameModes().selected = mode;
        EXPECT_EQ(isLosing->IsConditionMet(*bot), losing) << mode;
        EXPECT_EQ(Perception::IsValidEnemy(*bot, *player, {.onlyBeatable = true}), worth) << mode;
        EXPECT_TRUE(Perception::IsValidEnemy(*bot, *player, {})) << mode;
    }
}

TEST_F(Bots, CastTheFirstAbilityAtABreakableBesideTheObjectiveWhenItIsReady) {
    Begin("{asset: TallyObjective}");
    bot->RandomizeNextAIObjective(true);
    Place(bot, {-8, 0, -3});
    const AbilityHandler& abilities = *bot->AbilityHandler();
    bot->BasicMovement()->IsStunned = true;
    const Ref<DestructableObject> crate =
        Instantiate(Content::Template("match/props/crate"), bot->Position() + Vec3(1.6F, 0, 0),
                    Quat(1, 0, 0, 0))
            ->Get<DestructableObject>();
    rig->Step(5);
    EXPECT_EQ(abilities.AbilityExecuteTime, 0);
    bot->BasicMovement()->IsStunned = false;
    rig->Until([&] { return abilities.AbilityExecuteTime > 0; }, "a cast", 1);
    rig->Wait(1);
    EXPECT_LT(crate->Health(), crate->maxHealth) << abilities.CharacterName;
    EXPECT_EQ(bot->CurrObjective, Tally(0));
    EXPECT_EQ(Tally(0)->abandoned, 0);
}

// The arena has no crate until this one is put in the bot's way.
TEST_F(Bots, StepAsideForACrateInTheirWay) {
    Begin("{asset: TallyObjective}");
    Place(bot, {-8, 0, -3});
    AIMovement& legs = *bot->Get<AIMovement>();
    legs.SetPos(bot->Position() + Vec3(6, 0, 0));
    rig->Step(5);
    EXPECT_FALSE(legs.isSteering);
    Instantiate(Content::Template("match/props/crate"), bot->Position() + Vec3(1.5F, 0, 0),
                Quat(1, 0, 0, 0));
    rig->Until([&] { return legs.isSteering; }, "a step aside", 1);
}

// The countdown passes over a missing condition, takes the first group that holds, and is over
// after one go; it stays over when no group holds.
TEST_F(Bots, TheOverrideCountdownTakesTheFirstGroupThatHoldsOnce) {
    Begin("{asset: TallyObjective}");
    for (const bool anyHolds : {true, false}) {
        Behave(Format(R"(settingsData: {{extends: ai/tuning/normal, minOverrideInterval: 1,
                                           maxOverrideInterval: 1}}
objectiveStates: [{{aIObjectives: [{{asset: TallyObjective}}]}}]
aiObjectiveOverrides:
  - objectiveConditions: [{{asset: GivenCondition, holds: false}}]
    aIObjectives: [{{asset: TallyObjective}}]
  - objectiveConditions: [{{asset: GivenCondition, holds: {0}}}]
    aIObjectives: [{{asset: TallyObjective}}]
)",
                      anyHolds ? "true" : "false"));
        std::vector<AIObjectiveState>& overrides = bot->aISettings->aiObjectiveOverrides;
        overrides[1].objectiveConditions.insert(overrides[1].objectiveConditions.begin(), nullptr);
        const auto started = [&](std::size_t group) {
            return overrides[group].aIObjectives[0].As<TallyObjective>()->started;
        };
        bot->RandomizeNextAIObjective(true);
        bot->StartOverrideRoutine();
        rig->Wait(0.9);
        EXPECT_FALSE(bot->IsAIOverride);
        rig->Wait(0.2);
        EXPECT_EQ(started(0), 0);
        EXPECT_EQ(started(1), anyHolds ? 1 : 0);
        EXPECT_EQ(bot->IsAIOverride, anyHolds);
        EXPECT_EQ(Tally(0)->abandoned, anyHolds ? 1 : 0);
        // Nothing starts the countdown again.
        rig->Wait(3);
        EXPECT_EQ(started(1), anyHolds ? 1 : 0);
    }
}

// The error turns the aim by one unit to the left or the right, across it and level, and only
// where the tuning asks for it.
TEST_F(Bots, AimErrorAddsAUnitSidewaysToOneSideOrTheOther) {
    Begin("{asset: TallyObjective}");
    for (const bool hasError : {true, false}) {
        Behave(Format("settingsData: {{extends: ai/tuning/normal, abilityOffsetRate: {0}}}",
                      hasError ? 1 : 0));
        const Vec3 aim(3, 0, 4);
        std::set<int> sides;
        for (int i = 0; i < 40; ++i) {
            const Vec3 error = bot->GetAbilityOffsetDirection(aim) - aim;
            if (!hasError) {
                EXPECT_EQ(error, Vec3(0));
                continue;
            }
            EXPECT_NEAR(Length(error), 1, 1e-4);
            EXPECT_NEAR(Dot(error, aim), 0, 1e-4);
            sides.insert(error.x > 0 ? 1 : -1);
        }
        EXPECT_EQ(sides.size(), hasError ? 2U : 0U);
    }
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

// A flight from someone in the air, knocked up or leaping, is a flight along the ground: a refuge
// below the floor or above it is never reached, and the bot would stand there for the rest of the
// match.
TEST_F(Bots, AFlightFromSomeoneInTheAirEndsOnTheGround) {
    Begin("ai/objectives/flee", "Wall: {template: match/props/wall, position: [0, 0, -7]}");
    for (const float height : {2.5F, -2.5F}) {
        Place(bot, {0, 0, -3});
        Place(player, {0, height, -1});
        bot->ForceObjective(AIState::FLEEING);
        ASSERT_EQ(bot->CurrAIState, AIState::FLEEING) << height;
        EXPECT_EQ(bot->CurrFleeingPos.y, bot->Position().y) << height;
        rig->Until([&] { return bot->CurrAIState != AIState::FLEEING; }, "the flight over", 5);
        bot->AbandonObjective();
    }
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

// A newcomer's first-match team-mates, while their side does not lead, go after whoever holds
// the most candy, even across the arena; but a candy near them comes first.
TEST_F(Bots, AFirstMatchTeamMateWhoseSideDoesNotLeadGoesForTheRichestEnemy) {
    Begin("{asset: TallyObjective}");
    BackendSystem::UserGameModes().selected = GameModeKeys::ORB_RUSH;
    Place(allies[1], {14, 0, 12});
    GiveOrbs(allies[1], 3);
    GiveOrbs(allies[0], 1);
    bot->SetAISettings(Content::Load<AISettings>("ai/orb_rush/first_ally"), 1);
    // Twice running: no bot makes one of its last two choices again.
    for (int choice = 0; choice < 2; ++choice) {
        bot->RandomizeObjective();
        EXPECT_EQ(bot->CurrAIState, AIState::HUNTER);
        EXPECT_EQ(bot->CurrChasingTarget, allies[1]);
    }

    const Ref<Entity> candy = Instantiate(Content::Template("match/props/candy"),
                                          bot->Position() + Vec3(4, 0, 0), Quat(1, 0, 0, 0));
    candy->Get<Orb>()->Collectable(true);
    rig->Step();
    bot->RandomizeObjective();
    EXPECT_EQ(bot->CurrAIState, AIState::STEAL);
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
    bots: {asset: CharacterList, skins: settings/skins, form: bot}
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
    // Bots wear a character's own look, and the skins that say so, in the order of the skins.
    EXPECT_EQ(AIManager::GetAiTemplateSkinName("Tumbo", 0), "Tumbo");
    EXPECT_EQ(AIManager::GetAiTemplateSkinName("Tumbo", 1), "Pharaoh Tumbo");
    EXPECT_ANY_THROW(AIManager::GetAiTemplateEntity("Pip", 1));
}

}  // namespace
