/*
 * Keeps a real clock, a scaled game clock and a physics clock that follows the game clock in fixed
 * steps. `BeginFrame` moves the first two, then `NextPhysicsStep` is called until it returns
 * false, which also switches `Now` and `Delta` back to frame time.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace Time {
namespace {

/// A longer frame slows the game down instead of asking for ever more physics steps. Seconds.
constexpr double kLongestFrame = 0.1;

struct State {
    double now = 0;
    double delta = 0;
    double unscaledNow = 0;
    double unscaledDelta = 0;
    double physicsNow = 0;
    float scale = 1;
    int frame = 0;
    bool inPhysicsStep = false;
} state;

}  // namespace

float Now() {
    return static_cast<float>(PreciseNow());
}
float Delta() {
    return state.inPhysicsStep ? kPhysicsStep : static_cast<float>(state.delta);
}
float UnscaledNow() {
    return static_cast<float>(state.unscaledNow);
}
float UnscaledDelta() {
    return static_cast<float>(state.unscaledDelta);
}
double PreciseNow() {
    return state.inPhysicsStep ? state.physicsNow : state.now;
}
double PreciseUnscaledNow() {
    return state.unscaledNow;
}
float Scale() {
    return state.scale;
}
void SetScale(float scale) {
    // A negative scale becomes 0, so game time cannot run backwards.
    state.scale = std::max(0.0F, scale);
}
int FrameCount() {
    return state.frame;
}

void BeginFrame(double realSeconds) {
    ++state.frame;
    state.unscaledDelta = realSeconds;
    state.unscaledNow += realSeconds;
    // Capped before scaling: a frame of 0.5 s at scale 2 adds 0.1 * 2 = 0.2 s.
    state.delta = std::min(realSeconds, kLongestFrame) * state.scale;
    state.now += state.delta;
}

bool NextPhysicsStep() {
    // What is left over waits for a later frame: from zero, 0.05 s gives two steps and leaves
    // about 0.01 s.
    state.inPhysicsStep = state.physicsNow + kPhysicsStep <= state.now;
    if (state.inPhysicsStep) {
        state.physicsNow += kPhysicsStep;
    }
    return state.inPhysicsStep;
}

void Reset() {
    state = {};
}

}  // namespace Time
