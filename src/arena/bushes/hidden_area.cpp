/*
 * Switches off the models of other characters inside the area and remembers them in `hiddenObjs`,
 * so that a player's character can bring the whole list back on entering and hide it again on
 * leaving. A character's `IsHidden` flag is set on entry and cleared on exit, apart from the
 * changes that `SetOthersHidden` makes to those listed.
 */
#include "arena/bushes/hidden_area.h"

#include "characters/game_data.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"

REGISTER(HiddenArea)

namespace {

/// Bots walk with the player's kind of movement too, steered by their brains, so the kind of the
/// movement cannot tell a player's character from theirs.
bool IsPlayerControlled(const BasicMovement& character) {
    return character.PlayerHandler() && character.PlayerHandler()->IsClient();
}

}  // namespace

void HiddenArea::OnTriggerEnter(Ref<Collider> other) {
    const Ref<BasicMovement> character = other->Get<BasicMovement>();
    if (!character || other->HasTag("Boss")) {
        return;
    }
    character->IsHidden = true;
    if (IsPlayerControlled(*character)) {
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
    if (IsPlayerControlled(*character)) {
        SetOthersHidden(true);
    } else {
        // It shows again outside wherever the player is, and leaves the list so that later player
        // entries and exits pass it over.
        character->Model()->SetActive(true);
        std::erase(hiddenObjs, character);
    }
}

void HiddenArea::SetOthersHidden(bool isHidden) {
    for (const Ref<BasicMovement>& character : hiddenObjs) {
        // A listed reference can be empty by now, so it is tested before use.
        if (character) {
            character->Model()->SetActive(!isHidden);
            character->IsHidden = isHidden;
        }
    }
}
