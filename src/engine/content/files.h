#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"

/// The content folder as parsed files. For the engine only; game code uses `Content`.
namespace ContentFiles {
/// Forgets every file and reads from `root` from now on.
void Open(const std::filesystem::path& root);
bool Has(std::string_view path);
/// Fails at `where` when there is no such file.
const Node& Get(std::string_view path, const Node& where = {});
/// Sorted.
std::vector<std::string> Paths();
/// Fails for an unknown name.
const std::string& PathOfScene(std::string_view name);
/// The path of the file that the node was written in.
std::string PathOf(const Node& node);
/// Whether a file read so far takes this member of the `tables` of the files in `folder`.
bool IsTaken(std::string_view folder, std::string_view member);
/// Changes whenever a file is added or the folder opened anew, so that what was worked out from
/// the files can tell that it may be out of date.
int Version();
/// Writes the cache folder's pack now, as the process's end does, for a process that ends without
/// running its exit handlers.
void WriteKept();
/// Every `ContentError` that names a file is noted here.
void NoteMistake();
bool HasMistake();
}  // namespace ContentFiles
