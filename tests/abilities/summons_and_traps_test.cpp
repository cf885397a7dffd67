/*
 * Tries out what abilities leave standing in the arena: towers, a follower that fights for the
 * hero, and trap zones, as well as the blows that the follower deals. Towers and followers come
 * from a cast and are looked up with FindAll, while traps are built from small templates planted
 * in the content and set up by hand. Each test then lets time run past the delays it has set and
 * reads health, stuns, speed or positions. The order of waiting and moving matters, as many checks
 * hold only within a short window.
 */
#include "abilities/summons/tesla_coil_tower.h"
#include "abilities/traps/decay_objects.h"
#include "ai/ai_handler.h"
#include "arena/hud/nickname.h"
#include "arena/hud/stun_bar_hud.h"
#include "arena/level/destructable_object.h"
#include "characters/movement/player_movement.h"
#include "characters/orb_handler.h"
#include "engine/core/format.h"
#include "engine/ui/label.h"
#include "support/ability_test.h"

namespace {

using Towers = AbilityTest;

TEST_F(Towers, ATowerStrikesEnemiesOnARhythmUntilItsTimeIsUp) {
    Equip("tesla_coil",
          "values: {range: 10}, deployDuration: 0.5, lifeSpan: 3.2, detectionRadius: 3, "
          "strikingDelay: 1, stunDuration: 0.3, damageMultiplier: 2");
    const auto enemy = AddEnemy({2, 0, 9.5F});
    const auto leaver = AddEnemy({0, 0, 11.5F});
    const auto ally = AddAlly({-2, 0, 9.5F});
    const Ref<Entity> crate = AddCrate({1, 0, 7.5F}, 20);
    Cast();
    // Ends within the 0.3 seconds of stun that the first strike brings, and before the second
    // strike, so the leaver is sent away having been hit once.
    Run(1.6);
    EXPECT_TRUE(enemy->BasicMovement()->IsStunned);
    leaver->GetEntity()->SetPosition({0, 0, 20});
    Run(3.3);
    EXPECT_TRUE(FindAll<TeslaCoilTower>().empty());
    // One strike costs 4 * Damage(). A strike each second fits three times into the life span of
    // 3.2, so the enemy that stays pays three times and the leaver once.
    EXPECT_EQ(HpLost(enemy), 3 * 4 * Damage());
    EXPECT_EQ(HpLost(leaver), 4 * Damage());
    EXPECT_EQ(HpLost(ally), 0);
    EXPECT_FALSE(crate);
}

TEST_F(Towers, ATapDropsTheTowerOnTheSpotInPlaceOfTheLastOne) {
    Equip("tesla_coil");
    Cast();
    FinishCast();
    ability->ResetCooldown();
    // No direction is given here, unlike in the first cast, which is what makes it a tap.
    ASSERT_TRUE(hero->AbilityHandler()->ActivateAbility(0));
    Run(1);
    // The count shows that the first tower made way, and guards the access to the first element.
    ASSERT_EQ(FindAll<TeslaCoilTower>().size(), 1U);
    EXPECT_EQ(FindAll<TeslaCoilTower>()[0]->Position(), Vec3(0));
}

class Followers : public AbilityTest {
protected:
    Followers() {
        Equip("sumo_daddy", "deployDistance: 6, summonDuration: 0.2, spawnDuration: 0.2");
    }

    /// Returns as the follower appears.
    void Summon(Vec3 aim) {
        ability->ResetCooldown();
        ASSERT_TRUE(Cast(aim));
        // The throw takes 0.2 seconds at full stick and less in proportion, the spawn another 0.2,
        // and 0.05 is to spare: an aim of 0.5 waits 0.35 seconds.
        Run(0.2 * Length(aim) + 0.25);
        const auto followers = FindAll<FollowTypeAIHandler>();
        // The follower of an earlier throw must not remain beside the new one.
        ASSERT_EQ(followers.size(), 1U);
        follower = followers[0];
    }

