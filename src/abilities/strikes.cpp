// How an ability deals damage, and what a knock-out earns its caster.

#include "abilities/abilities.h"
#include "analytics/game/session_recorder.h"
#include "arena/hud/kill_feed.h"
#include "arena/hud/nickname.h"
#include "arena/hud/overlays.h"
#include "characters/mode_rules.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "foundation/game_room_settings.h"
#include "foundation/objects/game_event.h"

namespace {

bool IsLocalPlayer(const PlayerHandler& character) {
    return character.StunHandler()->isLocalPlayer;
}

void CelebrateKill(const BasicMovement& killer) {
    SessionRecorder::AddHits();
    SessionRecorder::AddKill();
    if (killer.OnPlayerKills) {
        killer.OnPlayerKills->Raise();
    }
    KillOverlay::Appear();
}

}  // namespace

float Abilities::Damage() const {
    return caster->GetAbilityDamage(AttackType());
}

float Abilities::DamageAtDistance(float distance, float minMultiplier, float maxMultiplier) const {
    // Falls from 1 at no distance to 0 at Range(), and stays 0 beyond. With a range of 10, a
    // distance of 4 gives 0.6; a damage of 100 with multipliers of 0.5 and 1 then comes to 50 + 50
    // * 0.6 = 80.
    const float nearness = Clamp01(1 - distance / Range());
    return CalculateFinalDamage(Damage(), nearness, minMultiplier, maxMultiplier);
}

float Abilities::CalculateFinalDamage(float damage, float ratio, float minMultiplier,
                                      float maxMultiplier) {
    const float least = damage * minMultiplier;
    const float most = damage * maxMultiplier;
    // Rounds only once, at the end. The ratio is not clamped here, so the caller has to keep it
    // within 0 to 1.
    return Combat::Rounded(least + (most - least) * ratio);
}

bool Abilities::Strike(Ref<PlayerHandler> victim, float damage, float stunDuration) {
    const bool isKnockedOut = Combat::Damage(caster.Character(), *victim, damage, stunDuration);
    if (isKnockedOut) {
        PlayerKilled(victim);
    }
    return isKnockedOut;
}

// Credits a knock-out by one of two routes: damage that knocks out is credited by the inner Strike
// and no push follows; otherwise the push carries the credit, for a victim that it knocks out
// later.
bool Abilities::Strike(Ref<PlayerHandler> victim, float damage, float stunDuration,
                       const KnockbackData& push) {
    const bool isKnockedOut = Strike(victim, damage, stunDuration);
    if (!isKnockedOut) {
        Combat::Push(*victim, push, KillCredit());
    }
    return isKnockedOut;
}

// The callback leads back to this ability, so a push or a tower can report a knock-out after the
// cast is over and the caster still earns it.
KillCallback Abilities::KillCredit() {
    return {this, &Abilities::PlayerKilled};
}

void Abilities::PlayerKilled(Ref<PlayerHandler> victim) {
    if (!victim) {
        return;
    }
    const Ref<PlayerHandler> killer = caster.Character();
    OnKillEnemy.Raise();
    KillReport(killer, victim);
    // Both counts run even for a minor victim, which KillReport leaves out of the feed.
    SessionRecorder::AddKillCount(killer->roomCharacterID);
    SessionRecorder::AddDeathCount(victim->roomCharacterID);
    if (IsLocalPlayer(*killer)) {
        CelebrateKill(caster.Movement());
    }
    if (IsLocalPlayer(*victim)) {
        SessionRecorder::AddDeath();
    }
    ModeRules::Selected().CreditKnockOut(*killer);
}

void Abilities::KillReport(Ref<PlayerHandler> killer, Ref<PlayerHandler> victim) {
    if (victim->isMinorCharacter) {
        return;
    }
    const NickNameUI::NicknameTarget& winner = *killer->Get<NickNameUI::NicknameTarget>();
    const NickNameUI::NicknameTarget& loser = *victim->Get<NickNameUI::NicknameTarget>();
    // With everyone for themselves, only the local player's own loss is bad news, so a knock-out
    // between two others also shows as TEAMMATE. In teams, the winner's side decides.
    const bool isGoodNews = ModeRules::Selected().IsEveryoneForThemselves()
                                ? !IsLocalPlayer(*victim)
                                : winner.teamID == GameRoomSettings::clientTeamID();
    using Type = KillerReporterHUD::Type;
    KillerReporterHUD::Show(isGoodNews ? Type::TEAMMATE : Type::ENEMY, winner.GetNickname(),
                            winner.characterKey, loser.GetNickname(), loser.characterKey);
}
