/*
 * Breaks a crate into a thrown pack that characters can collect, and picks which crates a map
 * shows. The crate rolls a type at its start unless it was given one, and hands it with the power
 * multiplier to the pack it throws. The pack ignores collectors until its landing callback
 * switches it on, and the first collector it accepts ends its collecting. The chooser may give one
 * shared type to the crates it leaves on.
 */
#include "arena/level/power_packs.h"

#include "arena/hud/stun_bar_hud.h"
#include "arena/level/destructable_object.h"
#include "arena/orbs/carrying.h"
#include "arena/orbs/orb.h"
#include "arena/orbs/orb_data.h"
#include "characters/orb_handler.h"
#include "characters/player_handler.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/sprite.h"
#include "foundation/data/power_pack_data.h"
#include "foundation/online_match.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/null_safe.h"

REGISTER(LevelObjPowerPack)
REGISTER(LevelObjPack)
REGISTER(CrateHandler)

namespace {
/// A team that nobody is on, so that a crate's bars take the enemy's colour.
constexpr int kCrateTeam = -2;
/// A throw that meets a wall is cut to this share of the way there.
constexpr float kShareOfWayToWall = 0.85F;
/// Taken off every throw. A crate's short throw thereby lands behind it, clear of its own tile.
constexpr float kThrowSetBack = 2;
}  // namespace

PowerPackType PowerPackTypeExtensions::Random() {
    return static_cast<PowerPackType>(Random::Range(0, static_cast<int>(PowerPackType::MAX)));
}

void LevelObjPowerPack::OnStart() {
    for (const Ref<StunBarHUD>& bar : hud) {
        bar->InitializeStunBar(kCrateTeam);
        bar->SetStunBar(1, 1);
    }
    // A type set from outside, as CrateHandler does for a shared booster, must survive this start;
    // a roll here would replace it.
    if (!hasType) {
        SetPowerPackType(RandomizePowerPack());
    }
    destructibleObject->SetDestructibleAction({this, &LevelObjPowerPack::SpawnPack});
    destructibleObject->SetHitAction({this, &LevelObjPowerPack::IsHit});
    destructibleObject->SetDestructibleAction({this, &LevelObjPowerPack::DestroyAction});
}

void LevelObjPowerPack::SetPowerPackType(PowerPackType newType) {
    type = newType;
    hasType = true;
    const auto icon = std::ranges::find(iconSprites, type, &PowerPackTypeSpritePair::key);
    if (icon != iconSprites.end() && iconRenderer) {
        iconRenderer->sprite = icon->value;
    }
}

// The health left is also the index of the bar just lost: with three bars, a hit that leaves 2
// empties hud[2]. Values outside the list, such as a health below zero, are dropped.
void LevelObjPowerPack::IsHit(int healthRemaining) {
    if (healthRemaining < 0 || healthRemaining >= std::ssize(hud)) {
        return;
    }
    hud[healthRemaining]->SetStunBar(0, 0);
    hud[healthRemaining]->CreateTextFeedback("1", false);
}

void LevelObjPowerPack::DestroyAction() {
    if (hitVFX) {
        Instantiate(hitVFX, Position(), Quat(1, 0, 0, 0));
    }
}

void LevelObjPowerPack::SpawnPack() {
    if (OnlineMatch::IsPlayingMulti()) {
        return;
    }
    // Empties the last bar even if the breaking blow reported a health below zero, which IsHit by
    // itself ignores.
    IsHit(0);
    const Ref<Entity> thrown = Instantiate(orbTemplate, Position(), Quat(1, 0, 0, 0));
    const Ref<LevelObjPack> pack = thrown->Get<LevelObjPack>();
    // Type and power are set before the hop begins, since landing makes the pack collectable and
    // its collector is handed both.
    pack->SetType(type);
    pack->powerMultiplier = data->PowerIncrement;
    const DropHop hop{data->PackDropDuration, data->Height, data->TweenType, data->UpTweenType,
                      data->DownTweenType};
    hop.Throw(thrown, LandingPoint(), {pack.Get(), &LevelObjPack::EnableCollectable});
}