    Ref<FollowTypeAIHandler> follower;
};

TEST_F(Followers, OneFollowerIsMovedByEveryThrowAndComesBackFitToFight) {
    Summon({0, 0, 0.5F});
    // Half the stick gives half the deploy distance of 6.
    EXPECT_EQ(follower->Position(), Vec3(0, 0, 3));
    EXPECT_TRUE(follower->OrbHandler()->IsSameTeam(kOurTeam));

    // A stun of 60 seconds outlasts the whole test, so the follower can only act below if the next
    // summons frees it.
    follower->BasicMovement()->Stun(60);
    // Raised before the throw, since the follower is expected to appear with its owner's level.
    hero->SetPlayerLevel(9);
    Summon(kRight);
    EXPECT_EQ(follower->Position(), Vec3(6, 0, 0));
    EXPECT_EQ(follower->currLevel(), 9);
    ASSERT_TRUE(follower->AbilityHandler()->ActivateAbility(0));

    // Even a knocked-out follower must come back whole: nobody orders it to strike the enemy
    // placed below, it has to do so by itself.
    follower->BasicMovement()->Suicide();
    Summon(-kRight);
    Run(5);
    const auto enemy = AddEnemy({-8.5F, 0, 0});
    Run(1);
    EXPECT_GT(HpLost(enemy), 0);
}

TEST_F(Followers, TheFollowerKeepsItsOwnersNameForTheKillFeedAndShowsNoSecondOne) {
    hero->Get<NickNameUI::NicknameTarget>()->SetNickname("Sprout");
    hero->Get<NickNameUI::NicknameTarget>()->SetCategory(NickNameUI::Category::BLUE);
    Summon({0, 0, 0.5F});
    EXPECT_EQ(follower->Get<NickNameUI::NicknameTarget>()->GetNickname(), "Sprout");
    EXPECT_EQ(follower->Get<NickNameUI::NicknameTarget>()->GetCategory(),
              NickNameUI::Category::BLUE);
    const auto isShown = [](Ref<PlayerHandler> character) {
        // Inactive labels are searched too, so that a hidden name is found and judged by its
        // state; a character with no label at all counts as not shown.
        const Ref<Label> name =
            character->Get<NickNameUI::NicknameTarget>()->target->GetInChildren<Label>(
                Inactive::Include);
        return name && name->GetEntity()->IsActive() && name->Text() == "Sprout";
    };
    EXPECT_TRUE(isShown(hero));
    EXPECT_FALSE(isShown(follower)) << "a second Sprout beside the first";
    // Only the name is hidden: the bar above the follower stays.
    EXPECT_TRUE(follower->GetEntity()->GetInChildren<StunBarHUD>()->GetEntity()->IsActive());
}

TEST_F(Followers, APushOfTheCasterCallsTheFollowerOff) {
    Cast();
    // Throw and spawn last 0.2 seconds each at full stick, so the push at 0.3 arrives while the
    // follower is still spawning.
    Run(0.3);
    hero->BasicMovement()->KnockBack({kRight, {.pushbackDuration = 0.2F}, false, false}, true,
                                     false, nullptr, 0);
    Run(1);
    EXPECT_TRUE(FindAll<FollowTypeAIHandler>().empty());
}

TEST_F(Followers, TheFollowerStepsOutOfItsOwnersWay) {
    Summon({0, 0, 0.25F});
    Run(1);
    // The follower has to stand close by, or the hero would have a clear way and the test would
    // prove nothing.
    ASSERT_LT(Distance(follower->Position(), hero->Position()), 2);
    PlayerMovement& legs = *hero->Get<PlayerMovement>();
    const Vec3 start = hero->Position();
    for (int frame = 0; frame < 90; ++frame) {
        // The direction is taken anew in each frame, from the starting place to wherever the
        // follower is now, so the hero keeps heading for it.
        legs.UpdateVelocity(Normalized(follower->Position() - start));
        Step();
    }
    // The follower stood within 2 units, so coming further than 4 means that it gave way.
    EXPECT_GT(Distance(hero->Position(), start), 4);
}

// The summon brings a bot that follows: any other character would fail only at the first summon
// of a match, so the content check holds the template to it.
TEST_F(Followers, ATemplateThatIsNoFollowerIsAMistakeAtItsLine) {
    Content::AddFile(
        "abilities/planted_summon",
        "asset: SumoDaddySO\nextends: abilities/sumo_daddy\nsumoAI: characters/forms/bot\n");
    // The sumoAI entry is on the third line of the planted file, hence the 3 in the expected
    // message.
    EXPECT_THAT([] { Content::LoadAsset("abilities/planted_summon"); },
                testing::ThrowsMessage<ContentError>(
                    testing::StartsWith("abilities/planted_summon.yaml:3: 'characters/forms/bot' "
                                        "is no Followers::Follower")));
}

using Melee = AbilityTest;

TEST_F(Melee, ABlastHurtsTheEnemiesInItsConeAndEarnsNoCredit) {
    Equip("follower/blast", "distance: 4, angle: 90");
    // An angle of 90 reaches 45 degrees to either side of forward: 44 is just inside and -46 just
    // outside. The ally at -20 is well within it and is spared as a team-mate.
    const auto at = [](float degrees) { return AngleAxis(degrees, kUp) * kForward * 3.0F; };
    const auto inside = AddEnemy(at(44));
    const auto outside = AddEnemy(at(-46));
    const auto ally = AddAlly(at(-20));
    const auto frail = AddEnemy(at(10));
    frail->StunHandler()->SetCurrentHP(1);
    // The frail enemy is knocked out by this blast, yet the event that rewards the caster must
    // stay silent.
    ability->OnKillEnemy.Add(hero, [] { ADD_FAILURE(); });
    Cast();
    FinishCast();
    EXPECT_EQ(HpLost(inside), Damage());
    EXPECT_EQ(HpLost(outside) + HpLost(ally), 0);
    EXPECT_TRUE(frail->BasicMovement()->IsRespawning);
}

TEST_F(Melee, ASmashStunsOnlyAnEnemyInFrontAndEveryLandedOneChargesTheRoar) {
    const struct {
        Vec3 place;
        bool isEnemy, lands;
    } cases[] = {{kForward * 1.2F, true, true},
                 {kForward * 1.2F, false, true},
                 {kForward * -1.2F, true, false}};
    for (const auto& [place, isEnemy, lands] : cases) {
        ClearArena();
        Equip("follower/smash", "values: {cooldown: 9}, stunDuration: 3, viewAngle: 90");
        AbilityHandler& handler = *hero->AbilityHandler();
        // The roar is added after the smash, which is why back() finds it below.
        Content::Load<AbilitySO>("abilities/follower/roar")->InitializeAbility(handler);
        const auto other = isEnemy ? AddEnemy(place) : AddAlly(place);
        // There is no cast: the smash goes off by itself at whoever is near. The cooldown of 9
        // keeps it to one within this second.
        Run(1);
        EXPECT_EQ(other->BasicMovement()->IsStunned, isEnemy && lands);
        // A smash that lands on an ally charges the roar as well, though it does not stun; one
        // with its target behind does neither.
        EXPECT_EQ(handler.abilities.back()->GetCurrAmount() > 0, lands);
        EXPECT_TRUE(hero->BasicMovement()->IsMovementActivate());
    }
}

TEST_F(Melee, ASlapWakesOneSleeperACooldown) {
    Equip("follower/slap", "values: {cooldown: 1}, slappingDelay: 0.5");
    const auto sleepers = {AddEnemy({0, 0, 1.5F}), AddAlly({1.5F, 0, 0})};
    const auto asleep = [&] {
        return std::ranges::count_if(sleepers,
                                     [](const auto& it) { return it->BasicMovement()->IsStunned; });
    };
    for (const auto& sleeper : sleepers) {
        // The sleep is far longer than the test, so whoever is awake was slapped.
        sleeper->BasicMovement()->Stun(60);
    }
    // The first slap lands after its delay of 0.5 seconds. The second needs the cooldown of 1 and
    // a delay again, so it cannot come before 1.5: at 1.4 one still sleeps, and at 2.2 nobody
    // does.
    Run(1.4);
    EXPECT_EQ(asleep(), 1);
    Run(0.8);
    EXPECT_EQ(asleep(), 0);
}

// A follower called off mid-blow by its owner's next summons must come back free to move and fight.
TEST_F(Melee, CallingTheHelperOffEndsItsBlow) {
    for (const std::string name : {"blast", "slap", "smash"}) {
        SCOPED_TRACE(name);
        ClearArena();
        Equip("follower/" + name);
        // The slap wants a sleeping ally and the other two an enemy. Only the blast has to be
        // cast, as the others start by themselves.
        const auto other = name == "slap" ? AddAlly({0, 0, 1.5F}) : AddEnemy({0, 0, 1.2F});
        other->BasicMovement()->Stun(name == "slap" ? 60 : 0);
        if (name == "blast") {
            Cast();
        }
        Step(3);
        // Makes sure that the three frames really ended in the middle of the blow; otherwise there
        // would be nothing to call off.
        ASSERT_TRUE(ability->IsCasting);

        hero->GetEntity()->SetActive(false);
        Run(1);
        hero->GetEntity()->SetActive(true);
        EXPECT_FALSE(ability->IsCasting);
        EXPECT_FALSE(hero->AbilityHandler()->IsCasting);
        EXPECT_TRUE(hero->BasicMovement()->IsMovementActivate());
        ability->ResetCooldown();
        EXPECT_TRUE(ability->IsReady());
    }
}

class Traps : public AbilityTest {
protected:
    /// Lays a trap with a radius of 2 at the origin.
    Ref<Entity> Lay(const std::string& trap) {
        // The counter gives every trap a path of its own, so a test can lay several different
        // ones.
        const std::string path = Format("test/trap_{0}", ++traps);
        Content::AddFile(path,
                         "{name: Trap, children: {Zone: {GroundShape: {}, "
                         "SphereCollider: {isTrigger: true, radius: 2}, " +
                             trap + "}}}");
        const Ref<Entity> placed = Instantiate(Content::Template(path));
        placed->GetInChildren<DecayObject>()->SetupTrap();
        return placed;
    }

