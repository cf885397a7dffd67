/*
 * Loads a target and one camera rig from text, then runs simulated time and reads the rig's
 * position or the global time scale. The tests reach the rig's parts through static functions and
 * shared instances, not through references. Because the time scale belongs to the whole program,
 * several tests check that an effect gives it back.
 */
#include "engine/render/camera.h"
#include "characters/camera/camera_chaser.h"
#include "characters/camera/camera_shake.h"
#include "characters/camera/fx_manager.h"
#include "characters/camera/time_freezer.h"
#include "engine/core/random.h"
#include "foundation/data/gameplay_fx.h"
#include "support/engine_test.h"

namespace {

class MatchCameraTest : public EngineTest {
protected:
    MatchCameraTest() {
        LoadObjects(R"(
Target: {position: [6, 0, 0]}
Rig:
  Camera: {fieldOfView: 10}
  CameraChaser: {offset: [0, 10, 0], target: Target, chaseRate: 10}
  TimeFreezer: {}
  CameraShake: {}
  FXManager:
    onClientPushFX:
      timeSlowFXs: [{TimeScale: 0.1, Duration: 0.05}, {TimeScale: 1, Duration: 0.3}]
      screenShake: {frequency: 2, magnitude: 1, duration: 0.5}
)");
        rig = Named("Rig");
    }

    static void PlayHit() { FXManager::Instance->PlayFX(FXManager::Instance->onClientPushFX); }

    const Vec3 overTarget{6, 10, 0};
    Ref<Entity> rig;
};

TEST_F(MatchCameraTest, SweepsInThenFollowsUnlessSwitchedOff) {
    int intros = 0;
    CameraChaser::OnIntroComplete.Add(rig, [&] { ++intros; });
    CameraChaser::EaseIntro();
    Run(1);
    EXPECT_NEAR(rig->Position().x, 3, 0.4F);
    Run(1.1);
    EXPECT_EQ(intros, 1);

    // The camera stands at x 6 and its new goal is 12. One frame of 1/60 second at a chase rate of
    // 10 closes a sixth of the gap: 6 + 6 * 10 / 60 = 7.
    Named("Target")->SetPosition({12, 0, 0});
    Step();
    EXPECT_NEAR(rig->Position().x, 7, 0.01F);
    CameraChaser::SetEnable(false);
    Run(1);
    EXPECT_NEAR(rig->Position().x, 7, 0.01F);
}

TEST_F(MatchCameraTest, ZoomsOutWhileTimeStandsStill) {
    bool isDone = false;
    Time::SetScale(0);
    CameraChaser::ZoomOut({rig, [&] { isDone = true; }});
    Run(3.1);
    EXPECT_TRUE(isDone);
    EXPECT_FLOAT_EQ(CameraChaser::GetCamera()->fieldOfView, 11);
}

TEST_F(MatchCameraTest, AHitSlowsAndShakesThenAllIsAsBefore) {
    // The chase has to settle first, or its own lag would pass for the shake measured below.
    Run(2);
    Random::Seed(1);
    PlayHit();
    Run(0.06);
    EXPECT_LT(Time::Scale(), 0.2F);
    Run(0.3);
    EXPECT_GT(Distance(rig->Position(), overTarget), 0.1F);
    Run(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_LT(Distance(rig->Position(), overTarget), 0.01F);
    EXPECT_EQ(Random::Next(), Dice(1).Next()) << "shaking must not use the match's dice";
}

TEST_F(MatchCameraTest, NothingWritesTheTimeScaleOnceStopped) {
    PlayHit();
    Step(2);
    PlayHit();
    TimeFreezer::instance->Freeze(0.2F);
    TimeFreezer::StopTween();
    CameraShake::Deactivate();
    // A hit's slow motion runs from 0.1 to 1, so a single stray write within the next second would
    // replace this 0.
    Time::SetScale(0);
    PlayHit();
    Run(1);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(FXManager::Instance->IsShaking());
}

TEST_F(MatchCameraTest, LeavingTheSceneEndsTheSlowMotion) {
    PlayHit();
    // The two phases take 0.35 seconds together, so at 0.1 the slow motion is still under way and
    // cannot have ended by itself.
    Run(0.1);
    LoadObjects("Menu: {}");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
