/*
 * Moves orbs and power packs between characters and the ground. Picking up credits the character
 * at once, while the object itself only plays an animation and is destroyed after a delay.
 * `DropAll`, connected to `OrbHandler::scatter`, empties the character at once and leaves a
 * routine to throw the items out one by one. Which kind is dropped depends on the selected mode's
 * `Carried()`. The landing points come from `AimThrow`, which stops at walls.
 */
#include "arena/orbs/carrying.h"

#include <functional>
#include <vector>

#include "analytics/game/session_recorder.h"
#include "arena/level/power_packs.h"
#include "arena/orbs/orb.h"
#include "arena/orbs/orb_carrier.h"
#include "arena/orbs/orb_data.h"
#include "arena/orbs/orb_spawner.h"
#include "characters/game_data.h"
#include "characters/mode_rules.h"
#include "characters/orb_handler.h"
#include "characters/player_handler.h"
#include "characters/powerup_handler.h"
#include "characters/stun_handler.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/tween.h"
#include "foundation/data/game_data_value.h"

namespace {

/// A knock-out scatters what the character carries.
[[maybe_unused]] const bool kScatters = [] {
    // Connected during static initialisation, so no other code has to call for it; the constant
    // exists only to run this.
    OrbHandler::scatter.Connect(&Carrying::DropAll);
    return true;
}();

/// Units by which an orb falls short of a wall, and a pack of wherever it was thrown.
constexpr float kOrbWallGap = 1;
constexpr float kPackShortfall = 2;

/// A random throw along the ground, ending at the first wall.
struct Throw {
    Vec3 direction{0};
    float distance = 0;
    bool meetsWall = false;
};

// For a throw of 5 with a wall at 3, the distance is 3: an orb then lands at 2 and a pack at 1.
// Without the wall they land at 5 and 3. If the wall is nearer than the gap, the remaining
// distance is negative and the item ends up on the side away from the wall.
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

Routine DroppingPossession(int counts, Vec3 point, std::function<void(int, Vec3)> action,
                           float interval) {
    // The first item leaves without a wait. `point` is a copy, so all of them start from where the
    // character was when the drop began, even if it has moved since.
    for (int i = 0; i < counts; ++i) {
        action(i, point);
        co_await Seconds(interval);
    }
}

void SpawnOrb(Ref<Entity> orbObject, Vec3 spawnPoint) {
    if (!orbObject) {
        return;
    }
    const Ref<Orb> orb = orbObject->Get<Orb>();
    // A tween still running on the orb would fight with the new position.
    Tween::Cancel(orbObject);
    // Switched off before the orb is placed at the character, who could otherwise pick it straight
    // up again.
    orb->Collectable(false);
    orbObject->SetPosition(spawnPoint);
    const Throw toss = AimThrow(spawnPoint);
    const float distance = toss.distance - (toss.meetsWall ? kOrbWallGap : 0);
    orb->HopTo(spawnPoint + toss.direction * distance);
}

void SpawnPowerPack(PowerPackType type, Vec3 point) {
    const Ref<Entity> packObject = OrbSpawner::SpawnPowerPack();
    if (!packObject) {
        return;
    }
    const Ref<LevelObjPack> pack = packObject->Get<LevelObjPack>();
    Tween::Cancel(packObject);
    packObject->SetPosition(point);
    pack->isCollectable = false;
    // `MAX` is no type of its own here but asks for a random one.
    if (type == PowerPackType::MAX) {
        pack->RandomizeType();
    } else {
        pack->SetType(type);
    }
    const Throw toss = AimThrow(point);
    // The shortfall applies with or without a wall. `EnableCollectable` goes along as the
    // callback, because the pack was made uncollectable above.
    OrbSpawner::OrbData()->Hop().Throw(packObject,
                                       point + toss.direction * (toss.distance - kPackShortfall),
                                       {pack.Get(), &LevelObjPack::EnableCollectable});
}

void AnimatePickup(OrbHandler& carrier, Ref<Entity> taken) {
    const Ref<OrbData> settings = OrbSpawner::OrbData();
    const float half = settings->orbTakeDuration / 2;
    // Captures by value, since it runs as the second half of the animation, long after this
    // function has returned.
    const auto fallAndShrink = [taken, settings, half] {
        Tween::MoveY(taken, 0, half).Eased(settings->orbDropYDownTakeTweenType);
        Tween::Scale(taken, Vec3(settings->orbTakeDownScale), half)
            .Eased(settings->orbDropYDownTakeTweenType);
    };
    Tween::MoveY(taken, settings->orbDropYDistance, half).Eased(settings->orbDropYUpTakeTweenType);
    Tween::Scale(taken, Vec3(settings->orbTakeUpScale), half)
        .Eased(settings->orbDropYUpTakeTweenType)
        .OnComplete({taken, fallAndShrink});

    const auto glide = [&carrier, taken](float share) {
        // Starts from the object's current position each time, so it follows a moving carrier and
        // closes in faster than a plain glide. With a gap of 8, a share of 0.25 leaves 6, and a
        // following 0.5 leaves 3 rather than 4. A share of 1 lands exactly on the carrier.
        taken->SetPosition(Lerp(taken->Position(), carrier.Position(), share));
    };
    Tween::Value(0.0F, 1.0F, settings->orbDropDuration, {&carrier, glide}).BoundTo(taken);
}

}  // namespace

