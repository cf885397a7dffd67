/*
 * Links buttons to code by a string key: actionTable holds one action for a key, buttonTable the
 * live buttons that carry it.
 */
#include "foundation/widgets/game_button.h"

#include "engine/content/register.h"
#include "engine/core/log.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/null_safe.h"

REGISTER(GameButton, &GameButton::HandleClick, &GameButton::Hide, &GameButton::SetEntityActive)

void GameButton::AddAction(const std::string& key, Callback<int> action) {
    // The first action for a key wins; RemoveAction must come before a replacement.
    if (actionTable[key]) {
        Log::Warning(Format("The button key '{0}' has an action already", key));
        return;
    }
    actionTable[key] = std::move(action);
}

void GameButton::RemoveAction(const std::string& key) {
    actionTable.erase(key);
}

void GameButton::HideAll(const std::string& key) {
    // A copy, since hiding a button runs hooks that may create others.
    for (const Ref<GameButton>& button : std::vector(buttonTable[key])) {
        // An entry of the copy may have gone while earlier buttons were hidden.
        if (button) {
            button->Hide();
        }
    }
}

void GameButton::HandleClick() {
    SfxSOExtension::PlaySound_(sfxSO);
    // Using find adds no empty entry for a key without an action; such a click only makes its
    // sound.
    if (const auto action = actionTable.find(key()); action != actionTable.end()) {
        action->second(index);
    }
}

void GameButton::OnCreate() {
    buttonTable[key()].push_back(this);
    ButtonExtenstions::NullSafeOnClickAddListener(Get<Button>(), this, &GameButton::HandleClick);
}

void GameButton::OnDestroy() {
    // Looks under the present key, so the key must still be the one used in OnCreate.
    std::erase(buttonTable[key()], Ref<GameButton>(this));
}
