#pragma once

#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/area.h"

class Entity;
class Label;
class Selectable;

namespace gl {
class Texture;
}

/// The UI as a whole. Only `Draw` and `Rehearse` need graphics.
namespace Ui {
/// For the frame: sends pointer events, ahead of the frame hooks.
void Update();
/// For the frame: settles the layouts, once nothing else will change.
void LateUpdate();
/// For the engine: forgets the fingers, and switches input back on.
void Reset();
/// Draws every canvas over the screen.
void Draw();
/// The two halves of `Draw`: the first lays out what is drawn, and may draw the models that
/// screens show into surfaces of their own; the second draws it over the screen.
void Build();
void DrawBuilt();
/// Draws every canvas over a black screen, but only where the picture differs from the one that the
/// screen holds from the last call, unless `whole`. False when nothing was drawn.
bool DrawChanges(bool whole);
/// Whether the frame being laid out is drawn whole: models that screens show are then drawn whole
/// too, rather than only where they moved.
bool IsDrawingWhole();
/// Whether the graphic being laid out lay hidden under opaque shapes in the last frame. It may
/// then leave its picture as it is: should it show in this frame, it is laid out again.
bool IsCovered();
/// For the engine, between frames: draws pictures from `texture` and plain shapes, opaque,
/// see-through and greyed, as a screen drawn straight onto the screen paints them (a match's is),
/// so that the graphics programs that draw them are compiled now rather than in the frame that
/// first shows them. They cover the screen's bottom left pixel, so the next frame must be drawn
/// whole.
void Rehearse(const gl::Texture& texture);
/// Whether an opaque backdrop hides the 3D world, which then need not be drawn.
bool CoversScreen();

/// The topmost object that takes a touch at this screen point.
Ref<Entity> HitTest(Vec2 screenPoint);
/// The object's rectangle in screen pixels; none when it is not on a canvas.
std::optional<Area> ScreenArea(Ref<Entity> entity);
/// The part of a label's rectangle that its text covers, in screen pixels, for a centred label;
/// none when it is not on a canvas, switched off or empty.
std::optional<Area> TextArea(const Label& label);
/// A screen point at which a tap reaches the object, or the control that it is part of; none when
/// it is hidden, covered, scrolled away or switched off.
std::optional<Vec2> TapPoint(Ref<Entity> entity);

/// The labels with text that are on the screen and not faded out, from the bottom up.
std::vector<Ref<Label>> VisibleLabels();
/// The buttons, toggles, sliders and fields that a tap would reach now, from the bottom up.
std::vector<Ref<Selectable>> UsableControls();
}  // namespace Ui
