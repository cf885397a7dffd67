#include "menus/characters/select_character_scene.h"

#include <algorithm>

#include "backend/backend_system.h"
#include "engine/content/register.h"
#include "engine/core/enum_names.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/progression/increment_table.h"
#include "foundation/scene_names.h"
#include "menus/characters/character_info_menu.h"
#include "menus/characters/select_character_button.h"
#include "menus/widgets/developer_button.h"
#include "services/storage/stored_settings.h"

REGISTER(SelectCharacter::SelectCharacterScene)

namespace SelectCharacter {
namespace {

constexpr int kSortTypeCount = static_cast<int>(SortType::COUNT);

/// The card with the highest value is shown first.
float Prominence(const SelectCharacterButton& card, SortType type) {
    switch (type) {
        case SortType::By_Rarity_Descending:
            return static_cast<float>(-card.rarityValue);
        case SortType::By_Rarity:
            return static_cast<float>(card.rarityValue);
        case SortType::Most_Trophies:
            return static_cast<float>(card.trophiesValue);
        case SortType::Least_Trophies:
            return static_cast<float>(-card.trophiesValue);
        case SortType::Closest_to_Next_Rank:
            return card.gapToNextRankValue;
        default:
            return static_cast<float>(card.powerValue);
    }
}

}  // namespace

SortType SelectCharacterScene::GetSortType() {
    const int stored = StoredSettings::GetInt(SORT_TYPE);
    return stored >= 0 && stored < kSortTypeCount ? static_cast<SortType>(stored)
                                                  : SortType::Power_Level;
}

void SelectCharacterScene::SetSortType(SortType type) {
    StoredSettings::SetInt(SORT_TYPE, static_cast<int>(type));
}

void SelectCharacterScene::OnEnable() {
    BackendSystem::OnReceivedInvitation.Add(&invitationHandler, &InvitationHandler::ShowInvitation);
    GameButton::AddAction(SelectCharacterSortButton::KEY, {this, &SelectCharacterScene::Sort});
    if (cheatButton) {
        cheatButton->Init({});
    }
}

void SelectCharacterScene::OnDisable() {
    BackendSystem::OnReceivedInvitation.Remove(&invitationHandler);
    GameButton::RemoveAction(SelectCharacterSortButton::KEY);
}

void SelectCharacterScene::OnStart() {
    userCharacterButtons = SelectCharacterButton::CreateArray(
        obtained, lockedParent, template_, characters, {this, CharacterInfoMenu::Enter},
        mmrToRankTable, expToLevelTable, costToLevelTable, /*highlightSelected=*/true,
        /*isShowLocked=*/true, /*isShowQuestGuide=*/true);
    const std::size_t count = userCharacterButtons.size();
    std::erase_if(userCharacterButtons, [](const Ref<SelectCharacterButton>& card) {
        return !card->button->IsInteractable();
    });

    characterOwnedText->SetFormatted(userCharacterButtons.size(), count);
    lockedHeading->SetActive(userCharacterButtons.size() < count);
    RefreshSortText();
    backButton->OnClick.Add(this,
                            [] { SceneManagerHelper::TryLoadScene(SceneNames::LANDING_PAGE); });
    invitationHandler.Start();
}

void SelectCharacterScene::Sort(int /*index*/) {
    const auto type = static_cast<SortType>((static_cast<int>(GetSortType()) + 1) % kSortTypeCount);
    SetSortType(type);

    // Sorting a copy keeps equals in roster order, whichever order came before.
    std::vector<Ref<SelectCharacterButton>> cards = userCharacterButtons;
    std::ranges::stable_sort(cards, std::greater(), [type](const Ref<SelectCharacterButton>& card) {
        return Prominence(*card, type);
    });
    for (int i = 0; i < std::ssize(cards); ++i) {
        cards[i]->GetEntity()->SetSiblingIndex(i);
    }
    RefreshSortText();
}

void SelectCharacterScene::RefreshSortText() {
    std::string name(EnumName(GetSortType()));
    std::ranges::replace(name, '_', ' ');
    sortText->SetFormatted(name);
}

}  // namespace SelectCharacter
