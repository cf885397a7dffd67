/*
 * Fills a mode button with the texts, sprite and colour that it is given, and adds or clears its
 * click listeners. The functions are static and take the button as an argument, which lets them
 * accept an empty reference.
 */
#include "menus/modes/change_game_mode_button.h"

#include "engine/content/register.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/helpers/string_extensions.h"

REGISTER(ChangeGameModeButton)

void ChangeGameModeButton::Init(Ref<ChangeGameModeButton> target, std::string_view modeKey,
                                std::string_view modeDisplay, std::string_view mapDisplay,
                                Ref<Sprite> tileset) {
    if (!target) {
        return;
    }
    target->modeText->SetText(modeDisplay);
    target->mapText->SetText(mapDisplay);
    target->tilesetImage->sprite = tileset;
    // Sets every icon, not just the matching one, so that a refill for another mode hides the
    // previous icon. A key without an entry hides them all and leaves the bar in its last colour.
    for (const Modes& look : target->modes) {
        const bool isMatch = StringExtensions::IsSameKey(look.key, modeKey);
        look.icon->SetActive(isMatch);
        if (isMatch) {
            target->midBar->color = look.color;
        }
    }
}

void ChangeGameModeButton::AddListener(Ref<ChangeGameModeButton> target, Callback<> action) {
    if (target) {
        target->button->OnClick.Add(std::move(action));
    }
}

void ChangeGameModeButton::RemoveAllListener(Ref<ChangeGameModeButton> target) {
    if (target) {
        target->button->OnClick.Clear();
    }
}
