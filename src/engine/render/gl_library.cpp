// OpenGL ES, loaded on its first call: see SharedLibrary. Only a window or a picture draws, so a
// match or a command without either never maps the library.
#include <GLES3/gl3.h>

#include "engine/core/shared_library.h"

// An entry gives the library's tag, the return type, the function's name, its parameters and then
// the same parameters as bare arguments. Both lists stand in brackets of their own so that their
// commas do not split them into further macro arguments, and a function without parameters passes
// (void) and (). Types and names follow gl3.h, which declares the same functions. Keep the two
// lists in the same order: in glBlitFramebuffer eight neighbours are all GLint, so a swapped pair
// would still compile and only show as a wrong picture. The ES 2 library name also serves the ES 3
// calls below.
SHARED_LIBRARY(Gl, "libGLESv2.so.2")

// clang-format off
FORWARD_TO_LIBRARY(Gl, void, glActiveTexture, (GLenum texture), (texture))
FORWARD_TO_LIBRARY(Gl, void, glAttachShader, (GLuint program, GLuint shader), (program, shader))
FORWARD_TO_LIBRARY(Gl, void, glBindBuffer, (GLenum target, GLuint buffer), (target, buffer))
FORWARD_TO_LIBRARY(Gl, void, glBindFramebuffer,
    (GLenum target, GLuint framebuffer), (target, framebuffer))
FORWARD_TO_LIBRARY(Gl, void, glBindRenderbuffer,
    (GLenum target, GLuint renderbuffer), (target, renderbuffer))
FORWARD_TO_LIBRARY(Gl, void, glBindTexture, (GLenum target, GLuint texture), (target, texture))
FORWARD_TO_LIBRARY(Gl, void, glBindVertexArray, (GLuint array), (array))
FORWARD_TO_LIBRARY(Gl, void, glBlendFunc, (GLenum sfactor, GLenum dfactor), (sfactor, dfactor))
FORWARD_TO_LIBRARY(Gl, void, glBlitFramebuffer,
    (GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1,
    GLint dstY1, GLbitfield mask, GLenum filter),
    (srcX0, srcY0, srcX1, srcY1, dstX0, dstY0, dstX1, dstY1, mask, filter))
FORWARD_TO_LIBRARY(Gl, void, glBufferData,
    (GLenum target, GLsizeiptr size, const void* data, GLenum usage), (target, size, data, usage))
FORWARD_TO_LIBRARY(Gl, GLenum, glCheckFramebufferStatus, (GLenum target), (target))
FORWARD_TO_LIBRARY(Gl, void, glClear, (GLbitfield mask), (mask))
FORWARD_TO_LIBRARY(Gl, void, glClearBufferfv,
    (GLenum buffer, GLint drawbuffer, const GLfloat* value), (buffer, drawbuffer, value))
FORWARD_TO_LIBRARY(Gl, void, glClearColor,
    (GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha), (red, green, blue, alpha))
FORWARD_TO_LIBRARY(Gl, void, glColorMask,
    (GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha), (red, green, blue, alpha))
FORWARD_TO_LIBRARY(Gl, void, glCompileShader, (GLuint shader), (shader))
FORWARD_TO_LIBRARY(Gl, GLuint, glCreateProgram, (void), ())
FORWARD_TO_LIBRARY(Gl, GLuint, glCreateShader, (GLenum type), (type))
FORWARD_TO_LIBRARY(Gl, void, glDeleteBuffers, (GLsizei n, const GLuint* buffers), (n, buffers))
FORWARD_TO_LIBRARY(Gl, void, glDeleteFramebuffers,
    (GLsizei n, const GLuint* framebuffers), (n, framebuffers))
FORWARD_TO_LIBRARY(Gl, void, glDeleteProgram, (GLuint program), (program))
FORWARD_TO_LIBRARY(Gl, void, glDeleteRenderbuffers,
    (GLsizei n, const GLuint* renderbuffers), (n, renderbuffers))
