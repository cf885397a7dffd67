#include "arena/bushes/hidden_area.h"

#include "arena/match/game_data.h"
#include "characters/movement/player_movement.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"

REGISTER(HiddenArea)

void HiddenArea::OnTriggerEnter(Ref<Collider> other) {
    const Ref<BasicMovement> character = other->Get<BasicMovement>();
    if (!character || other->HasTag("Boss")) {
        return;
    }
    character->IsHidden = true;
    if (character.As<PlayerMovement>()) {
        SetOthersHidden(false);
    } else if (GameData::Instance && GameData::Instance->IsPlayerBBB) {
        character->Model()->SetActive(false);
        hiddenObjs.push_back(character);
    }
}

void HiddenArea::OnTriggerExit(Ref<Collider> other) {
    const Ref<BasicMovement> character = other->Get<BasicMovement>();
    if (!character) {
        return;
    }
    character->IsHidden = false;
    if (character.As<PlayerMovement>()) {
        SetOthersHidden(true);
    } else {
        character->Model()->SetActive(true);
        std::erase(hiddenObjs, character);
    }
}

void HiddenArea::SetOthersHidden(bool isHidden) {
    for (const Ref<BasicMovement>& character : hiddenObjs) {
        if (character) {
            character->Model()->SetActive(!isHidden);
            character->IsHidden = isHidden;
        }
    }
}
