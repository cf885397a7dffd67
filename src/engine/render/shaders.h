#pragma once

#include <string_view>

namespace Shaders {

/// Models, one instance for each rigid part. A vertex's fourth colour channel is its `Shading`.
inline constexpr std::string_view kToonVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 paint;
layout(location = 3) in vec4 poseX;
layout(location = 4) in vec4 poseY;
layout(location = 5) in vec4 poseZ;
layout(location = 6) in vec4 tint;
layout(location = 7) in vec4 effects;  // flash, rim, and whether the ink takes the tint

uniform mat4 worldToClip;
uniform mat3 worldToView;

out vec3 facing;
flat out vec4 color;
flat out vec3 look;  // how much the light matters, gloss, rim
#ifdef TEXTURED
uniform vec4 tiling;
out vec2 tile;
#endif

void main() {
    vec4 point = vec4(position, 1.0);
    gl_Position = worldToClip * vec4(dot(poseX, point), dot(poseY, point), dot(poseZ, point), 1.0);

    // Cofactors turn normals correctly under squash and stretch, even to a scale of 0.
    vec3 x = poseX.xyz, y = poseY.xyz, z = poseZ.xyz;
    vec3 turned = vec3(dot(cross(y, z), normal), dot(cross(z, x), normal), dot(cross(x, y), normal));
    facing = worldToView * turned * inversesqrt(dot(turned, turned) + 1e-20);

    float shaped = step(0.2, paint.a);
    vec3 painted = mix(paint.rgb * tint.rgb, vec3(1.0), effects.x);
    color = vec4(mix(mix(paint.rgb, tint.rgb, effects.z), painted, shaped), tint.a);
    look = vec3(step(0.5, paint.a) * (1.0 - effects.x), step(0.8, paint.a), effects.y * shaped);
#ifdef TEXTURED
    tile = (position.xz + 0.5) * tiling.xy + tiling.zw;
#endif
}
)";

/// Three bands from one warm light. The light moves with the view, so that a portrait is lit like
/// the arena.
inline constexpr std::string_view kToonFragment = R"(
const vec3 kLight = vec3(-0.48, 0.62, -0.62);
const vec3 kGlint = vec3(-0.36, 0.56, -0.746);
const vec3 kHalfShade = vec3(0.9, 0.87, 0.93);
const vec3 kShade = vec3(0.73, 0.68, 0.85);

in vec3 facing;
flat in vec4 color;
flat in vec3 look;
#ifdef TEXTURED
uniform sampler2D picture;
uniform vec4 region;
in vec2 tile;
#endif
out vec4 pixel;

float Edge(float at, float value, float sharpness) {
    return clamp((value - at) * sharpness + 0.5, 0.0, 1.0);
}

void main() {
    vec3 normal = facing * inversesqrt(dot(facing, facing) + 1e-20);
    float light = dot(normal, kLight);
    vec3 band = mix(mix(kShade, kHalfShade, Edge(-0.12, light, 45.0)), vec3(1.0),
                    Edge(0.45, light, 45.0));
    vec3 lit = color.rgb * mix(vec3(1.0), band, look.x);
#ifdef TEXTURED
    vec4 texel = texture(picture, mix(region.xy, region.zw, fract(tile)));
    lit *= texel.rgb + 1.0 - texel.a;
#endif
    float glint = 0.65 * look.y * Edge(0.955, dot(normal, kGlint), 120.0);
    float rim = Edge(1.0, look.z + 1.0 - abs(normal.z), 20.0) * step(0.001, look.z);
    pixel = vec4(min(mix(lit, vec3(1.0), max(glint, rim)), 1.0), 1.0) * color.a;
}
)";

inline constexpr std::string_view kFlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 paint;
layout(location = 2) in vec2 place;
uniform mat4 worldToClip;
out vec4 color;
out vec2 uv;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    color = paint;
    uv = place;
}
)";

/// The colour is rounded to the picture's own steps, so that a triangle of one colour fills with
/// exactly that colour wherever interpolation strays from it: the edge filter relies on it.
inline constexpr std::string_view kFlatFragment = R"(
in vec4 color;
out vec4 pixel;

