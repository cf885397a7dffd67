#pragma once

#include "engine/scene/component.h"

class Abilities;
class Animator;
class Drawable;
class LineRenderer;

/// The shapes on the ground that show where the held ability will reach, white while it is ready
/// and red while it is not; and the ring that tells everyone whether the super is ready.
/// The rings lie outside this component's object, which is hidden between aims.
class SkillIndicator : public Component {
public:
    Ref<LineRenderer> castLine;
    /// The circle of a ready ability, and of one that is not.
    Ref<Entity> groundIdicator;
    Ref<Entity> redGroundIdicator;
    Ref<Entity> triangleIndicator;
    Ref<Entity> squareIndicator;
    Ref<Drawable> squareIndicatorRenderer;
    Ref<Drawable> coneIndicatorRenderer;
    /// Ready on the local player's side, ready on another side, and in use.
    OptionalRef<Animator> superIndicatorBlue;
    OptionalRef<Animator> superIndicatorRed;
    OptionalRef<Animator> superIndicatorYellow;
    FIELDS(castLine, groundIdicator, redGroundIdicator, triangleIndicator, squareIndicator,
           squareIndicatorRenderer, coneIndicatorRenderer, superIndicatorBlue, superIndicatorRed,
           superIndicatorYellow)

    void Show() { entity->SetActive(true); }
    void Hide() { entity->SetActive(false); }
    /// Collapses every shape.
    void ResetIndicator();

    /// Lays out the ability's own shape for a stick pushed by `aim`.
    void Draw(const Abilities& ability, Vec3 aim);

    void SetSquareIndicator(float width, float height, Vec3 direction, bool isSkillReady);
    void SetTriangleIndicator(Vec3 direction, float range, float angle, bool isSkillReady);
    /// Also moves the circle to the line's end.
    void SetCastLine(Vec3 startPos, Vec3 endPos, bool isSkillReady);
    void SetGroundRadius(float radius, bool isSkillReady);
    void SetCastGround(Vec3 endPos, bool isSkillReady);

    void SetSuperReady(bool isEnemy);
    void SetSuperUsing();
    void SetSuperNotReady();

private:
    Entity& Circle(bool isSkillReady) const;
    void SetRings(bool blue, bool red, bool yellow);
};
