#include "foundation/online_match.h"

bool OnlineMatch::IsPlayingMulti() {
    return current && current->IsOn();
}

bool OnlineMatch::IsHostOfTheGame() {
    // The ids outlive their match, and must not freeze the bots of the local ones after it.
    return !IsPlayingMulti() || current->IsLocalHost();
}

bool OnlineMatch::IsUnderWay() {
    return current && current->IsPlaying();
}

int OnlineMatch::LocalClientTeamID() {
    return current->LocalTeam();
}

int OnlineMatch::ServerTeamOf(int netId) {
    return current->TeamOf(netId);
}

void OnlineMatch::RegisterAsTheMatch() {
    current = this;
}
