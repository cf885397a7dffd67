#pragma once

#include <optional>

#include <glm/vec2.hpp>

struct SDL_Window;

/// The window's size as the window system has it, in window units; none where that cannot be
/// asked. SDL takes a full-screen window to cover the screen even where the window manager, or the
/// lack of one, left it at its first size.
std::optional<glm::ivec2> WindowSystemSize(SDL_Window* window);
