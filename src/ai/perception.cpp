/*
 * Picks out the players that a bot may treat as enemies: ScanEnemies gathers those in range and
 * drops the ones that IsValidEnemy rejects, with AreAllies and Beats as its team tests.
 */
#include "ai/perception.h"

#include "characters/mode_rules.h"
#include "characters/movement/basic_movement.h"
#include "characters/orb_handler.h"
#include "characters/player_handler.h"
#include "characters/stun_handler.h"
#include "foundation/online_match.h"

namespace Perception {

bool AreAllies(const PlayerHandler& one, const PlayerHandler& other) {
    return other.OrbHandler()->IsSameTeam(one.OrbHandler()->TeamID());
}

bool Beats(const PlayerHandler& attacker, const PlayerHandler& victim) {
    // The victim's value is one less than the id of the team it matches: 2 stands for team 3.
    return victim.StunHandler()->specificTeamDamage + 1 == attacker.OrbHandler()->TeamID();
}

bool IsValidEnemy(const PlayerHandler& bot, const PlayerHandler& other, EnemyFilter filter) {
    if (&other == &bot || (filter.onlyBots && other.IsClient()) || AreAllies(bot, other)) {
        return false;
    }
    if (other.BasicMovement()->IsStunned || other.BasicMovement()->IsInvincible) {
        return false;
    }
    // Beats decides only if the filter asks for it and the mode has such a rule; otherwise whoever
    // got this far passes.
    return !filter.onlyBeatable || !ModeRules::Selected().IsHurtOnlyByItsHunter() ||
           Beats(bot, other);
}

std::vector<Ref<PlayerHandler>> ScanEnemies(const PlayerHandler& bot, float radius,
                                            LayerMask layers, EnemyFilter filter) {
    std::vector<Ref<PlayerHandler>> found = Scan<PlayerHandler>(bot, radius, layers);
    // Erasing keeps the order of the scan, so the first one left is still the nearest.
    std::erase_if(found, [&](const auto& other) { return !IsValidEnemy(bot, *other, filter); });
    return found;
}

bool IsOnlineMatchWaiting() {
    return OnlineMatch::IsPlayingMulti() && !OnlineMatch::IsUnderWay();
}

}  // namespace Perception
