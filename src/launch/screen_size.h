#pragma once

#include <string>

#include <glm/vec2.hpp>

/// Reads "1280x720". Throws for anything else, or a size no screen has.
glm::ivec2 ParseScreenSize(const std::string& text);
