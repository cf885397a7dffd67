/*
 * Runs a cannon as a timed cycle and flies its shots. The cannon's frame update moves it from rest
 * to charging to firing, and the projectile it makes takes speed, size and range from the same
 * data. After that the shot ends itself, by distance or by touch.
 */
#include "arena/level/cannon.h"

#include "arena/level/contacts.h"
#include "engine/content/register.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "foundation/data/cannon_data.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/sound/sound_so.h"

REGISTER(LevelObjCannonProjectile)
REGISTER(LevelObjSlowCannon)

namespace {
constexpr float kPopSeconds = 1;
}

void LevelObjCannonProjectile::SetProjectileSettings(Ref<CannonData> newData,
                                                     Ref<Entity> parentObj) {
    // Settings must arrive before the first frame update, which pops a shot without a cannon.
    // Rotation is set before Forward() is read, or the shot would fly the wrong way.
    data = newData;
    ParentCannon = parentObj;
    entity->SetRotation(parentObj->Rotation());
    entity->SetLocalScale(Vec3(data->ProjectileSize));
    rb->velocity = Forward() * data->ProjectileSpeed;
}

void LevelObjCannonProjectile::OnFrame() {
    // Range is measured from where the cannon is now, not from the launch point.
    if (!ParentCannon ||
        Distance(Position(), ParentCannon->Position()) > data->ProjectileDistance) {
        Pop();
    }
}

void LevelObjCannonProjectile::OnTriggerEnter(Ref<Collider> other) {
    const Ref<LevelObjBase> mapObject = other->Get<LevelObjBase>();
    if (other->HasTag("PLM") || (mapObject && mapObject->isCollideable)) {
        Pop();
    }
}

void LevelObjCannonProjectile::Pop() {
    EffectManager::SpawnVFXWithLifeSpan(popVFX, Position(), Rotation(), nullptr, kPopSeconds);
    entity->Destroy();
}

void LevelObjSlowCannon::ChangeState(State newState) {
    CurrentState = newState;
    ChangeInnerState(InnerState::ENTER);
}

void LevelObjSlowCannon::OnFrame() {
    // A state's first frame restarts the clock.
    if (std::exchange(CurrentInnerState, InnerState::STAY) == InnerState::ENTER) {
        timeElapsed = 0;
    }
    timeElapsed += Time::Delta();
    // FIRE lasts one update: the shot leaves in the frame after charging ends.
    if (CurrentState == State::FIRE) {
        Fire();
        ChangeState(State::IDLE);
    } else if (CurrentState == State::IDLE && timeElapsed >= data->IdleDuration) {
        Cue(*this, "Charge");
        ChangeState(State::CHARGING);
    } else if (CurrentState == State::CHARGING && timeElapsed >= data->ChargingDuration) {
        ChangeState(State::FIRE);
    }
}

void LevelObjSlowCannon::Fire() {
    Instantiate(CannonProjectileTemplate, Position(), Quat(1, 0, 0, 0))
        ->SetProjectileSettings(data, entity);
    Cue(*this, "Fire");
    if (CannonFireSFX) {
        CannonFireSFX->Play3DSound(Position());
    }
}