FORWARD_TO_LIBRARY(Gl, void, glDeleteShader, (GLuint shader), (shader))
FORWARD_TO_LIBRARY(Gl, void, glDeleteTextures, (GLsizei n, const GLuint* textures), (n, textures))
FORWARD_TO_LIBRARY(Gl, void, glDeleteVertexArrays, (GLsizei n, const GLuint* arrays), (n, arrays))
FORWARD_TO_LIBRARY(Gl, void, glDepthFunc, (GLenum func), (func))
FORWARD_TO_LIBRARY(Gl, void, glDepthMask, (GLboolean flag), (flag))
FORWARD_TO_LIBRARY(Gl, void, glDepthRangef, (GLfloat n, GLfloat f), (n, f))
FORWARD_TO_LIBRARY(Gl, void, glDisable, (GLenum cap), (cap))
FORWARD_TO_LIBRARY(Gl, void, glDrawElements,
    (GLenum mode, GLsizei count, GLenum type, const void* indices), (mode, count, type, indices))
FORWARD_TO_LIBRARY(Gl, void, glDrawElementsInstanced,
    (GLenum mode, GLsizei count, GLenum type, const void* indices, GLsizei instancecount),
    (mode, count, type, indices, instancecount))
FORWARD_TO_LIBRARY(Gl, void, glEnable, (GLenum cap), (cap))
FORWARD_TO_LIBRARY(Gl, void, glEnableVertexAttribArray, (GLuint index), (index))
FORWARD_TO_LIBRARY(Gl, void, glFinish, (void), ())
FORWARD_TO_LIBRARY(Gl, void, glFlush, (void), ())
FORWARD_TO_LIBRARY(Gl, void, glFramebufferRenderbuffer,
    (GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer),
    (target, attachment, renderbuffertarget, renderbuffer))
FORWARD_TO_LIBRARY(Gl, void, glFramebufferTexture2D,
    (GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level),
    (target, attachment, textarget, texture, level))
FORWARD_TO_LIBRARY(Gl, void, glFrontFace, (GLenum mode), (mode))
FORWARD_TO_LIBRARY(Gl, void, glGenBuffers, (GLsizei n, GLuint* buffers), (n, buffers))
FORWARD_TO_LIBRARY(Gl, void, glGenFramebuffers,
    (GLsizei n, GLuint* framebuffers), (n, framebuffers))
FORWARD_TO_LIBRARY(Gl, void, glGenRenderbuffers,
    (GLsizei n, GLuint* renderbuffers), (n, renderbuffers))
FORWARD_TO_LIBRARY(Gl, void, glGenTextures, (GLsizei n, GLuint* textures), (n, textures))
FORWARD_TO_LIBRARY(Gl, void, glGenVertexArrays, (GLsizei n, GLuint* arrays), (n, arrays))
FORWARD_TO_LIBRARY(Gl, void, glGenerateMipmap, (GLenum target), (target))
FORWARD_TO_LIBRARY(Gl, void, glGetBooleanv, (GLenum pname, GLboolean* data), (pname, data))
FORWARD_TO_LIBRARY(Gl, void, glGetIntegerv, (GLenum pname, GLint* data), (pname, data))
FORWARD_TO_LIBRARY(Gl, void, glGetProgramInfoLog,
    (GLuint program, GLsizei bufSize, GLsizei* length, GLchar* infoLog),
    (program, bufSize, length, infoLog))
FORWARD_TO_LIBRARY(Gl, void, glGetProgramiv,
    (GLuint program, GLenum pname, GLint* params), (program, pname, params))
FORWARD_TO_LIBRARY(Gl, void, glGetShaderInfoLog,
    (GLuint shader, GLsizei bufSize, GLsizei* length, GLchar* infoLog),
    (shader, bufSize, length, infoLog))
FORWARD_TO_LIBRARY(Gl, void, glGetShaderiv,
    (GLuint shader, GLenum pname, GLint* params), (shader, pname, params))
