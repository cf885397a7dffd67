#pragma once

#include <cstdint>
#include <vector>

struct Recipe;

namespace Synthesizer {

/// Samples a second. The soft waveforms in use hold nothing that a higher rate would keep.
constexpr int kSampleRate = 32000;

/// Mono samples of a recipe. They never clip, and are the same on every call.
std::vector<int16_t> Render(const Recipe& recipe);
/// How many times `Render` has run in this process, for telling whether a frame had to.
int Rendered();

}  // namespace Synthesizer
