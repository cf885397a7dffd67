#pragma once

#include "backend/backend_system.h"
#include "backend/social/match_details.h"

class CloudMatch;

/// Questions about the party.
class BackendSystem::MatchViewer {
public:
    /// Null outside a party.
    static const std::shared_ptr<CloudMatch>& match();
    static const ::MatchDetails& matchDetails();

    /// The members other than the local player: all of them, or only those who have joined.
    static std::vector<MatchPlayer> GetPartyMembers(bool checkIsInParty);
    static bool GetIsClientMatchCreator();
    /// These three are false for somebody who is not a member.
    static bool IsPlayerMatchCreator(std::string_view gamer_id);
    static bool IsPlayerReady(std::string_view gamer_id);
    static bool IsInParty(std::string_view gamer_id);
    /// True without any members, too.
    static bool IsAllPlayerReady();
};
