#pragma once

#include <optional>
#include <string>

/// The desktop's keyring. Where none answers in time, nothing is found and nothing is stored.
/// `folder` keeps the secrets of different data folders apart.
namespace DesktopKeyring {
std::optional<std::string> Find(const std::string& folder, const std::string& key);
bool Store(const std::string& folder, const std::string& key, const std::string& secret);
void Erase(const std::string& folder, const std::string& key);
}  // namespace DesktopKeyring
