/*
 * Makes the rival walk for a second at a time and compares the distance with its speed of 5.
 * Whatever slows, stuns or holds the character shows up as a shorter way, so most tests need no
 * look at the movement's inner state.
 */
#include "characters/status/status_handler.h"
#include "support/duel_test.h"

namespace {

class MovementTest : public DuelTest {
protected:
    /// How far the rival gets in a second of trying.
    float WalkASecond() {
        const Vec3 start = rival->Position();
        for (int frame = 0; frame < 60; ++frame) {
            // The wish to walk is given again in each of the 60 frames, so walking resumes as soon
            // as a hold ends within the second.
            Legs(rival).UpdateVelocity(-kForward);
            Step();
        }
        Legs(rival).UpdateVelocity(Vec3(0));
        return Distance(start, rival->Position());
    }
};

TEST_F(MovementTest, WalksAtItsSpeedTimesItsModifiersAndFacesItsWay) {
    EXPECT_NEAR(WalkASecond(), 5, 0.25F);
    EXPECT_LT(Distance(Legs(rival).ModelForward(), -kForward), 0.01F);
    EXPECT_EQ(rival->Position().y, 0);

    Legs(rival).MoveSpeedUpdate(-0.5F);
    Legs(rival).SetConstantSpeedMod(0.5F);
    // 5 * (1 - 0.5) * 0.5 = 1.25, so the two modifiers are multiplied.
    EXPECT_NEAR(WalkASecond(), 1.25F, 0.1F);
}

TEST_F(MovementTest, NothingSwitchesMovementOnWhileTheCharacterIsHeld) {
    BasicMovement& legs = Legs(rival);
    for (bool* hold :
         {&legs.IsStunned, &legs.IsTeleporting, &legs.IsLaunching, &legs.IsRespawning}) {
        *hold = true;
        legs.MovementActivate(true);
        EXPECT_FALSE(legs.IsMovementActivate());
        *hold = false;
        legs.MovementActivate(true);
        EXPECT_TRUE(legs.IsMovementActivate());
    }
}

TEST_F(MovementTest, AStunIsNeitherProlongedNorFeltWhileInvincible) {
    int interruptions = 0;
    Legs(rival).InteruptMovementAbility.Add(rival, [&] { ++interruptions; });
    Legs(rival).Stun(1.1F);
    Legs(rival).Stun(5);
    EXPECT_EQ(WalkASecond(), 0);
    // 1.2 seconds after the first stun of 1.1. The one of 5 seconds had no effect and, as the
    // count below shows, interrupted nothing.
    Run(0.2);
    EXPECT_TRUE(Legs(rival).IsMovementActivate());

    Legs(rival).IsInvincible = true;
    Legs(rival).Stun(1);
    EXPECT_FALSE(Legs(rival).IsStunned);
    EXPECT_EQ(interruptions, 1);
}

TEST_F(MovementTest, ASecondImmovableWindowIsDropped) {
    rival->StatusHandler()->AddStatusEffects(std::make_shared<ImmovableEffect>(0.5F));
    rival->StatusHandler()->AddStatusEffects(std::make_shared<ImmovableEffect>(2));
    // Half a second standing and half a second walking at 5 make 2.5; the longer window would have
    // left 0.
    EXPECT_NEAR(WalkASecond(), 2.5F, 0.25F);
}

TEST_F(MovementTest, TheEndOfTheMatchIsFinal) {
    Legs(rival).Stun(0.2F);
    Legs(rival).EndGameState(true);
    // The stun runs out during this walk, and its end must not hand movement back.
    EXPECT_EQ(WalkASecond(), 0);
}

}  // namespace
