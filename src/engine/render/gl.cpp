/*
 * Wraps OpenGL ES 3 objects in owners that free themselves, and does the drawing, uploading and
 * copying on top of them. A context is numbered when it opens, and an owner deletes its object
 * only while that number is current. Geometry, shaders and render targets work through GL's
 * current bindings, so a caller binds a target and uses a shader before it sets uniforms and
 * draws. Each draw adds to shared frame counters, and textures take stamps from one running count,
 * renewed when a target is bound for drawing.
 */
#include "engine/render/gl.h"

#include <stdexcept>
#include <string>

namespace gl {
namespace {

constexpr std::string_view kShaderPreamble = "#version 300 es\nprecision highp float;\n";

// Goes up with each context and is not reset on closing, so a handle from an earlier context
// cannot match a later one.
int contextsOpened = 0;
int contextId = 0;
std::uint64_t texturesStamped = 0;

template <auto Generate, auto Delete>
Handle Make() {
    GLuint name = 0;
    Generate(1, &name);
    // The lambda captures nothing, since Delete is a template argument, and so converts to the
    // plain function pointer that Handle stores.
    return Handle(name, [](GLuint doomed) { Delete(1, &doomed); });
}

Handle Compile(GLenum stage, std::string_view source) {
    Handle shader(glCreateShader(stage), glDeleteShader);
    // The copy also ends in a zero byte, which a string_view does not promise and glShaderSource
    // needs when given no lengths.
    const std::string text = std::string(kShaderPreamble).append(source);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("A shader does not compile: ") + log.data());
    }
    return shader;
}

GLenum Channels(PixelFormat format) {
    return format == PixelFormat::Rgba ? GL_RGBA : GL_RED;
}

// Attaches to whichever framebuffer is bound, so the caller binds its own first. Zero samples
// gives ordinary single-sampled storage.
Handle AttachRenderbuffer(GLenum attachment, GLenum format, glm::ivec2 size, int samples) {
    Handle buffer = Make<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

void Blit(GLuint from, GLuint to, glm::ivec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Read and draw are joined again on the destination, so later drawing and ReadPixels both
    // refer to the copy.
    glBindFramebuffer(GL_FRAMEBUFFER, to);
}

}  // namespace

void BeginContext() {
    contextId = ++contextsOpened;
    // Rows come tightly packed. With GL's default alignment of 4, a one-byte texture 5 pixels wide
    // would be read in steps of 8 bytes and come out skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
}

void EndContext() {
    contextId = 0;
}

int ContextId() {
    return contextId;
}

bool IsSoftware() {
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return device.starts_with("llvmpipe") || device.starts_with("softpipe");
}

Counters& FrameCounters() {
    static Counters counters;
    return counters;
}

Handle& Handle::operator=(Handle&& other) noexcept {
    // Swapping hands the old object to `other`, whose destructor frees it. The move constructor
    // comes through here with empty members, so its source is left with name 0, which frees
    // nothing.
    std::swap(name, other.name);
    std::swap(deleter, other.deleter);
    std::swap(context, other.context);
    return *this;
}

Handle::~Handle() {
    // A closed context took its objects with it, and a new one may give the same name to something
    // else, which this deletion would then hit.
    if (name != 0 && context == contextId) {
        deleter(name);
    }
}

namespace {
int shadersCompiled = 0;
}  // namespace

int Shader::Compiled() {
    return shadersCompiled;
}

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource)
    : program(glCreateProgram(), glDeleteProgram) {
    // Counts programs, not stages, and before compiling, so one that fails counts too.
    ++shadersCompiled;
    // The stage's handle dies at the end of this statement, but GL keeps an attached shader alive
    // until the program lets go of it.
    glAttachShader(program, Compile(GL_VERTEX_SHADER, vertexSource));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fragmentSource));
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("A shader does not link: ") + log.data());
    }
}

void Shader::Use() const {
    glUseProgram(program);
}

GLint Shader::Location(const char* name) const {
    for (const auto& [known, location] : locations) {
        // Compares addresses, not text. A name the shader lacks is cached as -1, which glUniform
        // calls ignore.
        if (known == name) {
            return location;
        }
    }
    return locations.emplace_back(name, glGetUniformLocation(program, name)).second;
}

void Shader::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

