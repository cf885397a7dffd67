#pragma once

// A thin layer over OpenGL ES 3, private to the engine. Everything here needs an open Display.
// Colours are premultiplied by their alpha everywhere.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include "engine/render/picture.h"

namespace gl {

/// Called by Display around the life of its context.
void BeginContext();
void EndContext();
/// Numbers the open context, or is 0. A cache of GL objects is stale once this has changed.
int ContextId();

/// Whether the processor does the drawing, for want of a graphics card.
bool IsSoftware();

/// What was drawn since the renderer last reset them.
struct Counters {
    int drawCalls = 0;
    int triangles = 0;
};
Counters& FrameCounters();

/// Owns one GL object. It may outlive its context, which has then freed the object already.
class Handle {
public:
    using Deleter = void (*)(GLuint);

    Handle() = default;
    Handle(GLuint name, Deleter deleter) : name(name), deleter(deleter), context(ContextId()) {}
    Handle(Handle&& other) noexcept { *this = std::move(other); }
    Handle& operator=(Handle&& other) noexcept;
    ~Handle();

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
    Deleter deleter = nullptr;
    int context = 0;
};

class Shader {
public:
    /// The sources come without their version and precision lines. Throws on a compile error.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);
    /// How many have been compiled in this process, for telling whether a frame had to.
    static int Compiled();

    void Use() const;

    /// Set a uniform of the shader in use. `name` must be a literal: it is cached by address.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, glm::vec2 value) const;
    void Set(const char* name, glm::vec3 value) const;
    void Set(const char* name, glm::vec4 value) const;
    void Set(const char* name, const glm::mat3& value) const;
    void Set(const char* name, const glm::mat4& value) const;

private:
    GLint Location(const char* name) const;

    Handle program;
    mutable std::vector<std::pair<const char*, GLint>> locations;
};

enum class PixelFormat { Rgba, Red };
enum class Filter { Nearest, Linear, Mipmapped };

/// Clamped at its edges. Rows are tightly packed, and the first row lies at v = 0.
class Texture {
public:
    /// `pixels` may be null, which leaves the content undefined.
    Texture(glm::ivec2 size, PixelFormat format, const void* pixels,
            Filter filter = Filter::Linear);

    void Update(glm::ivec2 corner, glm::ivec2 extent, const void* pixels);
    void Bind(int unit = 0) const;
    glm::ivec2 Size() const { return size; }
    GLuint Name() const { return texture; }
    /// Tells this texture's pictures apart from those of any other, and from what it held before
    /// it was drawn into. Filling a part that no picture used yet (`Update`) keeps it.
    std::uint64_t Stamp() const { return stamp; }
    /// For what draws into it.
    void MarkDrawnInto() const;

private:
    Handle texture;
    mutable std::uint64_t stamp;
    glm::ivec2 size;
    PixelFormat format;
    Filter filter;
};

/// One field of a vertex. Its place in the list is its `layout(location = N)`.
struct Attribute {
    int components;
    size_t offset;
    /// Integer types reach the shader normalised to 0..1.
    GLenum type = GL_FLOAT;
};

/// Records of a few `vec4` each, one for every copy of something that is drawn many times.
class Instances {
public:
    Instances();

    template <class Record>
    void Upload(const std::vector<Record>& records) {
        static_assert(sizeof(Record) % sizeof(glm::vec4) == 0);
        UploadBytes(std::as_bytes(std::span(records)), sizeof(Record));
    }

private:
    friend class Geometry;
    void UploadBytes(std::span<const std::byte> records, size_t size);

    Handle buffer;
    size_t recordSize = 0;
};

/// Indexed triangles: a vertex buffer, an index buffer and their layout.
class Geometry {
public:
    Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes);

    /// Replaces the content. Pass GL_STREAM_DRAW for what is rebuilt every frame.
    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices,
                GLenum usage = GL_STATIC_DRAW) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices, usage);
    }

    void Draw() const { Draw(0, indexCount); }
    void Draw(int firstIndex, int count) const;
    /// Draws once for each of `copies` records, whose fields take the locations after the vertex's.
    void Draw(int firstIndex, int count, const Instances& instances, int firstCopy,
              int copies) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices,
                     GLenum usage);

    Handle layout;
    Handle vertexBuffer;
    Handle indexBuffer;
    GLuint attributeCount = 0;
    int indexCount = 0;
};

/// Colour, depth and stencil to draw into instead of the screen.
class RenderTarget {
public:
    /// More than one sample smooths edges; the count is cut to what the device offers.
    explicit RenderTarget(glm::ivec2 size, int samples = 1);

    /// Directs drawing here, over the whole target.
    void Bind() const;
    /// Makes what was drawn readable through Color, and leaves that picture bound.
    void Resolve() const;
    const Texture& Color() const { return color; }
    glm::ivec2 Size() const { return color.Size(); }
    /// Resolves, and copies the picture to the bottom left of the screen, which it leaves bound.
    void CopyToScreen() const;

private:
    Texture color;
    Handle resolved;
    Handle multisampled;
    Handle sampledColor;
    Handle depth;
};

/// Directs drawing to the display.
void BindScreen(glm::ivec2 pixelSize);
/// Reads the bottom left of whatever is bound.
Picture ReadPixels(glm::ivec2 size);

}  // namespace gl
