#pragma once

#include <string_view>

#include <glm/vec2.hpp>

#include "engine/render/gl.h"

/// Render targets kept between the screens that draw into them. Making one clears its memory,
/// which for a smoothed picture of half the screen or more takes a software rasteriser a good part
/// of a frame: a screen that follows another with a picture of the same size (the login page after
/// the splash, both under the title card) takes the one let go of, and one that comes after a
/// known moment (the results after a match) can have its picture made ahead. A kept target that
/// nobody takes in time is freed, so what is kept never outlives the change of screens.
namespace KeptTargets {
/// A target of this size and number of samples: a kept one if there is one, or else a new one. Its
/// picture is whatever it last held.
gl::RenderTarget Take(glm::ivec2 size, int samples);
/// Keeps a target that is no longer drawn into, for whoever asks for one of its size before the
/// end of the next frame.
void Keep(gl::RenderTarget target, int samples);
/// Keeps a target made ahead for a screen to come, for at most this many real seconds.
void KeepAhead(gl::RenderTarget target, int samples, float seconds);
/// Notes that a scene's views draw pictures of this size, for `MakeAheadFor`: as a view drew one,
/// or as guessed before the scene has shown, which what a view drew then replaces.
void NoteFor(std::string_view scene, glm::ivec2 size, int samples, bool isGuess = false);
/// Makes ahead the pictures noted for a scene that is to come soon, kept for it as `KeepAhead`.
void MakeAheadFor(std::string_view scene, float seconds);
/// Frees what has been kept.
void Clear();
/// How many are kept now, and how many `Take` has made new in this process.
int Count();
int Made();
}  // namespace KeptTargets
