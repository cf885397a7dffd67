#pragma once

#include <string>
#include <vector>

/// The designer tables of content/server/tables reach the game as bundles, whose readers pass over
/// keys that they do not know. So each file is held against the records that read it, and a key
/// that none of them knows, such as a misspelt one, is a mistake with its file and line, as in
/// scenes.
namespace DesignerTables {
/// Every such key, and every file that nothing reads.
std::vector<std::string> Mistakes();
/// Throws every mistake, one a line, as a `ContentError`.
void Require();
}  // namespace DesignerTables
