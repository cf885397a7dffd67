#pragma once

#include "engine/render/emitter.h"

class DrawList;
class FlatBatch;

/// One particle as it looks at this moment.
struct ParticleFigure {
    Emitter::Figure figure;
    Vec3 centre;
    /// Half its width and half its height.
    Vec3 right;
    Vec3 up;
    Color color;
    /// From 0 to 1 over its life.
    float progress;
    bool ink;

    void AddTo(FlatBatch& batch, const DrawList& list) const;
};