FORWARD_TO_LIBRARY(Gl, const GLubyte*, glGetString, (GLenum name), (name))
FORWARD_TO_LIBRARY(Gl, GLint, glGetUniformLocation,
    (GLuint program, const GLchar* name), (program, name))
FORWARD_TO_LIBRARY(Gl, GLboolean, glIsEnabled, (GLenum cap), (cap))
FORWARD_TO_LIBRARY(Gl, void, glLinkProgram, (GLuint program), (program))
FORWARD_TO_LIBRARY(Gl, void, glPixelStorei, (GLenum pname, GLint param), (pname, param))
FORWARD_TO_LIBRARY(Gl, void, glReadPixels,
    (GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void* pixels),
    (x, y, width, height, format, type, pixels))
FORWARD_TO_LIBRARY(Gl, void, glRenderbufferStorageMultisample,
    (GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height),
    (target, samples, internalformat, width, height))
FORWARD_TO_LIBRARY(Gl, void, glScissor,
    (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
FORWARD_TO_LIBRARY(Gl, void, glShaderSource,
    (GLuint shader, GLsizei count, const GLchar* const* string, const GLint* length),
    (shader, count, string, length))
FORWARD_TO_LIBRARY(Gl, void, glStencilFunc,
    (GLenum func, GLint ref, GLuint mask), (func, ref, mask))
FORWARD_TO_LIBRARY(Gl, void, glStencilMask, (GLuint mask), (mask))
FORWARD_TO_LIBRARY(Gl, void, glStencilOp,
    (GLenum fail, GLenum zfail, GLenum zpass), (fail, zfail, zpass))
FORWARD_TO_LIBRARY(Gl, void, glTexImage2D,
    (GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border,
    GLenum format, GLenum type, const void* pixels),
    (target, level, internalformat, width, height, border, format, type, pixels))
FORWARD_TO_LIBRARY(Gl, void, glTexParameteri,
    (GLenum target, GLenum pname, GLint param), (target, pname, param))
FORWARD_TO_LIBRARY(Gl, void, glTexSubImage2D,
    (GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height,
    GLenum format, GLenum type, const void* pixels),
    (target, level, xoffset, yoffset, width, height, format, type, pixels))
FORWARD_TO_LIBRARY(Gl, void, glUniform1f, (GLint location, GLfloat v0), (location, v0))
FORWARD_TO_LIBRARY(Gl, void, glUniform1i, (GLint location, GLint v0), (location, v0))
FORWARD_TO_LIBRARY(Gl, void, glUniform2fv,
    (GLint location, GLsizei count, const GLfloat* value), (location, count, value))
FORWARD_TO_LIBRARY(Gl, void, glUniform3fv,
    (GLint location, GLsizei count, const GLfloat* value), (location, count, value))
FORWARD_TO_LIBRARY(Gl, void, glUniform4fv,
    (GLint location, GLsizei count, const GLfloat* value), (location, count, value))
FORWARD_TO_LIBRARY(Gl, void, glUniformMatrix3fv,
    (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value),
    (location, count, transpose, value))
FORWARD_TO_LIBRARY(Gl, void, glUniformMatrix4fv,
    (GLint location, GLsizei count, GLboolean transpose, const GLfloat* value),
    (location, count, transpose, value))
FORWARD_TO_LIBRARY(Gl, void, glUseProgram, (GLuint program), (program))
FORWARD_TO_LIBRARY(Gl, void, glVertexAttribDivisor,
    (GLuint index, GLuint divisor), (index, divisor))
FORWARD_TO_LIBRARY(Gl, void, glVertexAttribPointer,
    (GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride,
    const void* pointer), (index, size, type, normalized, stride, pointer))
FORWARD_TO_LIBRARY(Gl, void, glViewport,
    (GLint x, GLint y, GLsizei width, GLsizei height), (x, y, width, height))
// clang-format on
