#include "characters/orb_handler.h"

#include "analytics/game/session_recorder.h"
#include "arena/level/power_packs.h"
#include "arena/orbs/orb.h"
#include "arena/orbs/orb_carrier.h"
#include "arena/orbs/orb_data.h"
#include "arena/orbs/orb_spawner.h"
#include "characters/feedback/effect_handler.h"
#include "characters/game_data.h"
#include "characters/mode_rules.h"
#include "characters/player_handler.h"
#include "characters/powerup_handler.h"
#include "characters/stun_handler.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/tween.h"
#include "foundation/data/game_data_value.h"

REGISTER(OrbHandler)

namespace {

/// Units by which an orb falls short of a wall, and a pack of wherever it was thrown.
constexpr float kOrbWallGap = 1;
constexpr float kPackShortfall = 2;

/// A random throw along the ground, ending at the first wall.
struct Throw {
    Vec3 direction{0};
    float distance = 0;
    bool meetsWall = false;
};

Throw AimThrow(Vec3 from) {
    const OrbData& settings = *OrbSpawner::OrbData();
    const float distance = Random::Range(settings.minDropDistance, settings.maxDropDistance);
    const float x = Random::Range(-1.0F, 1.0F);
    const float z = Random::Range(-1.0F, 1.0F);
    const Vec3 direction = Normalized(Vec3(x, 0, z));
    // Along the floor: a character knocked out in mid-hop must not throw over the wall.
    const auto wall = Physics::Raycast(WithY(from), direction, distance,
                                       GameData::Instance->gameDataValue->wallLayer);
    return {direction, wall ? wall->distance : distance, wall.has_value()};
}

}  // namespace

void OrbHandler::OnStart() {
    const ModeRules::Pickup carried = ModeRules::Selected().Carried();
    if (candyHUD) {
        candyHUD->SetActive(carried == ModeRules::Pickup::Orb);
    }
    if (powerPackHUD) {
        powerPackHUD->SetActive(carried == ModeRules::Pickup::PowerPack &&
                                !PlayerHandler()->isMinorCharacter);
    }
}

Ref<OrbCarrier> OrbHandler::MyOrbCarrier() const {
    return PlayerHandler()->OrbCarrier();
}

int OrbHandler::TeamID() const {
    return MyOrbCarrier()->TeamId();
}

bool OrbHandler::IsSameTeam(int teamID) const {
    if (!MyOrbCarrier()) {
        Log::Warning("null == orbCarrier");
        return false;
    }
    return TeamID() == teamID;
}

void OrbHandler::AddOrb(Ref<Orb> orb) {
    if (isOrbCollectDisabled) {
        return;
    }
    if (ModeRules::Selected().Carried() == ModeRules::Pickup::Orb &&
        PlayerHandler()->StunHandler()->isLocalPlayer) {
        SessionRecorder::AddCandiesPicked();
    }
    orb->GetEntity()->Destroy(OrbSpawner::OrbData()->orbDestroyDelay);
    MyOrbCarrier()->SetOrbCount(MyOrbCarrier()->OrbCount() + 1);
    AnimatePickup(orb->GetEntity());
}

void OrbHandler::AddPowerPack(Ref<LevelObjPack> pack, float powerMultiplier, PowerPackType type) {
    if (isOrbCollectDisabled) {
        return;
    }
    Log::Info("Add power Pack");
    PlayerHandler()->IncreasePowerPack(powerMultiplier, type);
    if (pack) {
        AnimatePickup(pack->GetEntity());
        pack->GetEntity()->Destroy(OrbSpawner::OrbData()->orbDestroyDelay);
    }
}

void OrbHandler::AnimatePickup(Ref<Entity> taken) {
    const Ref<OrbData> settings = OrbSpawner::OrbData();
    const float half = settings->orbTakeDuration / 2;
    const auto fallAndShrink = [taken, settings, half] {
        Tween::MoveY(taken, 0, half).Eased(settings->orbDropYDownTakeTweenType);
        Tween::Scale(taken, Vec3(settings->orbTakeDownScale), half)
            .Eased(settings->orbDropYDownTakeTweenType);
    };
    Tween::MoveY(taken, settings->orbDropYDistance, half).Eased(settings->orbDropYUpTakeTweenType);
    Tween::Scale(taken, Vec3(settings->orbTakeUpScale), half)
        .Eased(settings->orbDropYUpTakeTweenType)
        .OnComplete({taken, fallAndShrink});

    const auto glide = [this, taken](float share) {
        taken->SetPosition(Lerp(taken->Position(), Position(), share));
    };
    Tween::Value(0.0F, 1.0F, settings->orbDropDuration, {this, glide}).BoundTo(taken);
}

void OrbHandler::DropAllOrb() {
    if (isOrbCollectDisabled) {
        return;
    }
    const ModeRules::Pickup carried = ModeRules::Selected().Carried();
    if (carried == ModeRules::Pickup::Orb) {
        const int count = MyOrbCarrier()->OrbCount();
        MyOrbCarrier()->SetOrbCount(0);
        const auto dropOrb = [this](int, Vec3 point) {
            SpawnOrb(OrbSpawner::SpawnRandomOrb(), point);
        };
        StartRoutine(DroppingPossession(count, Position(), dropOrb, dropInterval));
    } else if (carried == ModeRules::Pickup::PowerPack) {
        const std::vector<PowerupData> held = PlayerHandler()->PowerupHandler()->PowerupDataArray();
        const auto dropPack = [this, held](int index, Vec3 point) {
            SpawnPowerPack(held[index].type, point);
        };
        StartRoutine(
            DroppingPossession(static_cast<int>(held.size()), Position(), dropPack, dropInterval));
        PlayerHandler()->PowerupHandler()->RemoveAll();
    }
}

Routine OrbHandler::DroppingPossession(int counts, Vec3 point, DroppingDelegate action,
                                       float interval) {
    for (int i = 0; i < counts; ++i) {
        action(i, point);
        co_await Seconds(interval);
    }
}

void OrbHandler::SpawnOrb(Ref<Entity> orbObject, Vec3 spawnPoint) {
    if (!orbObject) {
        return;
    }
    const Ref<Orb> orb = orbObject->Get<Orb>();
    Tween::Cancel(orbObject);
    orb->Collectable(false);
    orbObject->SetPosition(spawnPoint);
    const Throw toss = AimThrow(spawnPoint);
    const float distance = toss.distance - (toss.meetsWall ? kOrbWallGap : 0);
    orb->HopTo(spawnPoint + toss.direction * distance);
}

void OrbHandler::SpawnPowerPack(PowerPackType type, Vec3 point) {
    const Ref<Entity> packObject = OrbSpawner::SpawnPowerPack();
    if (!packObject) {
        return;
    }
    const Ref<LevelObjPack> pack = packObject->Get<LevelObjPack>();
    Tween::Cancel(packObject);
    packObject->SetPosition(point);
    pack->isCollectable = false;
    if (type == PowerPackType::MAX) {
        pack->RandomizeType();
    } else {
        pack->SetType(type);
    }
    const Throw toss = AimThrow(point);
    OrbSpawner::OrbData()->Hop().Throw(packObject,
                                       point + toss.direction * (toss.distance - kPackShortfall),
                                       {pack.Get(), &LevelObjPack::EnableCollectable});
}

void OrbHandler::SetInvulnEffect(bool isCollectable) {
    if (isCollectable) {
        PlayerHandler()->EffectHandler()->DeactivateVFXWithKey(invulnVFX);
    } else {
        PlayerHandler()->EffectHandler()->ActivateVFXWithKey(invulnVFX);
    }
}
