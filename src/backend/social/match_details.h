#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/bundle.h"

/// A member of the party.
struct MatchPlayer {
    std::string profile_displayName;
    std::string gamer_id;
    std::string characterKey;
    int mmr = 0;
    /// The character's level.
    int power = 0;
    bool isReady = false;
    /// False for somebody who is invited and has not joined yet, and for a creator's own entry.
    bool isInParty = false;
};

/// The party as the local player knows it.
struct MatchDetails {
    /// No party is active.
    bool isFinished = true;
    /// Kept after leaving, because the realtime server is told only then.
    std::string matchId;
    std::string creatorGamerId;
    std::string gameMode;
    /// In order of entry, the local player included.
    std::vector<MatchPlayer> matchPlayers;

    bool HasOtherPlayers() const { return !isFinished && matchPlayers.size() > 1; }
    /// Null for somebody who is not a member.
    MatchPlayer* Find(std::string_view playerId);

    /// Both warn when the player is not a member.
    void UpdatePlayer(const std::string& playerId, const std::string& characterKey, int mmr,
                      int power);
    void ReadyPlayer(bool isReady, const std::string& playerId);

    /// Rebuilds the record from a match just joined. Everybody starts out as not ready.
    void Fill(const Bundle& match);
    /// Takes in another player's move. A stranger's, or one of an unknown type, changes nothing.
    void ApplyMove(const Bundle& move, const std::string& playerId);
};

/// The "type" of each move that members post.
namespace MatchMoveType {
inline constexpr const char* kReadyPlayer = "ReadyPlayer";
inline constexpr const char* kCharacterRefresh = "CharacterRefresh";
inline constexpr const char* kChangeGameMode = "ChangeGameMode";
}  // namespace MatchMoveType

struct ChangeGameModeMatchMove {
    std::string gameMode;
};

struct MatchInvitation {
    /// The member of the message by which an invited player declines.
    static constexpr const char* kRejection = "Match Invitation Rejection";

    std::string match_id;
    std::string inviter_gamer_id;
    std::string inviter_profile_displayName;
};