void Carrying::AddOrb(OrbHandler& carrier, Ref<Orb> orb) {
    if (carrier.isOrbCollectDisabled) {
        return;
    }
    if (ModeRules::Selected().Carried() == ModeRules::Pickup::Orb &&
        carrier.PlayerHandler()->StunHandler()->isLocalPlayer) {
        SessionRecorder::AddCandiesPicked();
    }
    // The delay keeps the object alive for the animation started below, so it has to be at least
    // as long as that animation.
    orb->GetEntity()->Destroy(OrbSpawner::OrbData()->orbDestroyDelay);
    carrier.PlayerHandler()->OrbCarrier()->SetOrbCount(
        carrier.PlayerHandler()->OrbCarrier()->OrbCount() + 1);
    AnimatePickup(carrier, orb->GetEntity());
}

void Carrying::AddPowerPack(OrbHandler& carrier, Ref<LevelObjPack> pack, float powerMultiplier,
                            PowerPackType type) {
    if (carrier.isOrbCollectDisabled) {
        return;
    }
    Log::Info("Add power Pack");
    carrier.PlayerHandler()->IncreasePowerPack(powerMultiplier, type);
    // The power is granted even without a pack object; only the animation and the removal need
    // one.
    if (pack) {
        AnimatePickup(carrier, pack->GetEntity());
        pack->GetEntity()->Destroy(OrbSpawner::OrbData()->orbDestroyDelay);
    }
}

void Carrying::DropAll(OrbHandler& carrier) {
    // The flag that forbids collecting also forbids dropping, so such a character keeps what it
    // carries.
    if (carrier.isOrbCollectDisabled) {
        return;
    }
    const ModeRules::Pickup carried = ModeRules::Selected().Carried();
    if (carried == ModeRules::Pickup::Orb) {
        // Read before the reset on the next line; the routine then throws this many random orbs,
        // not the very ones that were collected.
        const int count = carrier.PlayerHandler()->OrbCarrier()->OrbCount();
        carrier.PlayerHandler()->OrbCarrier()->SetOrbCount(0);
        const auto dropOrb = [](int, Vec3 point) { SpawnOrb(OrbSpawner::SpawnRandomOrb(), point); };
        carrier.StartRoutine(
            DroppingPossession(count, carrier.Position(), dropOrb, carrier.dropInterval));
    } else if (carried == ModeRules::Pickup::PowerPack) {
        // A copy, captured by value below, so the routine still knows each type after `RemoveAll`
        // has cleared the character.
        const std::vector<PowerupData> held =
            carrier.PlayerHandler()->PowerupHandler()->PowerupDataArray();
        const auto dropPack = [held](int index, Vec3 point) {
            SpawnPowerPack(held[index].type, point);
        };
        carrier.StartRoutine(DroppingPossession(static_cast<int>(held.size()), carrier.Position(),
                                                dropPack, carrier.dropInterval));
        carrier.PlayerHandler()->PowerupHandler()->RemoveAll();
    }
}
