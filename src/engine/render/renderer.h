#pragma once

#include "engine/scene/component.h"

class DrawList;

/// Marks a tree of objects that cameras leave out, because something else shows it.
class OwnStage : public Component {};

/// Draws the game. Everything here needs an open `Display`.
namespace Renderer {
struct Stats {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the main camera's view, then the UI. The caller presents the frame or saves it; false
/// when the screen already holds this frame's picture, which then need not be presented again.
bool DrawFrame();
/// Has the next frame drawn whole, as when the window was uncovered.
void RedrawAll();
/// Has a software rasteriser smooth the whole of the world's picture, and not only where it can
/// have edges, which gives the same picture at a higher cost; for comparing the two.
void SmoothEverywhere(bool isWanted);
/// Draws `list` as the world of a frame is drawn, to the screen's size, and shows none of it: the
/// graphics programs of a first frame are then compiled, and its surfaces made, before it comes.
void Rehearse(const DrawList& list);
/// The figures of the last `DrawFrame`.
Stats LastFrame();
}  // namespace Renderer
