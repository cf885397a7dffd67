#pragma once

#include <array>
#include <chrono>

#include "engine/scene/component.h"

class DrawList;

/// Marks a tree of objects that cameras leave out, because something else shows it.
class OwnStage : public Component {};

/// Draws the game. Everything here needs an open `Display`.
namespace Renderer {
/// The parts of a drawn frame with a world, in the order that they are drawn.
enum class Stage {
    /// What is in sight, sorted into the draw list, with the pictures of its sprites.
    DrawList,
    Floor,
    /// Sorted into batches and drawn, with their outlines.
    Models,
    /// What lies over the models: their shadows, the shapes on the ground, the see-through
    /// passes, the effects in the air and the sprites.
    Over,
    /// Where the picture can have edges.
    Edges,
    /// The UI laid out, and the models that its screens show drawn.
    UiBuild,
    /// The frame before shown, once its pixels are drawn.
    Show,
    /// The world's picture filtered onto the screen.
    Filter,
    Ui,
};
inline constexpr int kStages = 9;
inline constexpr std::array<const char*, kStages> kStageNames{
    "list", "floor", "models", "over", "edges", "uiBuild", "show", "filter", "ui"};

struct Stats {
    int drawCalls = 0;
    int triangles = 0;
    /// For each stage, the milliseconds from the end of the one before (or the frame's start) to
    /// its own end, on the thread that drives the rasteriser. A software rasteriser draws the
    /// pixels on threads of its own meanwhile, and a stage that waits for them (the filter, which
    /// reads the world's picture) holds their time too, unless `FinishStages`.
    std::array<double, kStages> stageMs{};
};

/// Draws the main camera's view, then the UI. A frame with a world is presented by the next
/// `DrawFrame`, once the next world is under way, so that the rasteriser's threads draw this
/// frame's last pixels while the next is prepared; the caller presents any other frame, or saves
/// either. False for a frame with a world, and where the screen already holds this frame's picture.
bool DrawFrame();
/// Shows the frame with a world that the last `DrawFrame` left to be shown by the next, once its
/// last pixels are drawn, for a caller that would otherwise wait idle for the next frame's time.
/// False when no frame waits to be shown.
bool ShowWaitingFrame();
/// When a frame was last shown by `DrawFrame` or `ShowWaitingFrame`.
std::chrono::steady_clock::time_point LastShowing();
/// Has the next frame drawn whole, as when the window was uncovered.
void RedrawAll();
/// Has a software rasteriser smooth the whole of the world's picture, and not only where it can
/// have edges, which gives the same picture at a higher cost; for comparing the two.
void SmoothEverywhere(bool isWanted);
/// Draws `list` as the world of a frame is drawn, to the screen's size, and shows none of it: the
/// graphics programs of a first frame are then compiled, and its surfaces made, before it comes.
void Rehearse(const DrawList& list);
/// Has every stage of a frame drawn to its last pixel before the next begins, so that its time
/// holds its pixels' too. The stages then take longer together than a frame without it, since
/// nothing is drawn while the next stage is prepared.
void FinishStages(bool isWanted);
/// For the painters: the frame being drawn has reached the end of `stage`.
void EndStage(Stage stage);
/// The figures of the last `DrawFrame`.
Stats LastFrame();
}  // namespace Renderer
