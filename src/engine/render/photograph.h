#pragma once

#include <functional>

#include "engine/render/draw_list.h"
#include "engine/render/picture.h"

/// Adds the things to be photographed to a list.
using PhotoSubject = std::function<void(DrawList& list)>;

/// Takes a still, with premultiplied colours. The background is clear unless the subject asks for
/// one. Needs an open display, and leaves the screen bound.
Picture Photograph(const PhotoSubject& subject, const View& view);

/// The view from these angles (see `View::Framing`) that the subject's models just fill.
View FitView(const PhotoSubject& subject, Vec2 angles, glm::ivec2 pixels);
