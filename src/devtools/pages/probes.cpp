/*
 * Small probes that each make a few engine or backend calls from a scene; they share no state. The
 * server clock probe splits its work: a routine writes the fetched time into a member once a
 * second, and the frame hook only prints that member. The frame counter moves only when a subclass
 * calls its step.
 */
#include "devtools/pages/probes.h"

#include "backend/backend_system.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "engine/content/register.h"
#include "engine/core/dates.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "meta/modules/victory_challenge_module.h"
#include "services/device/device.h"

REGISTER(BackendHookTest)
REGISTER(TimeTest)
REGISTER(FpsCounter)
REGISTER(CheckAngle)
REGISTER(CopyGameID, &CopyGameID::CopyToClipboard)
REGISTER(VictoryChallenge::VictoryChallengeTester)

namespace {

/// How far each frame moves the smoothed figures towards the newest one.
constexpr float kSmoothing = 0.1F;

}  // namespace

void BackendHookTest::OnStart() {
    BackendSystem::GetTime({}, {});
}

void TimeTest::OnStart() {
    StartRoutine(ReadServerClock());
}

Routine TimeTest::ReadServerClock() {
    while (true) {
        utcNow = BackendSystem::DateAndTimeViewer::GetUtcNow();
        co_await RealSeconds(1);
    }
}

void TimeTest::OnFrame() {
    if (Input::WasPressed(Key::F1)) {
        Scenes::Load(Scenes::ActiveName());
    }
    // This label follows the device every frame, while the one below steps once a second with the
    // routine.
    deviceClockText->SetText("Device clock (UTC): " + Dates::ToIso(Clock::UtcNow()));
    utcNowText->SetText("TimeTest.utcNow: " + Dates::ToIso(utcNow));
}

void FpsCounter::Count(float unscaledDeltaTime) {
    totalFrames += 1;
    // Both figures start at 0, so a first frame of 0.02 s gives a deltaTime of 0.002 and a
    // smoothFPS of 50, a tenth of 1 / 0.002.
    deltaTime += (unscaledDeltaTime - deltaTime) * kSmoothing;
    smoothFPS += (1 / deltaTime - smoothFPS) * kSmoothing;
    // The average is the mean of the smoothed figures, not frames divided by elapsed time.
    accFPS += smoothFPS;
    averageFPS = accFPS / totalFrames;
}

void CheckAngle::OnStart() {
    const Vec3 direction = Normalized(target->Position() - entity->Position());
    [[maybe_unused]] const Vec3 inTargetAxes = glm::inverse(target->Rotation()) * direction;
    Log::Info("Angle");
}

void CopyGameID::CopyToClipboard() {
    Device::Current().SetClipboard(playerIdText->Text());
}

namespace VictoryChallenge {

void VictoryChallengeTester::OnEnable() {
    [[maybe_unused]] const int day = VictoryChallengeModule::Instance()->CurrentDay();
}

}  // namespace VictoryChallenge
