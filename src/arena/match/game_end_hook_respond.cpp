/*
 * Registers the asset type, which holds values and no logic.
 */
#include "arena/match/game_end_hook_respond.h"

#include "engine/content/register.h"

REGISTER(GameEndHookRespond)
