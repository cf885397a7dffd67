/*
 * Answers a hit on a wall with a knockback for the character, a tint and shake for the wall, or
 * both. The plain wall hears of hits through a signal of the knockback effect, while the pinball
 * and jello walls act on their own triggers. Tint and shake are separate routines with their own
 * lengths, and they work on the parts that OnCreate found or the scene supplied.
 */
#include "arena/level/walls.h"

#include "arena/level/contacts.h"
#include "arena/modes/pinball.h"
#include "characters/character_casts.h"
#include "characters/movement/basic_movement.h"
#include "characters/movement/knockback_effect.h"
#include "characters/player_handler.h"
#include "characters/status/status_handler.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "foundation/effects/effect_manager.h"

REGISTER(LevelObjWall)
REGISTER(LevelObjPinballWall)
REGISTER(LevelObjJelloWall)

namespace {

// The variable exists so that its initialiser runs and connects the handler once for all walls.
// Obstacles without a LevelObjWall are passed over.
[[maybe_unused]] const bool pushedInto = [] {
    KnockbackEffect::showHitOn.Connect([](Entity& obstacle) {
        if (const auto wall = obstacle.Get<LevelObjWall>()) {
            wall->SetGraphicState();
        }
    });
    return true;
}();

// The push runs from the wall's position to the character's, not along the surface's normal, so
// the place of the wall's origin decides the direction.
void Bounce(PlayerHandler& character, const Component& wall, const WallKnockbackData& profile) {
    Cue(wall, "Bounce");
    const Vec3 away = Normalized(character.Position() - wall.Position());
    const KnockbackData push(away, profile, character.IsClient(), false);
    character.BasicMovement()->KnockBack(push, false, false, {}, 0);
}

bool IsOutOfControl(const PlayerHandler& character) {
    return character.BasicMovement()->IsStunned ||
           character.StatusHandler()->IsEffectActive(EffectType::KNOCKBACK) != nullptr;
}

}  // namespace

void ReactingWall::SetGraphicState() {
    // The old tint's end would otherwise turn the wall white in the middle of the new one. With a
    // tint of 0.3 seconds and hits at 0 and 0.2, white returns at 0.5.
    StopRoutine(tinting);
    tinting = StartRoutine(Tint());
    if (meshTransform && !IsRoutineRunning(shaking)) {
        shaking = StartRoutine(Shake());
    }
}

void ReactingWall::ResetGraphicState() {
    if (wallMaterial) {
        wallMaterial->SetColor(MaterialProperty::kMultiply, kWhite);
    }
}

Routine ReactingWall::Tint() {
    if (wallMaterial) {
        wallMaterial->SetColor(MaterialProperty::kMultiply, multiplyColor);
    }
    co_await Seconds(tintDuration);
    ResetGraphicState();
}

Routine ReactingWall::Shake() {
    // Not the game's dice: how a wall looks must not change how a seeded match goes.
    static Dice dice;
    for (float elapsed = 0; elapsed < ShakeDuration; elapsed += Time::Delta()) {
        // Frames go on while time stands still, and the wall should then stand still too.
        if (Time::Delta() > 0) {
            // A magnitude of 0.2 and a speed of 3 give a reach of 0.3 units. Each offset is drawn
            // afresh about zero, so they do not add up.
            const float reach = ShakeMagnitude * ShakeSpeed / 2;
            meshTransform->SetLocalPosition(dice.InsideUnitSphere() * reach);
        }
        co_await NextFrame();
    }
    meshTransform->SetLocalPosition(Vec3(0));
}

// The first active child supplies the material, and also the mesh to shake unless one was set
// beforehand. With no active child the material stays empty, and Tint then merely waits.
void LevelObjWall::OnCreate() {
    const std::vector<Entity*>& children = entity->RawChildren();
    const auto child = std::ranges::find_if(children, &Entity::IsActiveSelf);
    if (child == children.end()) {
        return;
    }
    wallMaterial = (*child)->GetInChildren<Drawable>();
    if (!wallMaterial) {
        Log::Warning("Wall render is missing from object " + Name() +
                     ", some features from LevelObjWall might not be working...");
    } else if (!meshTransform) {
        meshTransform = wallMaterial->GetEntity();
    }
}

// Here the material follows from the mesh, so without a mesh the wall neither tints nor shakes.
void LevelObjPinballWall::OnCreate() {
    if (meshTransform) {
        wallMaterial = meshTransform->Get<Drawable>();
    }
}

void LevelObjPinballWall::OnTriggerEnter(Ref<Collider> other) {
    const Ref<PlayerHandler> character = other->Get<PlayerHandler>();
    if (!character || !IsOutOfControl(*character)) {
        return;
    }
    Bounce(*character, *this, kbData);
    EffectManager::SpawnVFXWithLifeSpan(bounceTrail, character->Position(),
                                        character->model->Rotation(), character->model,
                                        kbData.pushbackDuration);
    SetGraphicState();
    // Without a pinball manager the wall still bounces and reacts, but gives no points.
    if (PinballGameManager::instance) {
        PinballGameManager::AccumulateScores(character, scoreValue);
    }
}

void LevelObjJelloWall::OnTriggerEnter(Ref<Collider> other) {
    const Ref<PlayerHandler> character = other->Get<PlayerHandler>();
    if (!character || character->BasicMovement()->IsCCImmune) {
        return;
    }
    Bounce(*character, *this, CharacterCasts::link->isCasting(*character) ? actionKBData : kbData);
}
