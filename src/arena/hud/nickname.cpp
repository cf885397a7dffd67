/*
 * Keeps a character's name, side and own-player flag apart from the label that shows them, so that
 * the label can be destroyed and rebuilt from them. SetCategory creates the label; a name set
 * earlier is stored and written into it then.
 */
#include "arena/hud/nickname.h"

#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"

REGISTER(NickNameUI::NicknameHUD)
REGISTER(NickNameUI::NicknameTarget)

namespace NickNameUI {

void NicknameHUD::SetText(const std::string& display) {
    text->SetText(display);
}

void NicknameTarget::SetCategory(Category newCategory) {
    category = newCategory;
    if (hud) {
        hud->GetEntity()->Destroy();
    }
    // The player's own template wins over the side, which is still remembered in category.
    hud = Instantiate(isOwn ? templates.own : templates.Of(category), target);
    hud->SetText(nickname);
}

void NicknameTarget::SetNickname(const std::string& newNickname) {
    nickname = newNickname;
    if (hud) {
        hud->SetText(nickname);
    }
}

void NicknameTarget::ShowAsOwn() {
    // Rebuilds the label on the first call alone; if there is none yet, the flag takes effect at
    // the next SetCategory.
    if (!std::exchange(isOwn, true) && hud) {
        SetCategory(category);
    }
}

Ref<NicknameHUD> NicknameTarget::Templates::Of(Category side) const {
    switch (side) {
        case Category::BLUE:
            return blue;
        case Category::RED:
            return red;
        default:
            return yellow;
    }
}

}  // namespace NickNameUI
