/*
 * Passes one darkness value to every drawable found among the entity's children, under the
 * material property named by blacknessKey.
 */
#include "arena/spawning/character_blackness.h"

#include "engine/content/register.h"
#include "engine/render/drawable.h"

REGISTER(CharacterBlackness, &CharacterBlackness::SetBlack)
REGISTER(CharacterResource)

void CharacterBlackness::SetBlack(float value) {
    for (const Ref<Drawable>& renderer : entity->GetAllInChildren<Drawable>()) {
        renderer->SetFloat(blacknessKey, value);
    }
}
