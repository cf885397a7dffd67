#include "engine/ui/paint/painter.h"

#include <cmath>

namespace {

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 pixelSize;
out highp vec2 uv;
out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position / pixelSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFlatShader = R"(
in vec4 color;
out vec4 result;
void main() {
    result = color;
})";

constexpr std::string_view kTexturedShader = R"(
uniform sampler2D picture;
in highp vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    result = texture(picture, uv) * color;
})";

// A cool grey, which sits better on the violet screens than a neutral one.
constexpr std::string_view kGreyShader = R"(
uniform sampler2D picture;
in highp vec2 uv;
in vec4 color;
out vec4 result;
void main() {
    vec4 shown = texture(picture, uv) * color;
    result = vec4(dot(shown.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.8, 0.78, 0.9), shown.a);
})";

/// Off a half, so that rounding noise cannot send the two edges of a letter different ways.
constexpr float kSnapBias = 0.53F;

/// Whether a triangle is the inside of a large box, which shows a single white texel. Leaving the
/// texture out there makes its pixels five times cheaper, and pays for a draw call of its own.
bool IsLargeAndPlain(const UiMesh& mesh, std::span<const uint32_t> triangle) {
    constexpr float kFewestPixels = 2500;
    const UiVertex& a = mesh.vertices[triangle[0]];
    const UiVertex& b = mesh.vertices[triangle[1]];
    const UiVertex& c = mesh.vertices[triangle[2]];
    if (a.uv != b.uv || a.uv != c.uv) {
        return false;
    }
    const glm::mat2 sides(b.position - a.position, c.position - a.position);
    return std::abs(glm::determinant(sides * mesh.pixelScale)) / 2 >= kFewestPixels;
}

}  // namespace

Painter::Painter()
    : flat(kVertexShader, kFlatShader),
      textured(kVertexShader, kTexturedShader),
      grey(kVertexShader, kGreyShader),
      geometry(sizeof(Vertex), {{2, offsetof(Vertex, position)},
                                {2, offsetof(Vertex, uv)},
                                {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE}}) {}

void Painter::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

void Painter::Add(const UiMesh& mesh, const PaintState& state) {
    if (mesh.indices.empty()) {
        return;
    }
    Material material{mesh.texture, state.isGrey, /*blends=*/mesh.texture && state.isGrey,
                      state.clip};
    const auto first = uint32_t(vertices.size());
    for (const UiVertex& vertex : mesh.vertices) {
        Vec2 position = state.toScreen * vertex.position;
        if (state.snaps && mesh.texture) {
            position.y = std::floor(position.y + kSnapBias);
        }
        const Color color = vertex.color * state.tint;
        const glm::vec4 premultiplied = glm::vec4(color.r, color.g, color.b, 1) * color.a;
        vertices.push_back({position, vertex.uv, glm::packUnorm4x8(premultiplied)});
        material.blends |= color.a < 1;
    }

    if (!mesh.texture || state.isGrey) {
        Append(material, mesh.indices, first);
        return;
    }

    std::vector<uint32_t> rest;
    const Material plain{nullptr, false, material.blends, state.clip};
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const std::span triangle = std::span(mesh.indices).subspan(i, 3);
        if (IsLargeAndPlain(mesh, triangle)) {
            Append(plain, triangle, first);
        } else {
            rest.insert(rest.end(), triangle.begin(), triangle.end());
        }
    }
    material.blends = true;
    Append(material, rest, first);
}

void Painter::Append(const Material& material, std::span<const uint32_t> added, uint32_t offset) {
    if (batches.empty() || batches.back().material != material) {
        batches.push_back({material, int(indices.size())});
    }
    batches.back().indexCount += int(added.size());
    for (const uint32_t index : added) {
        indices.push_back(offset + index);
    }
}

void Painter::Draw(glm::ivec2 pixelSize) {
    if (batches.empty()) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    geometry.Upload(vertices, indices, GL_STREAM_DRAW);
    for (const Batch& batch : batches) {
        Use(batch.material, pixelSize);
        geometry.Draw(batch.firstIndex, batch.indexCount);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void Painter::Use(const Material& material, Vec2 pixelSize) const {
    const gl::Shader& shader = !material.texture ? flat : material.isGrey ? grey : textured;
    shader.Use();
    shader.Set("pixelSize", pixelSize);
    if (material.texture) {
        material.texture->Bind();
    }
    if (material.blends) {
        glEnable(GL_BLEND);
    } else {
        glDisable(GL_BLEND);
    }
    const glm::ivec2 corner = glm::round(material.clip.min);
    const glm::ivec2 extent = glm::max(glm::ivec2(glm::round(material.clip.max)) - corner, 0);
    glScissor(corner.x, corner.y, extent.x, extent.y);
}
