#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "foundation/data/character_entries.h"
#include "foundation/widgets/game_button.h"

class Button;
class CharacterExpHUD;
class Image;
class IncrementTable;
class Label;
class Slider;
struct Character;
struct UpgradeStatus;

/// One character's card in the roster or the power-ball picker.
class SelectCharacterButton : public Component {
public:
    /// Pointers for a player who has yet to try a second character, or to upgrade one.
    struct Tutorial {
        OptionalRef<Entity> newCharacter;
        OptionalRef<Entity> newUpgrade;
        FIELDS(newCharacter, newUpgrade)
    };

    Ref<Entity> highlight;
    Ref<Entity> lockedGroup;
    Ref<Entity> progressionGroup;
    Ref<Entity> questGuide;
    Ref<Image> portrait;
    Ref<Image> background;
    Ref<Label> rank;
    /// Its text is the format for where the character is found.
    Ref<Label> unlock;
    Ref<Label> trophies;
    Ref<Label> power;
    std::vector<Ref<Label>> characterNames;
    Ref<CharacterExpHUD> characterExpHUD;
    Ref<Slider> trophiesBar;
    Ref<Button> button;
    Tutorial tutorial;
    FIELDS(highlight, lockedGroup, progressionGroup, questGuide, portrait, background, rank, unlock,
           trophies, power, characterNames, characterExpHUD, trophiesBar, button, tutorial)

    // What the roster sorts by.
    std::string CharacterName;
    int trophiesValue = 0;
    int powerValue = 0;
    int rarityValue = 0;
    /// The share of the next level's power balls that is gathered.
    float gapToNextRankValue = 0;
    bool isObtained = false;

    /// Replaces the children of both parents with cards, and gives those in roster order.
    /// `lockedParent` is needed only with `isShowLocked`. `onClick` gets the character's key.
    static std::vector<Ref<SelectCharacterButton>> CreateArray(
        Ref<Entity> parent, Ref<Entity> lockedParent, Ref<SelectCharacterButton> template_,
        Ref<CharacterEntries> characters, const Callback<const std::string&>& onClick,
        Ref<IncrementTable> mmrToRankTable, Ref<IncrementTable> expToLevelTable,
        Ref<IncrementTable> costToLevelTable, bool highlightSelected, bool isShowLocked,
        bool isShowQuestGuide);

    void SetCharacterName(const std::string& name);
    void SetUnlockText(const std::string& text);
    void SetQuestGuideActive(bool isActive);

private:
    void ShowEntry(const CharacterEntries::Entry& entry, bool isOwned);
    void ShowRank(const Character& character, Ref<IncrementTable> mmrToRankTable);
    void ShowPower(const Character& character, const UpgradeStatus& status);
    void ShowHints(const Character& character, const UpgradeStatus& status);
};

namespace SelectCharacterButtonExtensions {
void ShowNewCharacterTut(Ref<SelectCharacterButton> button, bool isShown);
void ShowNewUpgradeTut(Ref<SelectCharacterButton> button, bool isShown);
}  // namespace SelectCharacterButtonExtensions

/// Steps the roster to its next order.
class SelectCharacterSortButton : public GameButton {
public:
    static constexpr const char* KEY = "Sort";

    std::string key() const override { return KEY; }
};
