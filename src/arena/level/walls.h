#pragma once

#include "arena/level/level_obj_base.h"
#include "characters/movement/knockback_data.h"
#include "engine/core/color.h"

class Drawable;
class ParticleSystem;

/// A wall that blushes and shakes when it is hit.
class ReactingWall : public LevelObjBase {
public:
    /// What shakes, about a local position of zero.
    OptionalRef<Entity> meshTransform;
    Color multiplyColor{1, 0.5F, 0.5F, 1};
    float tintDuration = 0;
    /// The mesh strays by up to half the product of these two, in units.
    float ShakeMagnitude = 0;
    float ShakeSpeed = 0;
    float ShakeDuration = 0;
    FIELDS_WITH_BASE(LevelObjBase, meshTransform, multiplyColor, tintDuration, ShakeMagnitude,
                     ShakeSpeed, ShakeDuration)

    /// A new hit starts the tint over, but lets a running shake finish.
    void SetGraphicState();
    void ResetGraphicState();

protected:
    Ref<Drawable> wallMaterial;

private:
    Routine Tint();
    Routine Shake();

    RoutineId tinting = 0;
    RoutineId shaking = 0;
};

class LevelObjWall : public ReactingWall {
public:
    LevelObjWall() { TypeID = ObjectTypeID::WALL; }

private:
    void OnCreate() override;
};

/// A trigger that bounces characters who are not in control, for points.
class LevelObjPinballWall : public ReactingWall {
public:
    WallKnockbackData kbData;
    float scoreValue = 50;
    OptionalRef<ParticleSystem> bounceTrail;
    FIELDS_WITH_BASE(ReactingWall, kbData, scoreValue, bounceTrail)

    void OnTriggerEnter(Ref<Collider> other) override;

private:
    void OnCreate() override;
};

/// A trigger that bounces every character that can be pushed.
class LevelObjJelloWall : public LevelObjBase {
public:
    /// For a character that is casting, and for any other.
    WallKnockbackData actionKBData;
    WallKnockbackData kbData;
    FIELDS_WITH_BASE(LevelObjBase, actionKBData, kbData)

    void OnTriggerEnter(Ref<Collider> other) override;
};
