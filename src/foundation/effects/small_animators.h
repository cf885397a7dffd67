#pragma once

#include "engine/scene/component.h"

class Drawable;

/// Destroys its object a while after its first frame.
class SelfDestruct : public Component {
public:
    float delay = 2;
    FIELDS(delay)

private:
    void OnStart() override { StartRoutine(DestroyLater()); }
    Routine DestroyLater();
};

/// Flips through the tiles of a texture. It changes the shared material, so everything that uses
/// that material shows the same tile.
class AnimatedTiledTexture : public Component {
public:
    int columns = 2;
    int rows = 2;
    float framesPerSecond = 10;
    OptionalRef<Drawable> rendererTexture;
    FIELDS(columns, rows, framesPerSecond, rendererTexture)

    void Validate() const override;

private:
    void OnStart() override { StartRoutine(FlipTiles()); }
    Routine FlipTiles();

    int index = 0;
};

/// Turns its object at a constant rate.
class Spinner : public Component {
public:
    /// Degrees a second about x, y and z.
    Vec3 rate{0};
    bool ignoreTimeScale = false;
    FIELDS(rate, ignoreTimeScale)

private:
    void OnEnable() override { t0 = Now(); }
    void OnFrame() override;
    double Now() const;

    double t0 = 0;
};

/// Rocks its object on a sine.
class SeeSawer : public Component {
public:
    /// Radians a second, and degrees, for each axis.
    Vec3 frequency{0};
    Vec3 amplitude{0};
    FIELDS(frequency, amplitude)

private:
    void OnEnable() override { t0 = Time::PreciseNow(); }
    void OnFrame() override;

    double t0 = 0;
};
