#pragma once

#include "engine/scene/component.h"

/// Runs the routines and timers that components start. For the engine only.
namespace Scheduler {
RoutineId StartRoutine(Component& owner, Routine routine);
void StopRoutine(RoutineId id);
void StopRoutinesOf(const Component& owner);
bool IsRoutineRunning(RoutineId id);

RoutineId StartTimer(Callback<> action, float delay, float interval);
void StopTimer(RoutineId id);
void StopTimersOf(Owner owner);

void RunPhysicsStep();
void RunFrame();
void RunEndOfFrame();
void Clear();

/// Forgives the rounding in a sum of frame times, so that sixty sixtieths are a second.
inline bool HasCome(double due, double now) {
    constexpr double kTolerance = 1e-6;
    return due <= now + kTolerance;
}
}  // namespace Scheduler
