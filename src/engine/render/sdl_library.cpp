// The window, input, clipboard and picture files, loaded on their first call: see SharedLibrary.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>

#include "engine/core/shared_library.h"

// Each entry below names its library, then the return type, the function, its parameters, and the
// same parameters again as arguments, which must keep their order. An entry has to agree with the
// declaration in the SDL headers included above. The two libraries work on shared objects: a
// stream from SDL_RWFromFile can go to IMG_LoadSizedSVG_RW, and a surface made by SDL can go to
// IMG_SavePNG, whose failures are read through SDL_GetError. SDL_free is forwarded along with
// SDL_GetClipboardText because that text must be released by the library that allocated it.
SHARED_LIBRARY(Sdl, "libSDL2-2.0.so.0")
SHARED_LIBRARY(SdlImage, "libSDL2_image-2.0.so.0")

// clang-format off
FORWARD_TO_LIBRARY(Sdl, SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom,
    (void* pixels, int width, int height, int depth, int pitch, Uint32 format),
    (pixels, width, height, depth, pitch, format))
FORWARD_TO_LIBRARY(Sdl, SDL_Window*, SDL_CreateWindow,
    (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags))
FORWARD_TO_LIBRARY(Sdl, void, SDL_DestroyWindow, (SDL_Window* window), (window))
FORWARD_TO_LIBRARY(Sdl, void, SDL_FreeSurface, (SDL_Surface* surface), (surface))
FORWARD_TO_LIBRARY(Sdl, SDL_GLContext, SDL_GL_CreateContext, (SDL_Window* window), (window))
FORWARD_TO_LIBRARY(Sdl, void, SDL_GL_DeleteContext, (SDL_GLContext context), (context))
FORWARD_TO_LIBRARY(Sdl, void, SDL_GL_GetDrawableSize, (SDL_Window* window, int* w, int* h),
    (window, w, h))
FORWARD_TO_LIBRARY(Sdl, int, SDL_GL_SetAttribute, (SDL_GLattr attr, int value), (attr, value))
FORWARD_TO_LIBRARY(Sdl, int, SDL_GL_SetSwapInterval, (int interval), (interval))
FORWARD_TO_LIBRARY(Sdl, void, SDL_GL_SwapWindow, (SDL_Window* window), (window))
FORWARD_TO_LIBRARY(Sdl, char*, SDL_GetClipboardText, (void), ())
FORWARD_TO_LIBRARY(Sdl, const char*, SDL_GetCurrentVideoDriver, (void), ())
FORWARD_TO_LIBRARY(Sdl, int, SDL_GetDesktopDisplayMode, (int displayIndex, SDL_DisplayMode* mode),
    (displayIndex, mode))
FORWARD_TO_LIBRARY(Sdl, int, SDL_GetDisplayDPI,
    (int displayIndex, float* ddpi, float* hdpi, float* vdpi), (displayIndex, ddpi, hdpi, vdpi))
FORWARD_TO_LIBRARY(Sdl, const char*, SDL_GetError, (void), ())
FORWARD_TO_LIBRARY(Sdl, SDL_TouchDeviceType, SDL_GetTouchDeviceType, (SDL_TouchID touchID),
    (touchID))
FORWARD_TO_LIBRARY(Sdl, void, SDL_GetWindowSize, (SDL_Window* window, int* w, int* h),
    (window, w, h))
FORWARD_TO_LIBRARY(Sdl, SDL_bool, SDL_GetWindowWMInfo, (SDL_Window* window, SDL_SysWMinfo* info),
    (window, info))
FORWARD_TO_LIBRARY(Sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags))
FORWARD_TO_LIBRARY(Sdl, int, SDL_OpenURL, (const char* url), (url))
FORWARD_TO_LIBRARY(Sdl, int, SDL_PollEvent, (SDL_Event* event), (event))
FORWARD_TO_LIBRARY(Sdl, void, SDL_QuitSubSystem, (Uint32 flags), (flags))
FORWARD_TO_LIBRARY(Sdl, SDL_RWops*, SDL_RWFromFile, (const char* file, const char* mode),
    (file, mode))
FORWARD_TO_LIBRARY(Sdl, int, SDL_RWclose, (SDL_RWops* context), (context))
FORWARD_TO_LIBRARY(Sdl, int, SDL_SetClipboardText, (const char* text), (text))
FORWARD_TO_LIBRARY(Sdl, SDL_bool, SDL_SetHint, (const char* name, const char* value),
    (name, value))
FORWARD_TO_LIBRARY(Sdl, SDL_bool, SDL_SetHintWithPriority,
    (const char* name, const char* value, SDL_HintPriority priority), (name, value, priority))
FORWARD_TO_LIBRARY(Sdl, int, SDL_SetWindowFullscreen, (SDL_Window* window, Uint32 flags),
    (window, flags))
FORWARD_TO_LIBRARY(Sdl, void, SDL_SetWindowMinimumSize, (SDL_Window* window, int min_w, int min_h),
    (window, min_w, min_h))
FORWARD_TO_LIBRARY(Sdl, void, SDL_SetWindowSize, (SDL_Window* window, int w, int h),
    (window, w, h))
FORWARD_TO_LIBRARY(Sdl, Uint32, SDL_WasInit, (Uint32 flags), (flags))
FORWARD_TO_LIBRARY(Sdl, void, SDL_free, (void* mem), (mem))
FORWARD_TO_LIBRARY(Sdl, char*, SDL_getenv, (const char* name), (name))

FORWARD_TO_LIBRARY(SdlImage, SDL_Surface*, IMG_LoadSizedSVG_RW,
    (SDL_RWops* src, int width, int height), (src, width, height))
FORWARD_TO_LIBRARY(SdlImage, int, IMG_SavePNG, (SDL_Surface* surface, const char* file),
    (surface, file))
// clang-format on
