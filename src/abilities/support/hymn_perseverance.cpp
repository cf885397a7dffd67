/*
 * Casts a healing beam. Offline, Execute starts a routine that draws the beam, sweeps a sphere
 * along it once, and sorts those it touched into allies to heal and enemies to strike and push.
 * Online, Execute only sends the request, and AbilityStartEffect draws the beam in the colour of
 * its side.
 */
#include "abilities/support/hymn_perseverance.h"

#include <algorithm>

#include "abilities/ability_settings.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/player_handler_extension.h"
#include "characters/stun_handler.h"
#include "foundation/effects/effect_manager.h"

REGISTER(HymnPerseveranceSO)

namespace {

constexpr float kBeamTemplateSize = 3;

}  // namespace

void HymnPerseveranceSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<HymnPerseverance>(this);
}

bool HymnPerseverance::Execute(Vec3 aim, bool) {
    if (!IsReady()) {
        return false;
    }
    AbilityStart();
    caster.Hold();
    // Stays set until AbilityEnd clears it, so every cast has to end there or the caster can no
    // longer turn freely.
    caster.Movement().FreezeRotation = true;
    caster.Turn(aim);
    PlayCastAnimation();
    if (IsOnline()) {
        RequestAction(aim, Vec3(0));
    } else {
        // Normalized, so that multiplying it by the radius and the sweep length gives real
        // distances.
        StartRoutine(HealingRay(Normalized(WithY(aim))));
    }
    return true;
}

void HymnPerseverance::AbilityEnd() {
    Abilities::AbilityEnd();
    caster.Movement().FreezeRotation = false;
}

float HymnPerseverance::SweepLength() const {
    // A range of 10 with a radius of 2 sweeps 6, and the two round ends add 2 each to make 10
    // again. When the range is below twice the radius, the sweep is 0 and a single sphere remains.
    return std::max(Range() - 2 * hymnSO->healingRadius, 0.0F);
}

Routine HymnPerseverance::HealingRay(Vec3 direction) {
    ShowBeam(direction);
    const float radius = hymnSO->healingRadius;
    // The first sphere's centre lies one radius ahead, so its back edge just reaches the caster's
    // position.
    const Hits hits = Physics::SphereCastAll(Position() + direction * radius, radius, direction,
                                             SweepLength(), hymnSO->characterMask);
    Characters touched;
    for (const Ref<PlayerHandler>& other : Combat::CharactersIn(hits)) {
        // A character can turn up in several hits, and the list lets it be healed or struck only
        // once.
        if (std::ranges::count(touched, other) > 0 || other->BasicMovement()->IsRespawning) {
            continue;
        }
        touched.push_back(other);
        if (caster.IsAlly(*other)) {
            Heal(*other);
        } else if (Combat::CanBeHit(*other)) {
            WashAway(other, direction);
        }
    }
    co_await EndOfFrame();
    ReleaseCaster();
}

void HymnPerseverance::Heal(const PlayerHandler& ally) const {
    ally.StunHandler()->RegenHP(caster->GetHealingAmount(AttackType()),
                                PlayerHandlerExtension::GetIsLocalPlayer(caster.Character()));
    AttachEffect(ally, caster.ForSide(hymnSO->healVFX, hymnSO->enemyHealVFX),
                 hymnSO->healVFXDuration);
}

void HymnPerseverance::WashAway(Ref<PlayerHandler> enemy, Vec3 direction) {
    // Strike runs first, so an immune enemy still takes the damage and is only spared the push. A
    // true result from Strike also ends it here.
    if (Strike(enemy, Damage(), 0) || enemy->BasicMovement()->IsCCImmune) {
        return;
    }
    KnockbackData push = caster.PushAlong(direction, hymnSO->knockbackData->wallKnockback);
    // Pushes by what is left of the beam: an enemy 4 away in a range of 10 goes 6 further. One
    // whose centre is already past the end gets 0, not a pull back.
    push.pushbackDistance = std::max(Range() - Length(WithY(enemy->Position() - Position())), 0.0F);
    enemy->BasicMovement()->KnockBack(push, !hymnSO->wallKnockbackDisable, false, KillCredit(), 0);
}

void HymnPerseverance::AbilityStartEffect(Vec3 direction) {
    if (const Ref<ParticleSystem> beam = ShowBeam(direction)) {
        EffectManager::ChangeVFXColorIncludeChilds(
            beam, caster.ForSide(hymnSO->friendlyColor, hymnSO->hostileColor));
    }
}

Ref<ParticleSystem> HymnPerseverance::ShowBeam(Vec3 direction) const {
    const HymnPerseveranceSO& so = *hymnSO;
    const Ref<ParticleSystem> beam = EffectManager::SpawnVFXWithLifeSpan(
        caster.ForSide(so.healingVFX, so.enemyHealingVFX), Position(), LookRotation(direction),
        nullptr, so.healingVFXDuration);
    if (beam) {
        // A radius of 1.5 and a range of 12 give scales of 0.5 across and 4 along.
        beam->GetEntity()->SetLocalScale(
            {so.healingRadius / kBeamTemplateSize, 1, Range() / kBeamTemplateSize});
    }
    return beam;
}
