/*
 * `Init` ignores the action it is given and destroys the entity.
 */
#include "devtools/cheats/cheat_button.h"

#include "engine/content/register.h"

REGISTER(CheatButton)

void CheatButton::Init(const Callback<>& /*action*/) {
    entity->Destroy();
}
