/*
 * Pushes the rival about and checks where it ends, what it lost and whether it can move again. A
 * push holds the victim still for a moment, slides it up to 4 metres and then gives movement back;
 * a wall on the way, touched at x 2, ends the slide and costs 200 health. The later tests cut a
 * push short with a knock-out, a pull or another push, because a hold, tint or tween left behind
 * would outlast it.
 */
#include "arena/level/level_obj_base.h"
#include "engine/animation/animator.h"
#include "engine/render/display.h"
#include "engine/render/drawable.h"
#include "support/duel_test.h"

namespace {

class KnockbackTest : public DuelTest {
protected:
    void PushRival(Vec3 direction, bool bounces = false, float budget = 0) {
        Legs(rival).KnockBack(Push(direction), bounces, false, CountKills(), budget);
    }
};

TEST_F(KnockbackTest, SlidesItsFullDistanceAfterAHitStopAndNeverStuns) {
    PushRival(kForward);
    // Still inside the hit-stop, so the rival has not moved; 0.3 seconds later it is sliding, and
    // after 0.2 more it is done.
    Run(0.08);
    EXPECT_EQ(rival->Position(), Vec3(0));
    Run(0.3);
    EXPECT_FALSE(Legs(rival).IsMovementActivate());
    EXPECT_FALSE(Legs(rival).IsStunned);
    Run(0.2);
    EXPECT_LT(Distance(rival->Position(), {0, 0, 4}), 0.2F);
    EXPECT_TRUE(Legs(rival).IsMovementActivate());
    EXPECT_EQ(Hp(rival), 1000);
}

TEST_F(KnockbackTest, AWallHurtsOnceAndBouncesOnlyWhileBudgetIsLeft) {
    struct Case {
        const char* what;
        float startX;
        Vec3 direction;
        bool bounces;
        float endX;
    };
    // With a bounce the rival ends 1 metre back from the wall, and 800 health in each case shows a
    // single impact. A start at 2.1 is put back to 2. A direction of length 3 gives the same
    // result as one of length 1.
    const Case cases[] = {
        {"no bounce", 0, kRight, false, 2},
        {"bounce", 0, kRight, true, 1},
        {"already touching the wall", 2.1F, kRight, false, 2},
        {"direction longer than 1", 0, {3, 0, 0}, false, 2},
    };
    for (const Case& it : cases) {
        SCOPED_TRACE(it.what);
        // Place and health are set back, so that no case inherits the result of the one before.
        rival->GetEntity()->SetPosition({it.startX, 0, 0});
        rival->StunHandler()->ResetHP();
        PushRival(it.direction, it.bounces);
        Run(1);
        EXPECT_NEAR(rival->Position().x, it.endX, 0.1F);
        EXPECT_EQ(Hp(rival), 800);
    }
}

TEST_F(KnockbackTest, AnObstacleThatDoesNotStunOnlyStopsTheSlide) {
    Named("Wall")->Get<LevelObjBase>()->StunnedWhenPushed = false;
    PushRival(kRight, true);
    Run(1);
    EXPECT_NEAR(rival->Position().x, 2, 0.01F);
    EXPECT_EQ(Hp(rival), 1000);
}

TEST_F(KnockbackTest, ASecondPushReplacesTheFirstWithItsImpact) {
    PushRival(kRight);
    // By now the first slide is under way towards the wall. Full health at the end shows that its
    // impact was dropped with it.
    Run(0.2);
    PushRival(-kRight);
    Run(1);
    EXPECT_LT(rival->Position().x, -1);
    EXPECT_EQ(Hp(rival), 1000);
}

TEST_F(KnockbackTest, AFatalImpactIsCreditedOnce) {
    // Exactly what a wall costs, so the impact itself is fatal. The push may also bounce, which
    // must not count the kill again.
    rival->StunHandler()->currHp = 200;
    PushRival(kRight, true);
    Run(0.5);
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(Legs(rival).IsRespawning);
}

TEST_F(KnockbackTest, AKnockOutInMidPushStillFliesOffAndComesBack) {
    PushRival(kForward);
    Legs(rival).Suicide();
    Run(0.9);
    EXPECT_GT(rival->Position().y, 3);
    // The push was ended during its hit-stop, and the animator must run at normal speed again all
    // the same.
    EXPECT_EQ(rival->anim->speed, 1);
    Run(2.5);
    EXPECT_TRUE(Legs(rival).IsMovementActivate());
}

TEST_F(KnockbackTest, AMinionThatVanishedInMidPushMeetsNoWall) {
    rival->isMinorCharacter = true;
    PushRival(kRight, true);
    // Still in the hit-stop, before the slide has begun, so the minion has to be found at its
    // starting point when it returns.
    Run(0.05);
    Legs(rival).Suicide();
    Run(1);
    rival->GetEntity()->SetActive(true);
    Run(0.1);
    EXPECT_EQ(Hp(rival), 1000) << "it comes back whole";
    EXPECT_EQ(kills, 0);
    EXPECT_EQ(rival->Position(), Vec3(0)) << "nor does it bounce off the field";
}

TEST_F(KnockbackTest, ItsEndLeavesLaterTweensRunning) {
    PushRival(kForward);
    Run(0.4);
    // Started while the push still slides. The push is over before 0.6 seconds, so a dash still
    // running at 0.9 was not cancelled along with it.
    const TweenId dash = Tween::MoveX(rival->GetEntity(), -3, 1);
    Run(0.5);
    EXPECT_TRUE(Tween::IsRunning(dash));
}

TEST_F(KnockbackTest, APullInMidPushTakesTheVictimWhereItPulls) {
    PushRival(kForward);
    Run(0.2);
    Legs(rival).Pull({-3, 0, 0}, 0.1F, Ease::Linear);
    Run(1);
    EXPECT_LT(Distance(rival->Position(), {-3, 0, 0}), 0.01F);
}

TEST_F(KnockbackTest, WhatItCutsShortDoesNotLeaveTheVictimFrozenOrTinted) {
    // A tint is only worked out while something is drawn.
    const Display display{{.size = {64, 64}, .offscreen = true}};
    // The pull alone would last 2 seconds. Movement is checked after 1.05, so the push must have
    // released what the pull held. The second push arrives during the hit-stop of the first and
    // must not leave that hold behind either.
    Legs(rival).Pull({0, 0, -5}, 2, Ease::Linear);
    PushRival(kForward);
    Run(0.05);
    PushRival(kForward);
    Run(1);
    EXPECT_TRUE(Legs(rival).IsMovementActivate());

    Legs(rival).StaggerMovement();
    PushRival(kForward);
    Run(0.1);
    EXPECT_GT(rival->model->Get<Drawable>()->GetSurface().specular, 0.5F);
    Run(1);
    EXPECT_TRUE(Legs(rival).IsMovementActivate());
    EXPECT_EQ(rival->model->Get<Drawable>()->GetSurface().specular, 0);
}

TEST_F(KnockbackTest, TheServersPushHopsInPlaceAndGivesMovementBack) {
    Legs(rival).AnimateKnockBack(-kRight, 0.5F, true);
    // Half of the 0.5 seconds, the top of the hop. The direction moves the rival nowhere: it lands
    // where it stood.
    Run(0.25);
    EXPECT_NEAR(rival->Position().y, 2, 0.1F);
    EXPECT_FALSE(Legs(rival).IsMovementActivate());
    Run(0.3);
    EXPECT_EQ(rival->Position(), Vec3(0));
    EXPECT_TRUE(Legs(rival).IsMovementActivate());
}

}  // namespace
