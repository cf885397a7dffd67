#pragma once

#include <span>

#include "engine/render/emitter.h"

class DrawList;

/// One particle as it looks at this moment.
struct ParticleFigure {
    Vec3 centre;
    /// Half its width and half its height.
    Vec3 right;
    Vec3 up;
    Color color;
    /// From 0 to 1 over its life.
    float progress;
};

/// Adds the particles of one emitter, later ones in front.
void DrawFigures(const Emitter& emitter, std::span<const ParticleFigure> figures, DrawList& list);
