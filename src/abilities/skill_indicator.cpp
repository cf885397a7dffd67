/*
 * Lays out the ground shapes for a held ability from its aim, reach and readiness, and switches
 * the rings for the super. Draw picks a combination of setters by the ability's indicator type, so
 * that one type can be a line plus a circle. It touches only the shapes of that type, and
 * ResetIndicator collapses them all. Separate circle objects stand for ready and not ready, and
 * Circle chooses between them.
 */
#include "abilities/skill_indicator.h"

#include "abilities/abilities.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/render/line_renderer.h"

REGISTER(SkillIndicator)

namespace {

Color Tint(bool isSkillReady) {
    constexpr Color kRed{1, 0, 0, 1};
    return isSkillReady ? kWhite : kRed;
}

void Point(Entity& shape, Vec3 direction) {
    // A zero direction gives nothing to look along, so the shape keeps its last rotation.
    // ResetIndicator relies on this when it passes zero.
    if (direction != Vec3(0)) {
        shape.SetRotation(LookRotation(direction));
    }
}

void Switch(const Ref<Animator>& ring, bool isOn) {
    if (ring) {
        ring->GetEntity()->SetActive(isOn);
    }
}

}  // namespace

void SkillIndicator::Draw(const Abilities& ability, Vec3 aim) {
    const bool isReady = ability.IsReady();
    const Vec3 origin = ability.Position();
    const Vec3 direction = Normalized(aim);
    const auto reach = [&](float magnitude) {
        // The direction has unit length, so a reach of 5 puts the point 5 units from the ability.
        // The stick's push counts only through the magnitude.
        return origin + direction * ability.GetAbilityDistance(magnitude);
    };
    const auto lane = [&] {
        const float length = ability.GetAbilityDistanceWithWallCollision(direction);
        SetSquareIndicator(ability.GetAbilityWidth(), length, direction, isReady);
    };
    const auto circle = [&](Vec3 centre) {
        SetCastGround(centre, isReady);
        SetGroundRadius(ability.GetAbilityRadius(), isReady);
    };

    using enum AbilityIndicatorType;
    switch (ability.abilitySO->abilityIndicator) {
        case NONE:
            break;
        case SQUARE:
            lane();
            break;
        case CONE:
            // The cone is drawn for a full push of 1, however far the stick is moved.
            SetTriangleIndicator(direction, ability.GetAbilityDistance(1),
                                 ability.GetAbilityAngle(), isReady);
            break;
        case CIRCLE_LINE:
            SetCastLine(origin, reach(Length(aim)), isReady);
            circle(reach(Length(aim)));
            break;
        case LINE:
            SetCastLine(origin, reach(Length(aim)), isReady);
            break;
        case CIRCLE:
            circle(reach(Length(aim)));
            break;
        case LINE_CIRCLE:
            lane();
            circle(origin);
            break;
        case CIRCLE_ORIGIN:
            circle(origin);
            break;
        case CIRCLE_LINE_2:
            lane();
            // Here the circle sits at the reach of a full push; the aim only turns it around the
            // caster.
            circle(reach(1));
            break;
    }
}

void SkillIndicator::ResetIndicator() {
    // A radius of 0 collapses both circles whichever flag is passed: one is zeroed outright and
    // the other gets twice 0.
    SetGroundRadius(0, false);
    SetCastLine(Vec3(0), Vec3(0), false);
    SetTriangleIndicator(Vec3(0), 0, 0, false);
    SetSquareIndicator(0, 0, Vec3(0), false);
}

void SkillIndicator::SetSquareIndicator(float width, float height, Vec3 direction,
                                        bool isSkillReady) {
    Point(*squareIndicator, direction);
    squareIndicator->SetLocalScale({width, 0, height});
    squareIndicatorRenderer->SetColor(MaterialProperty::kBaseColor, Tint(isSkillReady));
}

void SkillIndicator::SetTriangleIndicator(Vec3 direction, float range, float angle,
                                          bool isSkillReady) {
    Point(*triangleIndicator, direction);
    triangleIndicator->SetLocalScale({angle, 1, range});
    coneIndicatorRenderer->SetColor(MaterialProperty::kBaseColor, Tint(isSkillReady));
}

void SkillIndicator::SetCastLine(Vec3 startPos, Vec3 endPos, bool isSkillReady) {
    castLine->points = {startPos, endPos};
    castLine->startColor = castLine->endColor = Tint(isSkillReady);
    // Collapses the circle of the opposite state. Without this, a change of readiness during an
    // aim would leave the old circle on the ground beside the new one.
    Circle(!isSkillReady).SetLocalScale(Vec3(0));
    SetCastGround(endPos, isSkillReady);
}

void SkillIndicator::SetGroundRadius(float radius, bool isSkillReady) {
    Circle(!isSkillReady).SetLocalScale(Vec3(0));
    // The scale is a diameter: a radius of 3 gives a scale of 6.
    Circle(isSkillReady).SetLocalScale(Vec3(2 * radius));
}

void SkillIndicator::SetCastGround(Vec3 endPos, bool isSkillReady) {
    Entity& circle = Circle(isSkillReady);
    // The circle keeps its own height and follows the target only in the other two axes.
    circle.SetPosition(WithY(endPos, circle.Position().y));
}

Entity& SkillIndicator::Circle(bool isSkillReady) const {
    return isSkillReady ? *groundIdicator : *redGroundIdicator;
}

void SkillIndicator::SetSuperReady(bool isEnemy) {
    SetRings(!isEnemy, isEnemy, false);
}

void SkillIndicator::SetSuperUsing() {
    SetRings(false, false, true);
}

void SkillIndicator::SetSuperNotReady() {
    SetRings(false, false, false);
}

void SkillIndicator::SetRings(bool blue, bool red, bool yellow) {
    // All three are set on each call, so turning one ring on also turns off whichever was on
    // before.
    Switch(superIndicatorBlue, blue);
    Switch(superIndicatorRed, red);
    Switch(superIndicatorYellow, yellow);
}
