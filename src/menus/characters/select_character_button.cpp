#include "menus/characters/select_character_button.h"

#include "backend/records/user_characters.h"
#include "backend/records/user_quest.h"
#include "backend/viewers/game_characters_viewer.h"
#include "engine/content/register.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/progression/increment_table.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/character_huds.h"
#include "menus/characters/upgrade_status.h"

REGISTER(SelectCharacterButton)
REGISTER(SelectCharacterSortButton)

namespace {

void DestroyChildren(Ref<Entity> parent) {
    if (!parent) {
        return;
    }
    for (const Ref<Entity>& child : parent->Children()) {
        child->Destroy();
    }
}

}  // namespace

std::vector<Ref<SelectCharacterButton>> SelectCharacterButton::CreateArray(
    Ref<Entity> parent, Ref<Entity> lockedParent, Ref<SelectCharacterButton> template_,
    Ref<CharacterEntries> characters, const Callback<const std::string&>& onClick,
    Ref<IncrementTable> mmrToRankTable, Ref<IncrementTable> expToLevelTable,
    Ref<IncrementTable> costToLevelTable, bool highlightSelected, bool isShowLocked,
    bool isShowQuestGuide) {
    DestroyChildren(parent);
    DestroyChildren(lockedParent);
    const UserCharacters& player = BackendSystem::UserCharacters();
    const std::set<std::string> questKeys = BackendSystem::userQuest().GetKeys();

    std::vector<Ref<SelectCharacterButton>> cards;
    for (const CharacterEntries::Entry& entry : characters->entries) {
        const std::string& key = entry.name;
        const Character* owned = player.TryGetCharacter(key);
        if (owned == nullptr && !isShowLocked) {
            continue;
        }
        const Character character = owned ? *owned : Character();
        const auto status = UpgradeStatus::Of(character, expToLevelTable, costToLevelTable);

        const Ref<SelectCharacterButton> card =
            Instantiate(template_, owned ? parent : lockedParent);
        card->ShowEntry(entry, owned != nullptr);
        card->ShowRank(character, mmrToRankTable);
        card->ShowPower(character, status);
        card->ShowHints(character, status);
        card->highlight->SetActive(highlightSelected &&
                                   StringExtensions::IsSameKey(key, player.selected));
        card->SetQuestGuideActive(isShowQuestGuide && questKeys.contains(key));
        card->button->OnClick.Add(card, [onClick, key] { onClick(key); });
        cards.push_back(card);
    }
    return cards;
}

void SelectCharacterButton::SetCharacterName(const std::string& name) {
    CharacterName = name;
    for (const Ref<Label>& label : characterNames) {
        label->SetText(name);
    }
}

void SelectCharacterButton::SetUnlockText(const std::string& text) {
    unlock->SetFormatted(text);
}

void SelectCharacterButton::SetQuestGuideActive(bool isActive) {
    questGuide->SetActive(isActive);
}

void SelectCharacterButton::ShowEntry(const CharacterEntries::Entry& entry, bool isOwned) {
    isObtained = isOwned;
    rarityValue = entry.rarity;
    progressionGroup->SetActive(isOwned);
    lockedGroup->SetActive(!isOwned);
    portrait->sprite = entry.portrait;
    background->sprite = entry.background;
    SetCharacterName(Strings::ToUpper(entry.name));
    SetUnlockText(BackendSystem::GameCharactersViewer::GetObtainMode(entry.name));
}

void SelectCharacterButton::ShowRank(const Character& character,
                                     Ref<IncrementTable> mmrToRankTable) {
    trophiesValue = character.mmr;
    trophies->SetText(std::to_string(character.mmr));
    rank->SetText(std::to_string(character.rank));
    trophiesBar->SetValue(
        IncrementTableExtenstions::GetRatio(mmrToRankTable, character.rank, character.mmr, 1));
}

void SelectCharacterButton::ShowPower(const Character& character, const UpgradeStatus& status) {
    powerValue = character.level;
    gapToNextRankValue = status.expRatio;
    power->SetText(std::to_string(character.level));
    characterExpHUD->Refresh(status.BarFill(),
                             status.isCanUpgrade() ? "UPGRADE" : status.expFraction,
                             status.isCanUpgrade());
}

void SelectCharacterButton::ShowHints(const Character& character, const UpgradeStatus& status) {
    using namespace SelectCharacterButtonExtensions;
    const UserCharacters& player = BackendSystem::UserCharacters();
    const bool isUntried = isObtained && character.totalPlayed() == 0 &&
                           character.key != UserCharacters::DEFAULT_CHARACTER_KEY;
    ShowNewCharacterTut(this, isUntried && !player.GetHasPlayedNonDefault());
    ShowNewUpgradeTut(this, status.isExpFull() && !player.GetHasUpgradedAnyCharacter());
}

namespace SelectCharacterButtonExtensions {

void ShowNewCharacterTut(Ref<SelectCharacterButton> button, bool isShown) {
    if (button && button->tutorial.newCharacter) {
        button->tutorial.newCharacter->SetActive(isShown);
    }
}

void ShowNewUpgradeTut(Ref<SelectCharacterButton> button, bool isShown) {
    if (button && button->tutorial.newUpgrade) {
        button->tutorial.newUpgrade->SetActive(isShown);
    }
}

}  // namespace SelectCharacterButtonExtensions
