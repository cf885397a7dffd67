#pragma once

class Rig;

/// Taps, drags and types at random from launch, while the backend refuses some calls and the clock
/// jumps days. Throws a `RigError` on a fault, on a screen that takes no input for 30 seconds, and
/// when the cache differs from a fresh login. Prints how often it saw each scene.
void RunMonkey(Rig& rig, int steps);
