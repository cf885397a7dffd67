// How the ability handler picks a target for a cast that was not aimed.

#include <algorithm>
#include <limits>

#include "abilities/abilities.h"
#include "abilities/ability_handler.h"
#include "arena/bushes/brush_interactable.h"
#include "arena/level/destructable_object.h"
#include "arena/level/power_packs.h"
#include "arena/orbs/orb.h"
#include "characters/mode_rules.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"

namespace {

// A character that has no hider, or whose hider is not in a brush, is visible. Otherwise the
// viewer's own list of enemies in range decides, matched by id.
bool CanSee(const PlayerHandler& viewer, const PlayerHandler& other) {
    const Ref<BrushInteractable> hider = other.Get<BrushInteractable>();
    if (!hider || !hider->InBrush) {
        return true;
    }
    const auto& inSight = viewer.Get<BrushInteractable>()->EnemiesInRange;
    return std::ranges::count(inSight, hider.Id(), &AnyRef::Id) > 0;
}

}  // namespace

Vec3 AbilityHandler::AutoAim(int slot, bool isOnlyAI) const {
    return AimAt(GetNearbyTarget(slot, isOnlyAI, abilities[slot]->abilitySO->isAutoTargetAlly));
}

// The result is a displacement, so its length is the target's distance: from (2, 0, 0) to a target
// at (5, 0, 4) it is (3, 0, 4). Without a target it is the model's bare forward direction, not
// scaled to the range.
Vec3 AbilityHandler::AimAt(const Ref<Entity>& target) const {
    return target ? target->Position() - Position() : playerHandler->model->Forward();
}

// The order is a strict priority, not a comparison of distances: a character at the edge of the
// range wins over a crate right beside the caster, and a crate over a pickup.
Ref<Entity> AbilityHandler::GetNearbyTarget(int slotIndex, bool isOnlyAI, bool isTargetAlly) const {
    if (const Ref<Entity> character = DetectPlayer(slotIndex, isOnlyAI, isTargetAlly, false)) {
        return character;
    }
    const Ref<Entity> breakable = DetectDestructableObject(slotIndex);
    return breakable ? breakable : DetectPickableObject(slotIndex);
}

// Has no fallback to breakables or pickups, so the result is empty when no character qualifies.
Ref<Entity> AbilityHandler::GetEnemyInfront(int slotIndex, bool isOnlyAI, bool isTargetAlly) const {
    return DetectPlayer(slotIndex, isOnlyAI, isTargetAlly, true);
}

Ref<Entity> AbilityHandler::DetectPlayer(int slotIndex, bool isOnlyAI, bool isTargetAlly,
                                         bool isFront) const {
    const Caster caster(playerHandler);
    const auto isCandidate = [&](const PlayerHandler& other) {
        // The caster stands at the centre of its own search, at distance 0, and would win every
        // time if it were not excluded.
        if (&other == &*playerHandler || (isOnlyAI && !other.isAI)) {
            return false;
        }
        // Negative means more than 90 degrees off the model's facing. With forward (0, 0, 1), an
        // offset of (3, 0, -1) gives -1 and is behind; exactly sideways gives 0 and still counts
        // as in front.
        const bool isBehind = Dot(caster.Model().Forward(), other.Position() - Position()) < 0;
        return (isTargetAlly || !caster.IsAlly(other)) && !(isFront && isBehind) &&
               CanSee(*playerHandler, other);
    };
    // Where a side can hurt only some of the others, a blow at one it cannot hurt is wasted: such
    // a character is aimed at only when nobody else is in reach.
    const auto canHurt = [&](const PlayerHandler& other) {
        return caster.IsAlly(other) || !other.StunHandler()->IsImmuneTo(playerHandler);
    };
    const auto candidate = [&](bool onlyHurtable) {
        // The flag is captured by copy because the returned lambda outlives this call's parameter.
        // The references point to locals of the method, which last through both searches.
        return [&, onlyHurtable](const Collider& collider) {
            const Ref<PlayerHandler> other = collider.Get<PlayerHandler>();
            return other && isCandidate(*other) && (!onlyHurtable || canHurt(*other));
        };
    };
    const Ref<Entity> hurtable = Nearest(slotIndex, abilityDetectionLayer, candidate(true));
    return hurtable ? hurtable : Nearest(slotIndex, abilityDetectionLayer, candidate(false));
}

Ref<Entity> AbilityHandler::DetectDestructableObject(int slotIndex) const {
    return Nearest(slotIndex, obstacleDetectionLayer, [](const Collider& collider) {
        return static_cast<bool>(collider.Get<DestructableObject>());
    });
}

Ref<Entity> AbilityHandler::DetectPickableObject(int slotIndex) const {
    const ModeRules::Pickup pickup = ModeRules::Selected().Carried();
    return Nearest(slotIndex, pickableDetectionLayer, [&](const Collider& collider) {
        return (pickup == ModeRules::Pickup::Orb && collider.Get<Orb>()) ||
               (pickup == ModeRules::Pickup::PowerPack && collider.Get<LevelObjPack>());
    });
}

// The comparison uses the collider's position, not its closest surface. Distance is tested first,
// so the filter runs only for colliders that could win. On a tie the later one replaces the
// earlier, and the result stays empty if nothing is accepted.
Ref<Entity> AbilityHandler::Nearest(int slot, LayerMask layers,
                                    const std::function<bool(const Collider&)>& accepts) const {
    Ref<Entity> nearest;
    float shortest = std::numeric_limits<float>::infinity();
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(Position(), GetAbilityDistance(slot), layers)) {
        const float distance = Distance(Position(), collider->Position());
        if (distance <= shortest && accepts(*collider)) {
            nearest = collider->GetEntity();
            shortest = distance;
        }
    }
    return nearest;
}