void main() {
    pixel = floor(color * 255.0 + 0.5) / 255.0;
}
)";

/// Triangles of one colour at every corner, as a floor's tiles are: that colour as it is given,
/// with nothing interpolated or rounded.
inline constexpr std::string_view kOneColourVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 paint;
uniform mat4 worldToClip;
flat out vec4 color;

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    color = paint;
}
)";

inline constexpr std::string_view kOneColourFragment = R"(
flat in vec4 color;
out vec4 pixel;

void main() {
    pixel = color;
}
)";

inline constexpr std::string_view kSpriteFragment = R"(
uniform sampler2D picture;
in vec4 color;
in vec2 uv;
out vec4 pixel;

void main() {
    pixel = color * texture(picture, uv);
}
)";

inline constexpr std::string_view kScreenVertex = R"(
layout(location = 0) in vec2 position;

void main() {
    gl_Position = vec4(position, 0.0, 1.0);
}
)";

/// Each pixel as it is.
inline constexpr std::string_view kCopyFragment = R"(
uniform sampler2D picture;
out vec4 pixel;

void main() {
    pixel = texelFetch(picture, ivec2(gl_FragCoord.xy), 0);
}
)";

/// Hides stair steps by blurring along edges, and never across them. It reads where its pixel is,
/// not where it was told, so that what it gives for a pixel is the same whatever it is drawn with.
/// It reads each of the nine pixels around its own once and blends them itself: a software
/// rasteriser takes several times longer over a blended read than over a plain one.
inline constexpr std::string_view kSmoothFragment = R"(
uniform sampler2D picture;
out vec4 pixel;

const vec2 kLightness = vec2(0.35, 0.65);

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    ivec2 low = max(at - 1, ivec2(0));
    ivec2 high = min(at + 1, textureSize(picture, 0) - 1);
    // Named by column and row, from the bottom left.
    vec4 c00 = texelFetch(picture, low, 0);
    vec4 c10 = texelFetch(picture, ivec2(at.x, low.y), 0);
    vec4 c20 = texelFetch(picture, ivec2(high.x, low.y), 0);
    vec4 c01 = texelFetch(picture, ivec2(low.x, at.y), 0);
    vec4 c11 = texelFetch(picture, at, 0);
    vec4 c21 = texelFetch(picture, ivec2(high.x, at.y), 0);
    vec4 c02 = texelFetch(picture, ivec2(low.x, high.y), 0);
    vec4 c12 = texelFetch(picture, ivec2(at.x, high.y), 0);
    vec4 c22 = texelFetch(picture, high, 0);

    // How the lightness rises across the pixel's corners, each corner the mean of the four
    // pixels around it: the differences of opposite neighbours are all it takes.
    float across = dot(c21.rg - c01.rg, kLightness);
    float upward = dot(c12.rg - c10.rg, kLightness);
    float rising = dot(c22.rg - c00.rg, kLightness);
    float falling = dot(c20.rg - c02.rg, kLightness);

    // Along the edge, at most two thirds of a pixel each way, blended from the four pixels there,
    // and as far the other way: each pair of opposite neighbours shares one weight, so the two
    // blends add up to a single sum over the pairs.
    vec2 along = 0.25 * vec2(falling - rising - 2.0 * upward, rising + falling + 2.0 * across);
    along *= 0.65 * inversesqrt(dot(along, along) + 0.02);
    vec2 share = abs(along);
    vec2 keep = 1.0 - share;
    // The world's picture is opaque, so only its colours are blended.
    vec3 corners = (along.x > 0.0) == (along.y > 0.0) ? c00.rgb + c22.rgb : c20.rgb + c02.rgb;
    vec3 blended = keep.x * keep.y * c11.rgb +
                   0.5 * (share.x * keep.y * (c01.rgb + c21.rgb) +
                          keep.x * share.y * (c10.rgb + c12.rgb) + share.x * share.y * corners);
    pixel = vec4(blended, c11.a);
}
)";

}  // namespace Shaders
