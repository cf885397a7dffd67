/*
 * Finds the PlayerHandler on first use and keeps it for later calls.
 */
#include "characters/character_part.h"

#include "characters/player_handler.h"

Ref<PlayerHandler> CharacterPart::PlayerHandler() const {
    if (!playerHandler) {
        playerHandler = Get<::PlayerHandler>();
    }
    return playerHandler;
}
