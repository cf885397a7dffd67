/*
 * Turns the command line into options and hands them to the chosen subcommand, whose result
 * becomes the exit code. `main` declares the option variables, then binds them to the parser by
 * reference, so they are filled during `parse` and read after it. Several subcommands share
 * `subject`, which works because one of them runs per process. Bad input and failures while
 * running arrive as exceptions and end in one message on standard error.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/core/dates.h"
#include "engine/core/log.h"
#include "launch/screen_size.h"
#include "rig/commands.h"

namespace {

// Called from within `parse`, so what it throws reaches the handler at the end of `main`.
DateTime ParseMoment(const std::string& text) {
    const std::optional<DateTime> moment = Dates::Parse(text);
    if (!moment) {
        throw std::invalid_argument("'" + text + "' is not a time like 2026-03-07T12:00:00Z");
    }
    return *moment;
}

// The callbacks keep a reference to `options`, which must therefore outlive the parsing.
void AddCommonOptions(CLI::App& app, RigOptions& options) {
    using Text = const std::string&;
    app.add_option("--seed", options.seed, "Seeds the game's dice")->capture_default_str();
    // A callback option has no variable to take a default from, so the help is given the present
    // value as text.
    app.add_option_function<std::string>(
           "--now", [&](Text text) { options.now = ParseMoment(text); },
           "The time at launch, like 2026-03-07T12:00:00Z")
        ->default_str(Dates::ToIso(options.now));
    app.add_option("--data-dir", options.dataFolder, "By default a fresh temporary folder");
    app.add_option("--backend-db", options.backendFile, "By default in the data folder");
    app.add_option_function<std::string>(
        "--size", [&](Text text) { options.size = ParseScreenSize(text); }, "The screen, as WxH");
    app.add_option("--shots", options.shotsFolder, "Where pictures go");
    app.add_flag_callback(
        "--verbose", [] { Log::SetTerminalLevel(Log::Level::Info); }, "Show the whole log");
}

}  // namespace

int main(int count, char** values) {
    RigOptions options;
    MatchOptions matchOptions;
    int steps = 1000;
    std::string subject;
    std::string only;
    CLI::App app("Tumbo Fray on a simulated clock: for tests, screenshots and benchmarks.");
    // Exactly one subcommand must be named. Subcommands copy the fallthrough setting when they are
    // added, so it is set before them; it lets `run file --seed 5` pass `--seed` up to the common
    // options.
    app.require_subcommand(1)->fallthrough();
    AddCommonOptions(app, options);

    CLI::App& check = *app.add_subcommand("check", "Load all content and report each mistake");
    CLI::App& list = *app.add_subcommand("list", "Print one name a line");
    // A name outside this set fails in `parse`, before `ListContent` is called.
    list.add_option("what", subject)
        ->required()
        ->check(CLI::IsMember({"scenes", "maps", "characters"}));
    CLI::App& run = *app.add_subcommand("run", "Run a script from launch; see docs/rig.md");
    run.add_option("file", subject, "The script, or - for standard input")->required();
    // Writes over the game's own starting scene, which `options` holds by default.
    run.add_option("--first-scene", options.firstScene, "Start on this scene instead");
    CLI::App& match =
        *app.add_subcommand("match", "Let an autopilot play a map; print the figures");
    match.add_option("--scene", matchOptions.scene, "One of 'list maps'")->required();
    match.add_option("--character", matchOptions.account.character, "The player's character");
    match.add_option("--games", matchOptions.account.games, "Games played: the bots' difficulty");
    match.add_flag("--draw", matchOptions.draw, "Render and time every frame");
    match.add_option("--frame-times", matchOptions.frameTimesFile,
                     "With --draw, write each frame's times to this file");
    match.add_flag("--finish-stages", matchOptions.finishStages,
                   "With --frame-times, draw each stage of a frame to its last pixel before the "
                   "next, so that its time holds its pixels'");
    // The map turns the word into an `Autopilot::Style` while parsing: `novice` becomes
    // `Style::Novice`.
    match
        .add_option("--player", matchOptions.player,
                    "autopilot, or novice: walks to candy and enemies, taps, never dodges")
        ->transform(CLI::CheckedTransformer(std::map<std::string, Autopilot::Style>{
            {"autopilot", Autopilot::Style::Practised}, {"novice", Autopilot::Style::Novice}}));
    match.add_flag("--labels", matchOptions.watchLabels,
                   "Watch whether anything covers the player's own label");
    match.add_flag("--effects", matchOptions.watchEffects,
                   "Draw now and then, and watch whether effects hide the player's own body");
    match.add_option("--effects-every", matchOptions.effectsEvery,
                     "With --effects, look at one frame in this many (1: every frame)");
    match.add_flag("--effects-on-hits", matchOptions.effectsOnHits,
                   "With --effects, look too at every frame in which the player is hit");
    match.add_option("--shot-at", matchOptions.shotFrames,
                     "With --shots, save a picture of this frame too (as --effects counts them)");
    CLI::App& monkey = *app.add_subcommand("monkey", "Tap, drag and type at random from launch");
    monkey.add_option("--steps", steps, "How many things to do");
    monkey.add_option("--account", subject, "Begin as 'veteran' instead of with a first launch");
    CLI::App& gallery = *app.add_subcommand("gallery", "Save a picture of every screen and map");
    gallery.add_option("dir", subject)->required();
    gallery.add_option("--only", only, "Only the tours and maps whose name contains this");

    try {
        app.parse(count, values);
        // An `App` converts to true once it was named on the command line.
        if (check) {
            return CheckContent();
        }
        if (list) {
            return ListContent(subject);
        }
        if (monkey) {
            return RunMonkeyFromLaunch(options, steps, subject);
        }
        if (match) {
            return RunMatch(options, matchOptions);
        }
        // One subcommand is certain by now, so if it is not `run` it is `gallery`.
        return run ? RunScriptFile(options, subject) : MakeGallery(options, subject, only);
    } catch (const CLI::Success& request) {
        // `--help` ends parsing with an exception too, and one derived from `std::exception`, so
        // it must be caught ahead of the general handler; `exit` prints the help and returns 0.
        return app.exit(request);
    } catch (const std::exception& error) {
        // Parse errors, such as a missing required option, come here as well as failures of the
        // subcommand itself.
        std::cerr << "tumbo-rig: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