    int traps = 0;
};

TEST_F(Traps, AZoneGivesTheSpeedBackToWhoeverLeavesOrOutstaysIt) {
    for (const auto& [zone, speed] : {std::pair("Beacon", 1.3F), std::pair("SlowTrap", 0.5F)}) {
        ClearArena();
        const auto stayer = AddEnemy({1, 0, 0})->BasicMovement();
        const auto leaver = AddAlly({-1, 0, 0})->BasicMovement();
        const Ref<Entity> placed = Lay(std::string(zone) + ": {lifespan: 1}");
        Run(0.2);
        // Out of the radius of 2 while the zone is still there, so the speed must come back
        // through leaving alone.
        leaver->GetEntity()->SetPosition({-9, 0, 0});
        Run(0.2);
        EXPECT_FLOAT_EQ(stayer->MoveSpeedMod(), speed);
        EXPECT_FLOAT_EQ(leaver->MoveSpeedMod(), 1);
        // Brings the total to 1.4 seconds, past the lifespan of 1: the zone vanishes with the
        // stayer still inside, and nobody walks out to trigger the return of the speed.
        Run(1);
        EXPECT_FALSE(placed);
        EXPECT_FLOAT_EQ(stayer->MoveSpeedMod() * leaver->MoveSpeedMod(), 1);
    }
}

TEST_F(Traps, ATrapHoldsItsFirstVictimUntilEitherOfItsTimesIsUp) {
    // In each round one time is short and the other long, so the release after 1.7 seconds can
    // only be due to the short one.
    for (const char* times : {"stunDuration: 1, lifespan: 9", "stunDuration: 9, lifespan: 1"}) {
        ClearArena();
        const auto first = AddEnemy({1, 0, 0})->BasicMovement();
        // The doubled braces are literal ones for Format, while {0} takes the times.
        const Ref<Entity> placed = Lay(Format("ImmobileTrap: {{meshRenderer: ., {0}}}", times));
        Run(0.2);
        // Arrives when the trap already holds somebody, and must stay free to walk.
        const auto second = AddEnemy({-1, 0, 0})->BasicMovement();
        Run(0.2);
        EXPECT_FALSE(first->IsMovementActivate());
        EXPECT_TRUE(second->IsMovementActivate());
        Run(1.3);
        EXPECT_FALSE(placed);
        EXPECT_TRUE(first->IsMovementActivate() && !first->IsCapture);
    }
}

}  // namespace
