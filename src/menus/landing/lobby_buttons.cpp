/*
 * Registers the landing page's invitation close button and friends button as components.
 */
#include "menus/landing/lobby_buttons.h"

#include "engine/content/register.h"
#include "foundation/sound/sound_so.h"

REGISTER(InviteModalCloseButton)
REGISTER(SocialButton)
