#pragma once

#include <filesystem>
#include <string>

#include "rig/match.h"
#include "rig/rig.h"

// The commands of tumbo-rig. Each gives the process's exit code, or throws.

int CheckContent();
/// `what` is "scenes", "maps" or "characters".
int ListContent(const std::string& what);
/// "-" reads standard input.
int RunScriptFile(const RigOptions& options, const std::string& file);
/// `account` is as for the script step; empty is a first launch.
int RunMonkeyFromLaunch(const RigOptions& options, int steps, const std::string& account);
/// Prints the match's figures as one line of JSON.
int RunMatch(RigOptions options, MatchOptions match);
/// Runs every tour and map whose name contains `only`, each in a process of its own.
int MakeGallery(RigOptions options, const std::filesystem::path& folder, const std::string& only);
