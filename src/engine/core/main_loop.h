#pragma once

#include <functional>

#include "engine/core/object.h"

/// The way onto the main loop, and out of it.
namespace MainLoop {
/// Runs `action` at the start of the next frame, in posting order. Safe from any thread.
void Post(Owner owner, std::function<void()> action);
/// Asks the game to quit once this frame is over.
void Quit();
bool IsQuitting();
/// The most frames a second that a window shows.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

/// For the engine: runs what was posted before this call.
void RunPosted();
void Reset();
}  // namespace MainLoop
