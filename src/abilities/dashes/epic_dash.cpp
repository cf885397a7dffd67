/*
 * Carries an invincible caster to the nearest wall or the end of the range and strikes what it
 * sweeps over on the way. Execute sets the state of the cast and, offline, starts the tween;
 * OnFrame then passes the hits of each frame to Bowl, which uses the struck set to act once per
 * target. The cast ends on arrival, at a wall or by an interruption, and AbilityEnd takes back the
 * invincibility. Online, Execute stops after the request, and OnFrame does nothing.
 */
#include "abilities/dashes/epic_dash.h"

#include <algorithm>

#include "abilities/ability_settings.h"
#include "arena/level/destructable_object.h"
#include "arena/level/level_obj_base.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"

REGISTER(EpicDashSO)

namespace {

/// The radius of the look-ahead for walls.
constexpr float kSkinWidth = 1;

}  // namespace

void EpicDashSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<EpicDash>(this);
}

bool EpicDash::Execute(Vec3 aim, bool) {
    if (!IsReady()) {
        return false;
    }
    AbilityStart();
    direction = WithY(Normalized(aim));
    dashStartPoint = Position();
    // Emptied at the start of a cast, so targets of the previous one can be struck again.
    struck.clear();
    caster.SetInvincible(true);
    caster.Hold();

    const Vec3 end = Position() + direction * GetAbilityDistanceWithWallCollision(direction);
    if (IsOnline()) {
        RequestAction(direction, end);
        return true;
    }
    ShowDash(epicDashSO->dashVFX);
    caster.Turn(direction);
    // The time is fixed, so the speed follows from the distance: at 0.5 seconds, 10 free units are
    // crossed at 20 units a second and 2 at only 4.
    dashTweenID = caster.Travel(end, epicDashSO->dashDuration, epicDashSO->dashTweenType,
                                {this, &EpicDash::ReleaseCaster});
    return true;
}

void EpicDash::AbilityStartEffect(Vec3 aim) {
    caster.Movement().FreezeRotation = true;
    caster.TurnAtOnce(aim);
    ShowDash(caster.ForSide(epicDashSO->dashVFX, epicDashSO->enemyDashVFX));
}

void EpicDash::ShowDash(const Ref<ParticleSystem>& effect) {
    PlayCastAnimation();
    caster.Replay(dashVFX, effect, epicDashSO->offset);
    caster.Play(epicDashSO->dashSFX);
}

void EpicDash::OnFrame() {
    if (!IsCasting || IsOnline()) {
        return;
    }
    for (const RaycastHit& hit : caster.SweepAcross(epicDashSO->width, epicDashSO->hitLayer)) {
        Bowl(hit);
    }
    // Asked again because a strike in the loop may have ended the cast, which must not be released
    // twice.
    if (IsCasting && IsAtWall()) {
        Interupted();
    }
}

void EpicDash::Bowl(const RaycastHit& hit) {
    const Ref<DestructableObject> breakable = hit.entity->Get<DestructableObject>();
    const Ref<PlayerHandler> victim = hit.entity->Get<PlayerHandler>();
    if (breakable && struck.insert(breakable.Id()).second) {
        // No callback is passed, so a breakable that survives does not stop the charge as it stops
        // a Dash.
        breakable->DestroyObject(nullptr, 0);
    } else if (victim && caster.CanHit(*victim) && struck.insert(victim.Id()).second) {
        StrikeEnemy(victim);
    }
}

void EpicDash::StrikeEnemy(Ref<PlayerHandler> victim) {
    const EpicDashSO& so = *epicDashSO;
    if (so.onHit && (caster->IsClient() || victim->IsClient())) {
        so.onHit->Raise();
    }
    const AbilityHandler& theirs = *victim->AbilityHandler();
    KnockbackData push = caster.PushAlong(direction, so.knockbackSO->wallKnockback);
    // Concerns two casters of the same ability who meet. With an execute time of 10 for this
    // caster, a victim's 10 or 12 sets the flag and 9 does not; on a tie it is set whichever of
    // the two strikes.
    push.isRemovedOrb = theirs.CurrCastingAbilityType == so.abilityType &&
                        theirs.AbilityExecuteTime >= caster->AbilityHandler()->AbilityExecuteTime;

    const float distance = Length(WithY(victim->Position() - dashStartPoint));
    const float damage = DamageAtDistance(distance, so.minDamageMultiplier, so.maxDamageMultiplier);
    Strike(victim, damage, so.stunDuration, push);
}

bool EpicDash::IsAtWall() const {
    // Along the dash and not the model, which may still be turning away from a wall.
    const Hits hits =
        Physics::SphereCastAll(Position() + direction * kSkinWidth, kSkinWidth, direction,
                               Combat::kContactDistance, epicDashSO->wallLayer);
    // Breakables are left out because Bowl deals with them; counting them here would end the
    // charge at the first crate.
    return std::ranges::any_of(hits, [](const RaycastHit& hit) {
        return hit.entity->Get<LevelObjBase>() && !Combat::IsBreakable(*hit.entity);
    });
}

void EpicDash::Interupted() {
    Tween::Cancel(dashTweenID);
    ReleaseCaster();
}

void EpicDash::AbilityEnd() {
    Abilities::AbilityEnd();
    // Only AbilityStartEffect freezes the rotation, but it is freed on every path, as the
    // invincibility is.
    caster.Movement().FreezeRotation = false;
    caster.SetInvincible(false);
}

float EpicDash::GetAbilityDistanceWithWallCollision(Vec3 aim) const {
    return caster.FreeDistance(aim, kSkinWidth, Range(), epicDashSO->wallLayer);
}
