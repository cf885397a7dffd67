/*
 * Checks when routines, timers and tweens run, by letting them add to one counter on an actor and
 * comparing the total after a known number of frames or seconds. A call that runs twice, or not at
 * all, shows as a wrong sum.
 */
#include "engine/scene/tween.h"
#include "support/engine_test.h"

namespace {

struct Actor : Component {
    int steps = 0;
    int physicsSteps = 0;
    RoutineId routine = 0;

    void OnPhysicsStep() override { ++physicsSteps; }

    Routine CountAfter(Wait wait) {
        co_await wait;
        ++steps;
    }
    Routine CountFrames() {
        while (true) {
            co_await CountAfter(NextFrame());
        }
    }
    // Stopping the routine from inside does not cut it off on the spot: it runs on to its next
    // wait, so the first count happens and the nested one never does. The wait at the top lets the
    // caller store the id first.
    Routine StopItself() {
        co_await NextFrame();
        StopRoutine(routine);
        ++steps;
        co_await CountAfter(NextFrame());
    }
    Routine Throw() {
        co_await NextFrame();
        throw std::runtime_error("on purpose");
    }
    Routine AwaitThrow() {
        co_await Throw();
        ++steps;
    }
};

class Timing : public EngineTest {
protected:
    Callback<> Count() {
        return {actor, [this] { ++actor->steps; }};
    }

    Ref<Entity> entity = Entity::Create("Actor");
    Ref<Actor> actor = entity->Add<Actor>();
};

TEST_F(Timing, ARoutineSurvivesDisablingAndDiesWithDeactivationButATimerGoesOn) {
    actor->StartRoutine(actor->CountFrames());
    actor->SetEnabled(false);
    Step(3);
    EXPECT_EQ(actor->steps, 3);
    actor->StartTimer(0.5F, 0.5F, Count());
    entity->SetActive(false);
    Run(1);
    entity->SetActive(true);
    Step();
    // Three frames from the routine while its component was disabled, and two timer calls, at 0.5
    // and 1 second, while the entity was inactive. A routine that outlived the deactivation would
    // add more.
    EXPECT_EQ(actor->steps, 5);
}

TEST_F(Timing, ARoutineCanStopItselfAndAFaultEndsThoseAwaitingIt) {
    actor->routine = actor->StartRoutine(actor->StopItself());
    actor->StartRoutine(actor->AwaitThrow());
    Step(5);
    EXPECT_EQ(actor->steps, 1);
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(Timing, AtTimeScaleZeroOnlyRealTimeGoesOn) {
    Time::SetScale(0);
    for (const Wait& wait : {RealSeconds(0.5F), NextFrame(), EndOfFrame(),
                             Until([] { return true; }), Seconds(0.5F), NextPhysicsStep()}) {
        actor->StartRoutine(actor->CountAfter(wait));
    }
    Tween::After(0.5F, Count()).Unscaled();
    Tween::After(0.5F, Count());
    EXPECT_EQ(actor->steps, 0);
    Run(1);
    // Four of the waits, all but Seconds and NextPhysicsStep, and the unscaled tween. The other
    // three follow once time runs, which makes 8.
    EXPECT_EQ(actor->steps, 5);
    EXPECT_EQ(actor->physicsSteps, 0);
    Time::SetScale(1);
    Run(1);
    EXPECT_EQ(actor->steps, 8);
    EXPECT_EQ(actor->physicsSteps, 50);
}

TEST_F(Timing, AxisTweensComposeAndAZeroDurationWaitsForTheNextUpdate) {
    Tween::MoveX(entity, 4, 1);
    Tween::MoveZ(entity, -2, 0.5F);
    Tween::MoveY(entity, 3, 0).OnComplete(Count());
    EXPECT_EQ(actor->steps, 0);
    Run(0.5);
    EXPECT_EQ(actor->steps, 1);
    EXPECT_LT(Distance(entity->Position(), Vec3(2, 3, -2)), 1e-4F);
}

TEST_F(Timing, CancellingAnObjectSparesUnboundCallsAndSkipsCompletionsUnlessAsked) {
    Tween::After(0.1F, Count()).BoundTo(entity);
    Tween::After(0.1F, Count());
    const TweenId move = Tween::MoveX(entity, 1, 0.1F).OnComplete(Count());
    Tween::Cancel(move, Tween::Completion::Run);
    for (const TweenId stale : {move, 0, -1}) {
        Tween::Cancel(stale, Tween::Completion::Run);
    }
    Tween::Cancel(entity);
    // Only the completion of the move has run, and once: stale ids do nothing, and cancelling by
    // entity drops the bound call without running it.
    EXPECT_EQ(actor->steps, 1);
    Run(1);
    EXPECT_EQ(actor->steps, 2);
    EXPECT_EQ(entity->Position().x, 0);
}

TEST_F(Timing, ACallbackMayCancelEverythingAndStartAnew) {
    Tween::After(0.1F, {actor, [&] {
                            // This also removes the second call due at 0.1, so the single count at
                            // the end is the completion of the new tween, which goes to 1 and
                            // back.
                            Tween::CancelAll();
                            Tween::MoveX(entity, 1, 0.2F).PingPong(1).OnComplete(Count());
                        }});
    Tween::After(0.1F, Count());
    Run(0.3);
    EXPECT_NEAR(entity->Position().x, 1, 1e-3F);
    Run(1);
    EXPECT_EQ(entity->Position().x, 0);
    EXPECT_EQ(actor->steps, 1);
}

}  // namespace
