/*
 * Answers questions about a character that may be null: a missing one is never the local player's,
 * and its room slot reads as -1.
 */
#include "characters/player_handler_extension.h"

#include "characters/online_avatar.h"
#include "characters/player_handler.h"
#include "engine/core/log.h"
#include "foundation/online_match.h"

bool PlayerHandlerExtension::GetIsLocalPlayer(Ref<PlayerHandler> character) {
    if (!character) {
        return false;
    }
    if (const Ref<OnlineAvatar>& avatar = character->networkController) {
        // The avatar decides only when it has an answer and a multiplayer match is running.
        // Otherwise a character that is not a bot counts as local.
        if (const std::optional<bool> isLocal = avatar->IsLocalParticipant();
            isLocal && OnlineMatch::IsPlayingMulti()) {
            return *isLocal;
        }
    }
    return character->IsClient();
}

int PlayerHandlerExtension::GetRoomCharacterID(Ref<PlayerHandler> character) {
    if (!character) {
        Log::Warning("A missing character has no room slot");
        return -1;
    }
    return character->roomCharacterID;
}

void PlayerHandlerExtension::SetRoomCharacterID(Ref<PlayerHandler> character, int id) {
    if (!character) {
        Log::Warning("A missing character cannot be given a room slot");
        return;
    }
    character->roomCharacterID = id;
}
