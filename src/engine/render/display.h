#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

/// There is no display, or it cannot give an OpenGL ES 3 context. The text is fit to show a player.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DisplayOptions {
    std::string title;
    /// In window units, which are larger than pixels on a high-DPI screen.
    glm::ivec2 size{1280, 720};
    bool fullscreen = false;
    /// Draws without a window, so that no display server is needed.
    bool offscreen = false;
    bool isFullScreenAsked = false;
    int framesShown = 0;
};

/// The surface that frames are drawn on, with its graphics context. At most one exists at a time;
/// while there is none the game runs without graphics.
class Display {
public:
    /// Throws DisplayError.
    explicit Display(const DisplayOptions& options);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Null when the game runs without graphics.
    static Display* Current();

    glm::ivec2 PixelSize() const;
    /// In the units that the window system reports mouse positions in.
    glm::ivec2 WindowSize() const;

    /// Shows the frame that was drawn. Off screen it waits until the frame is fully rendered.
    void Present();
    /// Whether, once presented, the picture stays on the surface to be drawn over, so that the next
    /// frame need only draw what changed.
    bool KeepsPicture() const { return keepsPicture; }

    /// Writes the frame that was drawn as a PNG; call it before Present. Throws when it cannot.
    void SaveScreenshot(const std::filesystem::path& file) const;

private:
    void Open(const DisplayOptions& options);
    void Close();
    /// A window manager may refuse to make the window full screen; it then plays as the window
    /// that it is, since SDL would go on laying frames out for the whole screen.
    void KeepFullScreenTrue();
    bool ProbeKeepsPicture();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool offscreen = false;
    bool isFullScreenAsked = false;
    int framesShown = 0;
    bool keepsPicture = false;
};
