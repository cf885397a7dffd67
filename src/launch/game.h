#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/engine.h"

class LocalBackend;

struct GameOptions {
    std::filesystem::path dataFolder;
    /// Games that name the same file can become friends and form parties.
    std::filesystem::path backendFile;
    std::uint64_t seed = 0;
    Clock::Source clock = Clock::System();
    /// Off for the rig and the tests, which must not touch the user's keyring.
    bool useKeyring = false;
    /// Empty starts on no scene at all.
    std::string firstScene = "Intro";
};

/// The whole game: the engine with its services, on one data folder. The window and the rig both
/// run this. The game's statics live as long as the process, so a process starts one game.
class Game {
public:
    /// The local backend's database in the data folder, unless the options name another.
    static constexpr const char* kBackendFileName = "backend.sqlite";

    /// Throws, with a text fit to show, when the data folder or the content cannot be used.
    explicit Game(const GameOptions& options);

    Engine engine;
    std::shared_ptr<LocalBackend> backend;
};
