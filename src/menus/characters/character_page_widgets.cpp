/*
 * Fills the rating bars, the shortage popup and the roster arrows of the character page, and feeds
 * its developer cheat. The arrows and the cheat act through CharacterInfoMenu.
 */
#include "menus/characters/character_page_widgets.h"

#include <cmath>

#include "backend/controllers/user_characters_controller.h"
#include "engine/content/register.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/helpers/string_extensions.h"
#include "menus/characters/character_info_menu.h"

REGISTER(RatingProgressCell)
REGISTER(RatingProgressBar)
REGISTER(CharacterInfoNextButton)
REGISTER(CharacterInfoPrevButton)

namespace {

constexpr int kCheatExp = 100;

}  // namespace

void RatingProgressCell::SetFillAmount(float amount) {
    if (image) {
        image->fillAmount = amount;
    }
}

void RatingProgressBar::SetRatio(float ratio) {
    const auto cells = entity->GetAllInChildren<RatingProgressCell>();
    // Counts in half cells and rounds to the nearest. With 5 cells and a ratio of 0.67, floor(6.7
    // + 0.5) = 7 halves, so left starts at 3.5: three full cells, a half one and an empty one.
    const float halves = std::floor(2 * static_cast<float>(cells.size()) * ratio + 0.5F);
    float left = halves / 2;
    for (const Ref<RatingProgressCell>& cell : cells) {
        cell->SetFillAmount(Clamp01(left));
        left -= 1;
    }
}

void RatingProgressBars::SetValues(const CharacterEntries::Entry& entry) const {
    attack->SetRatio(entry.Attack());
    health->SetRatio(entry.Health());
    speed->SetRatio(entry.Speed());
}

// Keys must match an entry of situations; otherwise the popup opens with the text it had before.
void InsufficientPopup::Show(std::string_view situationKey) const {
    for (const Situation& situation : situations) {
        if (StringExtensions::IsSameKey(situation.key, situationKey)) {
            text->SetText(situation.display);
        }
    }
    popup->SetActive(true);
}

void CharacterInfoNextButton::OnStart() {
    // IsNext is virtual, so the previous button reuses this handler with the direction reversed.
    Get<Button>()->OnClick.Add(
        this, [this] { CharacterInfoMenu::Instance()->ChangeCharacter(IsNext()); });
}

void CharacterInfoCheat::Init(Ref<CharacterInfoMenu> page) {
    menu = page;
    if (button) {
        button->GetEntity()->Destroy();
    }
}

void CharacterInfoCheat::AddExp() const {
    BackendSystem::UserCharactersController::AdjustCharacterExp(CharacterInfoMenu::CharacterKey,
                                                                kCheatExp);
    // The page is redrawn from the changed experience.
    menu->Refresh();
}
