#pragma once

#include <string_view>

/// Whether the match is one of the mode with this key; see `GameModeKeys`.
bool IsModeSelected(std::string_view key);
