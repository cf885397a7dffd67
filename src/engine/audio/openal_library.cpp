// The sound device, loaded on its first call: see SharedLibrary.
#include <AL/al.h>
#include <AL/alc.h>

#include "engine/core/shared_library.h"

// The name is the one that the runtime library carries on Linux, with its major version, so no
// development package is needed to find it. Each entry below gives the return type, the function,
// its parameters as the OpenAL headers declare them, and the same names again as arguments. The
// brackets keep each list together as one macro argument in spite of its commas. Both lists must
// keep the same order: two swapped values of one type, such as the floats of `alListener3f`, would
// still compile and reach the library in the wrong places.
SHARED_LIBRARY(OpenAl, "libopenal.so.1")

// clang-format off
FORWARD_TO_LIBRARY(OpenAl, void, alBufferData,
    (ALuint buffer, ALenum format, const ALvoid* data, ALsizei size, ALsizei freq),
    (buffer, format, data, size, freq))
FORWARD_TO_LIBRARY(OpenAl, void, alDeleteBuffers, (ALsizei n, const ALuint* buffers), (n, buffers))
FORWARD_TO_LIBRARY(OpenAl, void, alDeleteSources, (ALsizei n, const ALuint* sources), (n, sources))
FORWARD_TO_LIBRARY(OpenAl, void, alDistanceModel, (ALenum distanceModel), (distanceModel))
FORWARD_TO_LIBRARY(OpenAl, void, alGenBuffers, (ALsizei n, ALuint* buffers), (n, buffers))
FORWARD_TO_LIBRARY(OpenAl, void, alGenSources, (ALsizei n, ALuint* sources), (n, sources))
FORWARD_TO_LIBRARY(OpenAl, void, alGetSourcei, (ALuint source, ALenum param, ALint* value),
    (source, param, value))
FORWARD_TO_LIBRARY(OpenAl, void, alListener3f,
    (ALenum param, ALfloat value1, ALfloat value2, ALfloat value3),
    (param, value1, value2, value3))
FORWARD_TO_LIBRARY(OpenAl, void, alListenerf, (ALenum param, ALfloat value), (param, value))
FORWARD_TO_LIBRARY(OpenAl, void, alSource3f,
    (ALuint source, ALenum param, ALfloat value1, ALfloat value2, ALfloat value3),
    (source, param, value1, value2, value3))
FORWARD_TO_LIBRARY(OpenAl, void, alSourcePlay, (ALuint source), (source))
FORWARD_TO_LIBRARY(OpenAl, void, alSourcef, (ALuint source, ALenum param, ALfloat value),
    (source, param, value))
FORWARD_TO_LIBRARY(OpenAl, void, alSourcei, (ALuint source, ALenum param, ALint value),
    (source, param, value))
FORWARD_TO_LIBRARY(OpenAl, ALCboolean, alcCloseDevice, (ALCdevice* device), (device))
FORWARD_TO_LIBRARY(OpenAl, ALCcontext*, alcCreateContext,
    (ALCdevice* device, const ALCint* attrlist), (device, attrlist))
FORWARD_TO_LIBRARY(OpenAl, void, alcDestroyContext, (ALCcontext* context), (context))
FORWARD_TO_LIBRARY(OpenAl, ALCvoid*, alcGetProcAddress,
    (ALCdevice* device, const ALCchar* funcname), (device, funcname))
FORWARD_TO_LIBRARY(OpenAl, ALCboolean, alcMakeContextCurrent, (ALCcontext* context), (context))
FORWARD_TO_LIBRARY(OpenAl, ALCdevice*, alcOpenDevice, (const ALCchar* devicename), (devicename))
// clang-format on
