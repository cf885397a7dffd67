#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

class Model;

inline constexpr Color kInk = Color::Hex(0x1b1140);

/// All the shapes of one rigid part, merged. Their outlines are slightly larger shells that are
/// turned inside out, so only a rim of each shows around its shape.
struct PartMesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        /// Red, green and blue, and a `Shading`.
        glm::u8vec4 color;
    };
    enum Shading : std::uint8_t { kInked = 0, kUnlit = 85, kMatte = 170, kGloss = 255 };

    std::vector<Vertex> vertices;
    /// Clockwise from the front. The shapes come first, so that they spare the outlines' pixels.
    std::vector<std::uint32_t> indices;
    int firstInkIndex = 0;
    /// A sphere around everything, and half the sides of the box around it.
    Vec3 centre{0};
    float radius = 0;
    Vec3 halfSize{0};

    /// As fine as it must be to look round at this size on screen, and no finer. Given the
    /// direction that it is looked at in, it leaves out what no line of sight within `kGazeSpread`
    /// degrees of that can show.
    static PartMesh Bake(const Model& model, int part, float pixelsPerUnit, Vec3 gaze = Vec3(0));
    static constexpr float kGazeSpread = 23;
};
