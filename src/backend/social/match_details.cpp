/*
 * Keeps the local record of the party's members. `Fill` rebuilds it from a joined match, and
 * `ApplyMove` then keeps it current as moves arrive; both end in the same update methods, which
 * look members up by gamer id.
 */
#include "backend/social/match_details.h"

#include <algorithm>

#include "engine/core/log.h"

namespace {

MatchPlayer* FindOrWarn(MatchDetails& details, const std::string& playerId) {
    MatchPlayer* player = details.Find(playerId);
    if (!player) {
        Log::Warning(playerId + " is not in match!");
    }
    return player;
}

}  // namespace

// The pointer leads into `matchPlayers`, so it must not be kept across anything that adds or
// removes members.
MatchPlayer* MatchDetails::Find(std::string_view playerId) {
    const auto found = std::ranges::find(matchPlayers, playerId, &MatchPlayer::gamer_id);
    return found == matchPlayers.end() ? nullptr : &*found;
}

void MatchDetails::UpdatePlayer(const std::string& playerId, const std::string& characterKey,
                                int mmr, int power) {
    if (MatchPlayer* player = FindOrWarn(*this, playerId)) {
        player->characterKey = characterKey;
        player->mmr = mmr;
        player->power = power;
    }
}

void MatchDetails::ReadyPlayer(bool isReady, const std::string& playerId) {
    if (MatchPlayer* player = FindOrWarn(*this, playerId)) {
        player->isReady = isReady;
    }
}

void MatchDetails::Fill(const Bundle& match) {
    isFinished = false;
    creatorGamerId = match["creator"]["gamer_id"].AsString();
    matchId = match["_id"].AsString();
    matchPlayers.clear();
    for (const Bundle& player : match["players"].AsList()) {
        matchPlayers.push_back({.profile_displayName = player["profile"]["displayName"].AsString(),
                                .gamer_id = player["gamer_id"].AsString(),
                                .isInParty = true});
    }
    // The players' entries above carry no character, so it is recovered by replaying the match's
    // past refreshes. They are applied in list order and the last one wins: with mmr 100 and then
    // 120 for one player, 120 remains.
    for (const Bundle& entry : match["events"].AsList()) {
        const Bundle& event = entry["event"];
        if (event["move"]["type"] == MatchMoveType::kCharacterRefresh) {
            ApplyMove(event["move"], event["player_id"].AsString());
        }
    }
}

void MatchDetails::ApplyMove(const Bundle& move, const std::string& playerId) {
    // Checking first keeps a move by a stranger from reaching `FindOrWarn` and logging a warning.
    if (!Find(playerId)) {
        return;
    }
    if (move["type"] == MatchMoveType::kCharacterRefresh) {
        UpdatePlayer(playerId, move["characterKey"].AsString(), move["mmr"].AsInt(),
                     move["power"].AsInt());
    } else if (move["type"] == MatchMoveType::kReadyPlayer) {
        ReadyPlayer(move["isReady"].AsBool(), playerId);
    }
}
