#pragma once

#include <string>
#include <vector>

/// Many content files list something for every character or every skin: portraits, voices, rows
/// of the server tables, the bots. Nothing loads them all together, so a character left out of
/// one, or a key misspelt in one, shows only when that character reaches that screen. This holds
/// each of them against the roster and the skins and names every key lacking or in excess, with
/// its file and line.
namespace RosterKeys {
std::vector<std::string> Mistakes();
}  // namespace RosterKeys
