#include "engine/render/display.h"

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>
#include <array>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/render/gl.h"
#include "engine/render/picture.h"
#include "engine/render/window_system.h"

namespace {

constexpr glm::ivec2 kSmallestWindow{480, 270};
/// By then a window manager has made the window full screen, if it is going to.
constexpr int kFramesToGoFullScreen = 30;
constexpr const char* kNoDisplay =
    "No display is available: start the game from a graphical desktop";

Display* current = nullptr;

[[noreturn]] void Fail(std::string_view what) {
    throw DisplayError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL falls back on drivers that show nothing, which would leave a player staring at a terminal.
bool DriverShowsNothing() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool wasAskedFor = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    return !wasAskedFor && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

/// Without a runtime folder there can be no Wayland session, and asking for one anyway makes its
/// library print a complaint of its own beside ours.
void SkipWaylandWithoutSession() {
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr && SDL_getenv("XDG_RUNTIME_DIR") == nullptr) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
}

void RequestGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    // Cameras draw into targets of their own, so the window needs no depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// Graphics drivers keep some memory until the process ends. The window system unloads them when
/// the display closes, after which nobody, the leak checker included, can tell whose memory it
/// was. So every library that is loaded once the display is open stays loaded until the end.
void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

}  // namespace

Display::Display(const DisplayOptions& options) : offscreen(options.offscreen) {
    if (current) {
        throw std::logic_error("A display is already open");
    }
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
    current = this;
}

Display::~Display() {
    current = nullptr;
    Close();
}

Display* Display::Current() {
    return current;
}

void Display::Open(const DisplayOptions& options) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would turn an interrupt into a quit event, which nobody reads without a window.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        SkipWaylandWithoutSession();
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // What SDL says here is only which of its drivers it tried.
        Log::Info(fmt::format("No video driver: {}", SDL_GetError()));
        throw DisplayError(kNoDisplay);
    }
    if (!offscreen && DriverShowsNothing()) {
        throw DisplayError(kNoDisplay);
    }

    RequestGles3();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen && !offscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        isFullScreenAsked = true;
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.size.x, options.size.y, flags);
    if (!window) {
        Fail("Cannot open a window with OpenGL ES 3");
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        Fail("OpenGL ES 3 is not available");
    }
    gl::BeginContext();
    KeepLoadedLibraries();

    if (!offscreen) {
        SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
        SDL_GL_SetSwapInterval(1);
    }
    keepsPicture = offscreen || ProbeKeepsPicture();
}

/// Window systems may hand back any buffer after a swap. The software rasteriser copies its one
/// buffer out and keeps it, which is seen by presenting a colour and reading it back. A graphics
/// card redraws a whole frame in no time, so it is never trusted with this.
bool Display::ProbeKeepsPicture() {
    if (!gl::IsSoftware()) {
        return false;
    }
    // All but black, the colour of the first frame anyway.
    constexpr std::array<std::uint8_t, 4> kMark{1, 2, 3, 255};
    gl::BindScreen(PixelSize());
    glClearColor(kMark[0] / 255.0F, kMark[1] / 255.0F, kMark[2] / 255.0F, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    std::array<std::uint8_t, 4> seen{};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, seen.data());
    return seen == kMark;
}

void Display::Close() {
    if (context) {
        gl::EndContext();
        SDL_GL_DeleteContext(context);
    }
    if (window) {
        SDL_DestroyWindow(window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 Display::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

glm::ivec2 Display::WindowSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

void Display::Present() {
    if (offscreen) {
        glFinish();
        return;
    }
    SDL_GL_SwapWindow(window);
    if (isFullScreenAsked && ++framesShown == kFramesToGoFullScreen) {
        KeepFullScreenTrue();
    }
}

void Display::KeepFullScreenTrue() {
    const std::optional<glm::ivec2> real = WindowSystemSize(window);
    if (!real || *real == WindowSize()) {
        return;
    }
    Log::Warning(fmt::format("The window manager kept the window at {}x{}: playing in a window",
                             real->x, real->y));
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, real->x, real->y);
}

void Display::SaveScreenshot(const std::filesystem::path& file) const {
    gl::BindScreen(PixelSize());
    Picture picture = gl::ReadPixels(PixelSize());
    picture.MakeOpaque();
    picture.SavePng(file);
}