void Shader::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void Shader::Set(const char* name, glm::vec2 value) const {
    glUniform2fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, glm::vec3 value) const {
    glUniform3fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, glm::vec4 value) const {
    glUniform4fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, const glm::mat3& value) const {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(const char* name, const glm::mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

Texture::Texture(glm::ivec2 size, PixelFormat format, const void* pixels, Filter filter)
    : texture(Make<glGenTextures, glDeleteTextures>()),
      stamp(++texturesStamped),
      size(size),
      format(format),
      filter(filter) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8, size.x, size.y,
                 0, Channels(format), GL_UNSIGNED_BYTE, pixels);
    // Magnification has no mipmap modes, so a mipmapped texture uses linear there.
    const GLint plain = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const bool mipmapped = filter == Filter::Mipmapped;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmapped ? GL_LINEAR_MIPMAP_NEAREST : plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Texture::Update(glm::ivec2 corner, glm::ivec2 extent, const void* pixels) {
    Bind();
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, extent.x, extent.y, Channels(format),
                    GL_UNSIGNED_BYTE, pixels);
    if (filter == Filter::Mipmapped) {
        // The smaller levels are not touched by the upload above and would still show the old
        // content.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Texture::MarkDrawnInto() const {
    // Drawing from the shared count gives a number that no texture has held, so a cache keyed by
    // stamp sees a change.
    stamp = ++texturesStamped;
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

Instances::Instances() : buffer(Make<glGenBuffers, glDeleteBuffers>()) {}

void Instances::UploadBytes(std::span<const std::byte> records, size_t size) {
    recordSize = size;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(records), records.data(), GL_STREAM_DRAW);
}

Geometry::Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes)
    : layout(Make<glGenVertexArrays, glDeleteVertexArrays>()),
      vertexBuffer(Make<glGenBuffers, glDeleteBuffers>()),
      indexBuffer(Make<glGenBuffers, glDeleteBuffers>()) {
    // The layout must be bound first: it records the index buffer's binding, and each attribute
    // pointer records the vertex buffer bound at that moment.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    for (const Attribute& attribute : attributes) {
        const GLuint location = attributeCount++;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.components, attribute.type,
                              attribute.type != GL_FLOAT, static_cast<GLsizei>(vertexSize),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::UploadBytes(std::span<const std::byte> vertices,
                           std::span<const std::uint32_t> indices, GLenum usage) {
    // This also brings back the layout's own index buffer. Without it the indices would go into
    // the buffer of whichever layout was bound last.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
                 indices.data(), usage);
    indexCount = static_cast<int>(indices.size());
}

void Geometry::Draw(int firstIndex, int count) const {
    if (count == 0) {
        return;
    }
    glBindVertexArray(layout);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    ++FrameCounters().drawCalls;
    FrameCounters().triangles += count / 3;
}

void Geometry::Draw(int firstIndex, int count, const Instances& instances, int firstCopy,
                    int copies) const {
    if (count == 0) {
        return;
    }
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, instances.buffer);
    for (GLuint field = 0; field < instances.recordSize / sizeof(glm::vec4); ++field) {
        // ES 3.0 draws have no first-instance argument, so the pointers are moved instead. With
        // 32-byte records and firstCopy 3, field 1 starts at 3 * 32 + 16 = 112.
        const size_t offset = firstCopy * instances.recordSize + field * sizeof(glm::vec4);
        glEnableVertexAttribArray(attributeCount + field);
        // Steps once a copy rather than once a vertex.
        glVertexAttribDivisor(attributeCount + field, 1);
        glVertexAttribPointer(attributeCount + field, 4, GL_FLOAT, GL_FALSE,
                              static_cast<GLsizei>(instances.recordSize),
                              reinterpret_cast<const void*>(offset));
    }
    glDrawElementsInstanced(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)),
                            copies);
    ++FrameCounters().drawCalls;
    FrameCounters().triangles += copies * count / 3;
}

RenderTarget::RenderTarget(glm::ivec2 size, int samples)
    : color(size, PixelFormat::Rgba, nullptr),
      resolved(Make<glGenFramebuffers, glDeleteFramebuffers>()) {
    glBindFramebuffer(GL_FRAMEBUFFER, resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // A request for 8 on a device that offers 4 gives 4; a request for 1 gives 0, and then no
    // second framebuffer is made.
    samples = samples > 1 ? std::min(samples, mostSamples) : 0;
    if (samples > 0) {
        multisampled = Make<glGenFramebuffers, glDeleteFramebuffers>();
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled);
        sampledColor = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    }
    // Goes to the framebuffer bound last, the one drawn into: the multisampled one if there is
    // one, otherwise `resolved`. Its sample count must equal the colour's, or the framebuffer is
    // incomplete.
    depth = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("The graphics device refused a render target");
    }
}

void RenderTarget::Bind() const {
    color.MarkDrawnInto();
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled != 0 ? multisampled : resolved);
    glViewport(0, 0, Size().x, Size().y);
}

void RenderTarget::Resolve() const {
    // With a single sample the drawing went straight into the colour texture, so there is nothing
    // to copy and the binding stays as it was.
    if (multisampled != 0) {
        Blit(multisampled, resolved, Size());
    }
}

void RenderTarget::CopyToScreen() const {
    // A multisampled source may only be blitted between matching formats, which the screen need
    // not have, so the samples are merged first.
    Resolve();
    Blit(resolved, 0, Size());
}

void BindScreen(glm::ivec2 pixelSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, pixelSize.x, pixelSize.y);
}

Picture ReadPixels(glm::ivec2 size) {
    Picture picture{size, std::vector<std::uint8_t>(static_cast<size_t>(size.x * size.y) * 4)};
    // Rows arrive bottom first. At four bytes a pixel each row is a multiple of 4, so GL's default
    // pack alignment adds no padding. A multisampled target has to be resolved before this, as GL
    // refuses to read one.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    return picture;
}

}  // namespace gl
