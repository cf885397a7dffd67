/*
 * Casts the active abilities of the playable characters one by one, lets a mishap befall the
 * caster after a chosen number of frames, and checks that the caster recovers. The suite's
 * parameter picks the mishap, so the same test body runs once for each. After the recovery time
 * the caster must be able to move and cast again; once the game is over this is not asked, and the
 * run only has to get through.
 */
#include <set>

#include "engine/core/enum_names.h"
#include "foundation/data/character_list.h"
#include "support/ability_test.h"

namespace {

enum class Mishap { Push, Stun, KnockOut, GameOver };

/// Every ability that a playable character has, whatever befalls its caster, whenever.
class Interruption : public AbilityTest, public testing::WithParamInterface<Mishap> {
protected:
    // Characters may share an ability: the set keeps each name once, so shared ones are not played
    // again.
    static std::set<std::string> PlayableAbilities() {
        std::set<std::string> names;
        for (const auto& it :
             Content::Load<CharacterList>("characters/playable")->PlayerCharacters) {
            for (const auto& settings :
                 it.CharacterTemplate->Get<AbilityHandler>()->activeAbilities) {
                names.insert(settings->assetName);
            }
        }
        return names;
    }

    static void Befall(BasicMovement& movement) {
        switch (GetParam()) {
            case Mishap::Push:
                movement.KnockBack(
                    {kRight, {.pushbackDistance = 2, .pushbackDuration = 0.3F}, false, false}, true,
                    false, nullptr, 0);
                break;
            case Mishap::Stun:
                movement.Stun(0.5F);
                break;
            case Mishap::KnockOut:
                // A damage reduction raised by the ability under test must not soften the
                // knock-out.
                movement.PlayerHandler()->StunHandler()->damageReductionPercentage = 0;
                movement.Suicide();
                break;
            case Mishap::GameOver:
                movement.EndGameState(true);
                break;
        }
    }

    void ExpectBackInControl() {
        const BasicMovement& movement = *hero->BasicMovement();
        EXPECT_TRUE(movement.IsMovementActivate());
        EXPECT_FALSE(movement.IsInvincible || movement.IsCCImmune || movement.FreezeRotation);
        EXPECT_NEAR(movement.MoveSpeedMod(), 1, 0.001);
        EXPECT_NEAR(hero->Position().y, 0, 0.001);
        EXPECT_TRUE(hero->meshes.at(0)->IsActive());
        // A cooldown still running would refuse the cast too, and hide whether the mishap left the
        // caster stuck.
        ability->ResetCooldown();
        EXPECT_TRUE(Cast());
    }
};

TEST_P(Interruption, TheCasterCanMoveAndCastOnceBackInPlay) {
    // Beyond every cast, the respawn and the invincibility after it.
    constexpr double kRecoverySeconds = 9;
    for (const std::string& name : PlayableAbilities()) {
        // With 0 the mishap strikes before a single frame of the cast has run; the later ones
        // reach into wind-ups, effects and their aftermath.
        for (const int frames : {0, 3, 9, 15, 25, 50}) {
            SCOPED_TRACE(name + " after " + std::to_string(frames) + " frames");
            ClearArena();
            Equip(name);
            AddEnemy({0, 0, 4.5F});
            AddEnemy({3, 0, 5});
            AddWall({0, 0, 12}, {20, 2});
            ASSERT_TRUE(Cast());
            Step(frames);
            Befall(*hero->BasicMovement());
            Run(kRecoverySeconds);
            if (GetParam() != Mishap::GameOver) {
                ExpectBackInControl();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Abilities, Interruption,
                         testing::Values(Mishap::Push, Mishap::Stun, Mishap::KnockOut,
                                         Mishap::GameOver),
                         [](const auto& it) { return std::string(EnumName(it.param)); });

}  // namespace
