/*
 * Reads the command line, then starts the game and its window side by side and runs the loop until
 * it ends. Parsing fills an Arguments object, which Play turns into the options of the game and
 * the display. Failures from either, the background start included, end up in main as a message
 * and a failing exit code.
 */
#include <fstream>
#include <future>
#include <iostream>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/render/display.h"
#include "engine/window_loop.h"
#include "launch/folders.h"
#include "launch/game.h"
#include "launch/screen_size.h"
#include "services/device/device.h"

namespace {

// The options are bound to these fields, so a value set here is the default for an option that is
// not given. Empty text stands for "not given".
struct Arguments {
    std::string dataFolder;
    std::string backendFile;
    std::string size = "1280x720";
    bool fullscreen = false;
    bool verbose = false;
    std::string frameLog;
};

/// Open for as long as this object lives.
struct SoundDevice {
    SoundDevice() { Audio::OpenDevice(); }
    ~SoundDevice() { Audio::CloseDevice(); }
};

int Play(const Arguments& arguments) {
    if (arguments.verbose) {
        Log::SetTerminalLevel(Log::Level::Info);
    }
    // Opening the window waits mostly for the graphics driver to load, so the game's own start
    // and the sound device are readied meanwhile. They close in the order of these lines,
    // backwards: the game, the sound device, the display.
    std::optional<Display> display;
    std::optional<SoundDevice> sound;
    std::optional<Game> game;
    // The lambda works on this function's locals by reference. The future is declared after them
    // and so destroyed first, and its destructor waits for the thread: if opening the display
    // throws, the locals still outlive the work.
    std::future<void> starting = std::async(std::launch::async, [&] {
        game.emplace(GameOptions{.dataFolder = arguments.dataFolder.empty()
                                                   ? DefaultDataFolder()
                                                   : std::filesystem::path(arguments.dataFolder),
                                 .backendFile = arguments.backendFile,
                                 .seed = std::random_device()(),
                                 .useKeyring = true});
        // Comes after the game, so the sound device is not opened when creating the game throws.
        sound.emplace();
    });
    display.emplace(DisplayOptions{Device::ProductName(), ParseScreenSize(arguments.size),
                                   arguments.fullscreen});
    // Waits for the background start and rethrows its exception here. Nothing may use the game
    // before this.
    starting.get();
    std::ofstream frameLog;
    if (!arguments.frameLog.empty()) {
        frameLog.open(arguments.frameLog);
    }
    // The loop gets a null log when no path was given or the file could not be opened.
    RunInWindow(game->engine, *display, frameLog.is_open() ? &frameLog : nullptr);
    // Broken content does not stop the run but makes the exit code a failure, so a script can
    // notice it.
    return game->engine.HasBrokenContent() ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** values) {
    Arguments arguments;
    CLI::App command("Tumbo Fray: knock them into walls.");
    command.add_option("--data-dir", arguments.dataFolder, "Where progress and settings are kept")
        ->type_name("DIR");
    command
        .add_option("--backend-db", arguments.backendFile,
                    "The accounts' database; players who share one can become friends")
        ->type_name("FILE");
    command.add_option("--size", arguments.size, "The window's size")->type_name("WxH");
    command.add_flag("--fullscreen", arguments.fullscreen, "Fill the screen");
    command.add_flag("--verbose", arguments.verbose, "Show the whole log on the terminal");
    command
        .add_option("--frame-log", arguments.frameLog,
                    "Write each frame's start and its step's, drawing's and showing's times here")
        ->type_name("FILE");
    command.set_version_flag("--version", Device::ProductName() + " " + Device::AppVersion());
    try {
        command.parse(count, values);
        // Runs inside the try, so errors from starting or playing are reported like those from
        // parsing.
        return Play(arguments);
    } catch (const CLI::Success& request) {
        // Requests such as --help and --version arrive as exceptions. They derive from
        // std::exception, so this handler must come first; exit prints the text and returns
        // success.
        return command.exit(request);
    } catch (const std::exception& error) {
        std::cerr << "tumbo-fray: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
