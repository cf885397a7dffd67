/*
 * Answers questions about the party by reading the shared `SocialState`, without changing it.
 */
#include "backend/social/match_viewer.h"

#include <algorithm>

#include "backend/social/social_state.h"

const std::shared_ptr<CloudMatch>& BackendSystem::MatchViewer::match() {
    return SocialState::Get().match;
}

const MatchDetails& BackendSystem::MatchViewer::matchDetails() {
    return SocialState::Get().matchDetails;
}

// Filters a copy, so the party's own list stays whole. If the local player, a joined friend and an
// invited one are listed, true gives the joined friend and false gives both friends.
std::vector<MatchPlayer> BackendSystem::MatchViewer::GetPartyMembers(bool checkIsInParty) {
    std::vector<MatchPlayer> members = matchDetails().matchPlayers;
    std::erase_if(members, [&](const MatchPlayer& member) {
        return member.gamer_id == GamerId() || (checkIsInParty && !member.isInParty);
    });
    return members;
}

bool BackendSystem::MatchViewer::GetIsClientMatchCreator() {
    return IsPlayerMatchCreator(GamerId());
}

// Membership is checked too, because `ForgetParty` clears the members but keeps the creator's id.
bool BackendSystem::MatchViewer::IsPlayerMatchCreator(std::string_view gamer_id) {
    return MatchDetails().Find(gamer_id) && gamer_id == matchDetails().creatorGamerId;
}

bool BackendSystem::MatchViewer::IsPlayerReady(std::string_view gamer_id) {
    const MatchPlayer* member = MatchDetails().Find(gamer_id);
    return member && member->isReady;
}

bool BackendSystem::MatchViewer::IsInParty(std::string_view gamer_id) {
    const MatchPlayer* member = MatchDetails().Find(gamer_id);
    return member && member->isInParty;
}

// Counts the local player and those who are invited but have not joined, whose flag starts as
// false.
bool BackendSystem::MatchViewer::IsAllPlayerReady() {
    return std::ranges::all_of(matchDetails().matchPlayers, &MatchPlayer::isReady);
}
