/*
 * Reads width, separator and height in one pass, then judges them together.
 */
#include "launch/screen_size.h"

#include <sstream>
#include <stdexcept>

glm::ivec2 ParseScreenSize(const std::string& text) {
    constexpr int kSmallest = 120;
    constexpr int kLargest = 8192;
    glm::ivec2 size(0);
    char separator = 0;
    std::istringstream stream(text);
    stream >> size.x >> separator >> size.y;
    // Digits must end the text: "1280x720p" stops before eof and throws. Both sides must lie
    // within 120 to 8192.
    if (stream.fail() || !stream.eof() || separator != 'x' ||
        std::min(size.x, size.y) < kSmallest || std::max(size.x, size.y) > kLargest) {
        throw std::invalid_argument("'" + text + "' is not a size like 1280x720");
    }
    return size;
}
