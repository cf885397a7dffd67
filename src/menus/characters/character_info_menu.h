#pragma once

#include <string>

#include "backend/social/invitation_handler.h"
#include "foundation/objects/scene_singleton.h"
#include "menus/characters/character_page_widgets.h"
#include "menus/characters/upgrade_status.h"

class Animator;
class CharacterExpHUD;
class CharacterProgressionHUD;
class CharacterSkinCollectionValues;
class CharacterStatsPageRequest;
class PosableCharacter;
class SfxSO;

/// One character's page, where it is upgraded, dressed and selected. It shows characters that are
/// not owned as well.
class CharacterInfoMenu : public SceneSingleton<CharacterInfoMenu> {
public:
    static constexpr const char* SCENE_NAME = "Character Page";
    /// The character shown.
    static inline std::string CharacterKey = "Spider";

    Ref<CharacterStatsPageRequest> statsPageRequest;
    Ref<CharacterEntries> characters;
    Ref<CharacterSkinCollectionValues> skins;
    Ref<IncrementTable> mmrToRankTable;
    Ref<IncrementTable> costToLevelTable;
    Ref<IncrementTable> expToLevelTable;
    CharacterInfoCheat cheat;
    Ref<Button> backButton;
    Ref<Button> selectButton;
    /// The select button's face, hidden for the character that is selected already.
    Ref<Entity> selectGraphic;
    Ref<Button> infoButton;
    Ref<Button> skinButton;
    /// Its trigger "Show" celebrates an upgrade.
    Ref<Animator> upgradeAnimator;
    Ref<SfxSO> upgradeSound;
    Ref<PosableCharacter> posableCharacter;
    Ref<Label> nameText;
    Ref<Label> classText;
    Ref<Label> difficultyText;
    Ref<Label> descriptionText;
    Ref<Label> superText;
    /// Takes the place of the progress of a character that is not owned.
    Ref<Entity> lockedNotice;
    /// Its text is the format for where the character is found.
    Ref<Label> unlockText;
    Ref<Entity> upgradeTutorial;
    Ref<CharacterProgressionHUD> progressionHUD;
    Ref<CharacterExpHUD> expHUD;
    CharacterUpgradeHUD upgradeHUD;
    RatingProgressBars ratingBars;
    InsufficientPopup insufficientPopup;
    FIELDS(statsPageRequest, characters, skins, mmrToRankTable, costToLevelTable, expToLevelTable,
           cheat, backButton, selectButton, selectGraphic, infoButton, skinButton, upgradeAnimator,
           upgradeSound, posableCharacter, nameText, classText, difficultyText, descriptionText,
           superText, lockedNotice, unlockText, upgradeTutorial, progressionHUD, expHUD, upgradeHUD,
           ratingBars, insufficientPopup)

    /// Opens the page in place of the present screen, which may be this page itself.
    static void Enter(const std::string& character);
    /// Shows the skin that the character wears, if the page is open.
    static void RefreshModel();

    void Refresh();
    /// Makes this the character to play, and returns to the landing page.
    void SelectCharacter();
    /// Asks to confirm the upgrade, or tells what it is short of.
    void TryUpgradeCharacter();
    void ShowStatsPage(bool isUpgrading);
    void UpgradeCharacter();
    /// Steps round the whole roster.
    void ChangeCharacter(bool isNext);

private:
    void OnCreate() override { BecomeInstanceOrDestroy(this); }
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    /// Null when the character is not owned.
    static const Character* currChara();
    void ShowOwnership();
    void ShowEntry(const CharacterEntries::Entry& entry);
    void ShowRank();
    void ShowPower(const Character& character);
    void ShowNoPower();
    void SetUpSkinButton();
    void CelebrateUpgrade();

    UpgradeStatus status;
    bool isSelecting = false;
    InvitationHandler invitationHandler;
};
