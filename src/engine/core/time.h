#pragma once

/// Game time, in seconds since launch. Within a physics step, `Now` and `Delta` are the step's.
namespace Time {
inline constexpr float kPhysicsStep = 0.02F;

float Now();
float Delta();
/// Time that the time scale does not touch.
float UnscaledNow();
float UnscaledDelta();
/// The same two clocks without the rounding that a float suffers after hours of play.
double PreciseNow();
double PreciseUnscaledNow();
/// At 0, physics and scaled time stop while frames go on.
float Scale();
void SetScale(float scale);
int FrameCount();

/// For the engine: starts a frame that is `realSeconds` after the last.
void BeginFrame(double realSeconds);
/// For the engine: enters the next physics step of this frame, or returns false to frame time.
bool NextPhysicsStep();
void Reset();
}  // namespace Time
