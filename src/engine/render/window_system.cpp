/*
 * Asks the X server for the window's size through a function looked up at run time, and returns
 * nothing without X11 or when a step fails.
 */
#include "engine/render/window_system.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <dlfcn.h>

std::optional<glm::ivec2> WindowSystemSize(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL checks this version before it fills in the rest.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    // SDL has loaded the X library already; asking it from there needs no link of our own.
    void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    const auto getGeometry =
        library ? reinterpret_cast<decltype(&XGetGeometry)>(dlsym(library, "XGetGeometry"))
                : nullptr;
    Window root = 0;
    int x = 0;
    int y = 0;
    unsigned width = 0;
    unsigned height = 0;
    unsigned border = 0;
    unsigned depth = 0;
    const bool isKnown =
        getGeometry && getGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y,
                                   &width, &height, &border, &depth) != 0;
    // Even with RTLD_NOLOAD, a successful dlopen adds a reference, which is given back here once
    // the call is done.
    if (library) {
        dlclose(library);
    }
    return isKnown ? std::optional(glm::ivec2(width, height)) : std::nullopt;
#else
    (void)window;
    return std::nullopt;
#endif
}