// With a radius of 1 the distance is at most 1, so the set-back turns the throw round: direction
// (1, 0, 0) and distance 0.5 give a way of -1.5 along x. A wall 1 unit off on that side then cuts
// the throw to 0.85.
Vec3 LevelObjPowerPack::LandingPoint() const {
    const Vec3 direction{Random::Range(-1.0F, 1.0F), 0, Random::Range(-1.0F, 1.0F)};
    float distance = Random::Range(0.0F, radius);
    if (const auto hit = Physics::Raycast(Position(), direction, distance, wallLayer)) {
        distance = hit->distance * kShareOfWayToWall;
    }
    // The set-back can turn the throw round, towards a wall that the first ray did not look for.
    const Vec3 way = direction * (distance - kThrowSetBack);
    const auto wall = Physics::Raycast(Position(), way, Length(way), wallLayer);
    return Position() + (wall ? Normalized(way) * wall->distance * kShareOfWayToWall : way);
}

void LevelObjPack::SetType(PowerPackType newType) {
    type = newType;
    const auto look = std::ranges::find(powerPackVFXes, type, &PowerPackVFX::type);
    if (look != powerPackVFXes.end()) {
        look->packObject->SetActive(true);
    }
}

void LevelObjPack::OnCreate() {
    existing.Join(*this);
    // Off until the landing, so that whoever is already standing there then counts as entering.
    Get<Collider>()->SetEnabled(false);
}

void LevelObjPack::EnableCollectable() {
    // The flag goes up before the collider, so that an enter event that follows from switching it
    // on finds the pack ready.
    isCollectable = true;
    Get<Collider>()->SetEnabled(true);
    if (Position().y > 0) {
        entity->SetPosition(WithY(Position()));
    }
}

void LevelObjPack::OnTriggerEnter(Ref<Collider> other) {
    const Ref<PlayerHandler> collector = isCollectable ? Orb::CollectorOf(other) : nullptr;
    if (collector) {
        // Cleared before the hand-over, so that a second character entering the trigger is not
        // given the same pack.
        isCollectable = false;
        AnimateCollected(collector);
    }
}

void LevelObjPack::AnimateCollected(Ref<PlayerHandler> playerHandler) {
    AnimatorExtensions::NullSafeSetTrigger(Get<Animator>(), "TriggerCollect");
    if (PickupSOSFX) {
        PickupSOSFX->Play3DSound(Position());
    }
    Carrying::AddPowerPack(*playerHandler->OrbHandler(), this, powerMultiplier, type);
}

void CrateHandler::OnStart() {
    for (const Ref<Entity>& crate : crates) {
        crate->SetActive(false);
    }
    std::optional<PowerPackType> sharedType;
    for (const Ref<Entity>& crate : ChooseCrates()) {
        crate->SetActive(true);
        const Ref<LevelObjPowerPack> pack = crate->Get<LevelObjPowerPack>();
        if (!isAllSameBooster || !pack) {
            continue;
        }
        // Rolled at the first chosen crate that holds a power pack and then reused, so that the
        // later ones match it.
        if (!sharedType) {
            sharedType = LevelObjPowerPack::RandomizePowerPack();
        }
        pack->SetPowerPackType(*sharedType);
    }
}

// Works on a copy and strikes out random entries until crateAmount are left: 5 crates and an
// amount of 3 take two erasures. An amount of 0, or one above the list's size, never enters the
// loop.
std::vector<Ref<Entity>> CrateHandler::ChooseCrates() const {
    std::vector<Ref<Entity>> chosen = crates;
    while (crateAmount >= 1 && std::ssize(chosen) > crateAmount) {
        chosen.erase(chosen.begin() + Random::Range(0, int(chosen.size())));
    }
    return chosen;
}
