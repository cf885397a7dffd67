#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

/// Pixels in main memory: four bytes each (RGBA), bottom row first, like the screen.
struct Picture {
    glm::ivec2 size{0, 0};
    std::vector<std::uint8_t> bytes;

    glm::ivec4 At(int x, int y) const;
    void MakeOpaque();
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};
