/*
 * Answers team questions from the server during online matches and from slot arithmetic otherwise.
 */
#include "foundation/game_room_settings.h"

#include "engine/content/register.h"
#include "foundation/online_match.h"
#include "foundation/values/scriptable_value.h"

REGISTER(GameRoomSettings)

int GameRoomSettings::GetTeamID(int roomCharacterID) {
    if (!OnlineMatch::IsPlayingMulti()) {
        return Instance()->GetTeamIdInOffline(roomCharacterID);
    }
    return OnlineMatch::ServerTeamOf(roomCharacterID);
}

int GameRoomSettings::GetTeamIdInOffline(int roomCharacterID) const {
    // With a team size of 3, slots 0 to 2 give team 1 and slot 3 gives 3 / 3 + 1 = 2. The size
    // check also prevents a division by zero.
    return roomCharacterID < 0 || teamSize < 1 ? 0 : roomCharacterID / teamSize + 1;
}

void GameRoomSettings::OnCreate() {
    if (BecomeInstanceOrDestroy(this) && playerCount) {
        playerCount->value = maxNumbersOfCharacters;
    }
}
