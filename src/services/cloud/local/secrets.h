#pragma once

#include <string>
#include <string_view>

namespace Server {

/// A gamer or match id: twelve bytes in hex, which make a friend code of sixteen characters.
/// Ids and secrets never come from the dice: two games with one seed may share a database.
std::string NewId();
std::string NewSecret();
/// What is stored in place of a secret or token. These are long and random, unlike passwords, so a
/// fast hash without salt is enough.
std::string HashOf(std::string_view secret);

}  // namespace Server
