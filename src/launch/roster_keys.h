#pragma once

#include <string>
#include <vector>

/// Many content files list something for every character or every skin: portraits, voices, rows
/// of the server tables, the bots. Nothing loads them all together, so a character left out of
/// one, or a key misspelt in one, shows only when that character reaches that screen. This holds
/// each of them against the roster and the skins and names every key lacking or in excess, with
/// its file and line.
namespace RosterKeys {
/// With `others`, the mistakes of the other checks of the content, these come after them. A file
/// named after a character or a skin that is not there is told once, at its roster entry or its
/// skin, and not again where a template reaches for it.
std::vector<std::string> Mistakes(std::vector<std::string> others = {});
}  // namespace RosterKeys
