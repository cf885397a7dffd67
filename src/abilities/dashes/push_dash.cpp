/*
 * Runs a dash that always fills its set duration and spends one shove on the way. DashTween starts
 * the slide, whose arrival callback waits out the unused time before releasing the caster, while
 * CheckCharacterCollision strikes without ending the slide.
 */
#include "abilities/dashes/push_dash.h"

#include <algorithm>

#include "abilities/ability_settings.h"
#include "characters/player_handler.h"

REGISTER(PushDashSO)

void PushDashSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<PushDash>(this);
}

void PushDash::DashTween(Vec3 movePos, float targetDistance) {
    // If TravelTime gives 0.3 s of a 0.5 s dash, 0.2 s are left to wait; the max keeps the wait
    // from going below zero.
    const float rest = std::max(dashSO->dashDuration - TravelTime(targetDistance), 0.0F);
    const auto waitOut = [this, rest] {
        Tween::After(rest, {this, &PushDash::ReleaseCaster}).BoundTo(GetEntity());
    };
    ShowDash();
    SetOff(movePos, targetDistance, {this, waitOut});
}

void PushDash::PlayDashVFX() {
    constexpr Vec3 kInFront{0, 0, 0.5F};
    const bool isNew = !dashVFX;
    caster.Replay(dashVFX, caster.ForSide(dashSO->dashVFX, dashSO->enemyDashVFX), kInFront);
    if (isNew && dashVFX) {
        dashVFX->GetEntity()->Destroy(dashSO->dashDuration);
    }
}

void PushDash::CheckCharacterCollision(const Hits& characterHits) {
    for (const Ref<PlayerHandler>& other : Combat::CharactersIn(characterHits)) {
        // Allies are skipped before the flag is cleared, so brushing past one does not cost the
        // shove.
        if (!isPlayerCollideReady || caster.IsAlly(*other)) {
            continue;
        }
        // Even an enemy that cannot be hit uses up the one shove.
        isPlayerCollideReady = false;
        if (Combat::CanBeHit(*other)) {
            const WallKnockbackData& push = dashSO->Push();
            Strike(other, Damage(), push.stunDuration, caster.PushAway(*other, push));
        }
    }
}
