#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/render/picture.h"
#include "engine/scene/entity.h"
#include "launch/game.h"
#include "rig/simulated_clock.h"
#include "rig/temporary_folder.h"

class Display;

/// A step could not be done, or the game had a fault.
class RigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RigOptions {
    std::uint64_t seed = 1;
    DateTime now = SimulatedClock::kDefault;
    /// Empty gives a fresh temporary folder.
    std::filesystem::path dataFolder;
    /// Empty keeps the backend's database in the data folder.
    std::filesystem::path backendFile;
    glm::ivec2 size{1280, 720};
    /// Where pictures with a relative name go.
    std::filesystem::path shotsFolder;
    /// Empty starts on no scene; the default is where the game itself starts.
    std::string firstScene = GameOptions().firstScene;
};

/// The real game on a simulated clock, worked as a player would work it. Every step throws a
/// `RigError` when it cannot be done or the game has a fault.
class Rig {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    /// How long the `Until` steps wait by default, in simulated seconds.
    static constexpr double kPatience = 60;

    explicit Rig(RigOptions options = {});
    ~Rig();

    /// Ends the process at once with `code`, without taking the game down object by object, when
    /// its data folder is a temporary one: then nothing that the game does on its way out
    /// outlives the process, and freeing it all only to quit is work that nobody sees. What the
    /// process keeps in the cache folder is still written. Returns where the data folder stays.
    void EndProcessIfNothingOutlivesIt(int code);

    void Step(int frames = 1);
    void Wait(double seconds);
    /// `what` completes "gave up waiting for ...".
    void Until(const std::function<bool()>& condition, std::string_view what,
               double patience = kPatience);
    void UntilScene(std::string_view name, double patience = kPatience);
    void UntilText(std::string_view text);
    /// Moves the calendar clock and real time on in one frame, as if the device had slept.
    void SkipTime(TimeSpan span);
    /// While an online match is on, each frame's time goes to this instead of being waited for
    /// on the wall clock: for a match server that keeps the game's time rather than its own.
    void KeepOnlineTimeBy(std::function<void(double)> clock) { onlineClock = std::move(clock); }

    /// Taps the topmost label with this text, or object with this name or path, through real hit
    /// testing. Gives a screen that is still sliding in a moment to settle.
    void Tap(std::string_view textOrName);
    void TapAt(Vec2 screenPoint);
    /// Drags from an object by an offset in pixels, y up.
    void Drag(std::string_view textOrName, Vec2 offset);
    void DragFrom(Vec2 screenPoint, Vec2 offset);
    void Press(Key key, double seconds = 0);
    void Type(std::string_view text);
    void OpenScene(std::string_view name);
    void AddScene(std::string_view name);

    /// Renders the present frame in full, off screen.
    void Draw();
    /// Drawing does this too, but poses and particles are only kept up from this moment on.
    void OpenDisplay();
    void Shot(const std::filesystem::path& file);
    /// Draws a frame as `Draw` does, and gives its pixels from the bottom left, without showing it.
    Picture Capture();

    /// Whether a visible label contains this text.
    bool Shows(std::string_view text) const;
    /// Where a tap would reach the label or object now, if anywhere.
    std::optional<Vec2> FindTapPoint(std::string_view textOrName) const;
    /// The loaded scenes, the visible labels and the usable buttons.
    std::string Describe() const;

    const std::filesystem::path& DataFolder() const { return options.dataFolder; }
    const RigOptions& Options() const { return options; }
    Engine& GetEngine() { return game->engine; }
    /// For changing its tables, and for making its calls fail or wait.
    LocalBackend& Backend() { return *game->backend; }

private:
    void Advance(double seconds);
    /// While an online match is on, holds a frame back until the wall clock has caught up.
    void KeepPaceOnline(double seconds);
    /// Draws a frame; true where the caller is to present it (see `Renderer::DrawFrame`).
    bool Render();
    Vec2 AwaitTapPoint(std::string_view textOrName);

    RigOptions options;
    /// While an online match is on, the wall-clock moment that the frames so far have reached.
    std::optional<std::chrono::steady_clock::time_point> pacedUntil;
    std::function<void(double)> onlineClock;
    std::optional<TemporaryFolder> temporaryFolder;
    // Declared ahead of the game, whose textures need it until they are freed.
    std::unique_ptr<Display> display;
    std::unique_ptr<Game> game;
};
