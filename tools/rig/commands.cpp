/*
 * Carries out the rig's commands and turns each outcome into an exit code. Script, monkey and
 * gallery runs all go through Run, which starts a Rig, plays a script and fails if a fault was
 * counted. A match drives its own Rig and prints a report instead. The gallery forks a child for
 * each script, while checking and listing content need only an Engine.
 */
#include "rig/commands.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <set>
#include <sstream>

#include "engine/content/content.h"
#include "engine/core/fault.h"
#include "engine/core/format.h"
#include "launch/designer_tables.h"
#include "launch/folders.h"
#include "launch/roster_keys.h"
#include "rig/script.h"

namespace {

// An empty stream gives an empty string: the insertion then fails, but that marks only the local
// stream, whose contents can still be read.
std::string ReadAll(std::istream& stream) {
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw RigError("cannot read " + file.string());
    }
    return ReadAll(stream);
}

int Run(const RigOptions& options, const std::string& script) {
    {
        Rig rig(options);
        RunScript(rig, script);
    }
    // Quitting runs hooks too.
    return Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// A process starts one game, so each tour gets its own.
bool RunApart(const RigOptions& options, const std::string& name, const std::string& script) {
    // Flushed before the fork, or the child would inherit the buffered name and print it a second
    // time.
    std::cout << name << std::endl;
    const pid_t child = fork();
    if (child == 0) {
        try {
            // The child has to exit here. If it returned, it would carry on with the parent's loop
            // over the scripts.
            std::exit(Run(options, script));
        } catch (const std::exception& error) {
            std::cerr << name << ": " << error.what() << '\n';
            std::exit(EXIT_FAILURE);
        }
    }
    int status = 0;
    // Status 0 means a normal exit with code 0, so a child killed by a signal counts as failed,
    // and so does a fork that gave -1.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

std::vector<std::string> NamesOf(const std::string& what) {
    const Engine engine({FindContentFolder()});
    if (what == "characters") {
        std::vector<std::string> keys;
        for (const Node& entry : Content::File("settings/roster")["entries"].List()) {
            keys.push_back(entry["name"].Text());
        }
        return keys;
    }
    // Any word but "characters" and "maps" is treated as "scenes"; a misspelt one is not refused.
    return Content::SceneNames(what == "maps" ? "maps" : "");
}

}  // namespace

int CheckContent() {
    const Engine engine({FindContentFolder()});
    std::vector<std::string> mistakes = Content::Check();
    std::ranges::move(DesignerTables::Mistakes(), std::back_inserter(mistakes));
    // The list so far is handed over and the returned one takes its place, so that one decides the
    // exit code.
    mistakes = RosterKeys::Mistakes(std::move(mistakes));
    // The checks read some files alike, and a mistake is told once.
    std::set<std::string> told;
    for (const std::string& mistake : mistakes) {
        if (told.insert(mistake).second) {
            std::cerr << mistake << '\n';
        }
    }
    return mistakes.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int ListContent(const std::string& what) {
    for (const std::string& name : NamesOf(what)) {
        std::cout << name << '\n';
    }
    return EXIT_SUCCESS;
}

int RunScriptFile(const RigOptions& options, const std::string& file) {
    return Run(options, file == "-" ? ReadAll(std::cin) : ReadFile(file));
}

int RunMonkeyFromLaunch(const RigOptions& options, int steps, const std::string& account) {
    // With account "a" and 500 steps the script reads "account a", then "monkey 500". Without an
    // account its first line is blank.
    const std::string preparation = account.empty() ? "" : "account " + account;
    return Run(options, Format("{0}\nmonkey {1}", preparation, steps));
}

int RunMatch(RigOptions options, MatchOptions match) {
    options.firstScene.clear();
    match.takeShots = !options.shotsFolder.empty();
    Rig rig(options);
    const Bundle report = PlayMatch(rig, match);
    std::cout << report.ToJson() << std::endl;
    // Worked out while the rig is still up, because the call that may end the process needs the
    // code.
    const int code =
        report["finished"].AsBool() && Faults::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    rig.EndProcessIfNothingOutlivesIt(code);
    return code;
}

int MakeGallery(RigOptions options, const std::filesystem::path& folder, const std::string& only) {
    options.shotsFolder = folder;
    std::map<std::string, std::string> scripts;
    for (const auto& tour :
         std::filesystem::directory_iterator(FindContentFolder().parent_path() / "tours")) {
        scripts[tour.path().stem()] = ReadFile(tour.path());
    }
    // The engine that NamesOf starts is gone once it returns, before the first child is forked.
    for (const std::string& map : NamesOf("maps")) {
        // A map named like a tour's file replaces that tour, as both share the key.
        scripts[map] = Format("match {0}\nautopilot 14\nshot {0}.png", map);
    }
    bool allWorked = true;
    for (const auto& [name, script] : scripts) {
        if (name.find(only) != std::string::npos) {
            // RunApart stands first so that an earlier failure does not keep the remaining scripts
            // from running.
            allWorked = RunApart(options, name, script) && allWorked;
        }
    }
    return allWorked ? EXIT_SUCCESS : EXIT_FAILURE;
}
