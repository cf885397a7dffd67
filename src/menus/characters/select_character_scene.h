#pragma once

#include <vector>

#include "backend/social/invitation_handler.h"
#include "engine/scene/component.h"

class Button;
class CharacterEntries;
class DeveloperButton;
class IncrementTable;
class Label;
class SelectCharacterButton;

namespace SelectCharacter {

/// The names are shown to the player, and the values are kept in the stored settings.
enum class SortType {
    Power_Level,
    By_Rarity_Descending,
    By_Rarity,
    Most_Trophies,
    Least_Trophies,
    Closest_to_Next_Rank,
    COUNT,
};

/// The roster. It opens in the roster's own order, and only the sort button changes that.
class SelectCharacterScene : public Component {
public:
    static constexpr const char* SCENE_NAME = "Select Character";
    static constexpr const char* SORT_TYPE = "SORT_TYPE";

    Ref<CharacterEntries> characters;
    Ref<IncrementTable> mmrToRankTable;
    Ref<IncrementTable> expToLevelTable;
    Ref<IncrementTable> costToLevelTable;
    /// Its text is the format for how many are owned, and how many there are.
    Ref<Label> characterOwnedText;
    /// Its text is the format for the name of the order.
    Ref<Label> sortText;
    OptionalRef<DeveloperButton> cheatButton;
    Ref<Button> backButton;
    Ref<SelectCharacterButton> template_;
    Ref<Entity> obtained;
    /// Needs a canvas group that is not interactable: that is what locks its cards.
    Ref<Entity> lockedParent;
    /// Hidden once every character is owned.
    Ref<Entity> lockedHeading;
    FIELDS(characters, mmrToRankTable, expToLevelTable, costToLevelTable, characterOwnedText,
           sortText, cheatButton, backButton, template_, obtained, lockedParent, lockedHeading)

    static SortType GetSortType();
    static void SetSortType(SortType type);
    /// Steps to the next order.
    void Sort(int index);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void RefreshSortText();

    std::vector<Ref<SelectCharacterButton>> userCharacterButtons;
    InvitationHandler invitationHandler;
};

}  // namespace SelectCharacter
