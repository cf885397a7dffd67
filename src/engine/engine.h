#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/clock.h"

/// Everything the engine is given from outside, so that the same options and inputs give the same
/// run. Graphics and sound are optional extras: open a `Display` or a sound device first.
struct EngineOptions {
    std::filesystem::path contentFolder;
    std::uint64_t seed = 0;
    Clock::Source clock = Clock::System();
};

/// The frame. One engine exists at a time.
class Engine {
public:
    explicit Engine(const EngineOptions& options);
    /// Sends the quit hook, then destroys every object.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame, `realSeconds` after the last.
    void Step(double realSeconds);
    /// Draws the present state on the display. It changes nothing that the game can see. False
    /// when the display already shows it, so that there is nothing new to present.
    bool Draw();
    /// The app was sent to the background, or came back.
    void SetSuspended(bool suspended);
    /// Whether a mistake was met in a content file; it has been logged as a fault.
    bool HasBrokenContent() const;
};
