/*
 * Runs the page of the character named by the static CharacterKey, which outlives the scene and so
 * carries the choice into the next load. OnStart fills the page from the cached user records, and
 * Refresh derives the upgrade status that the buttons, the tutorial and the stats page request
 * then read. Upgrading goes through the stats page, the loading overlay and a backend batch;
 * selecting sends its batch directly. In both cases the cached records change only after the
 * backend has answered with success, and the page is redrawn or left after that.
 */
#include "menus/characters/character_info_menu.h"

#include <algorithm>

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/controllers/user_balance_controller.h"
#include "backend/loading/loading_overlay.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_skins.h"
#include "backend/social/match_controller.h"
#include "backend/viewers/game_characters_viewer.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "foundation/data/ability_values.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/progression/increment_table.h"
#include "foundation/scene_names.h"
#include "foundation/sound/sound_so.h"
#include "foundation/values/character_skins.h"
#include "foundation/widgets/character_huds.h"
#include "foundation/widgets/message_boxes.h"
#include "foundation/widgets/null_safe.h"
#include "foundation/widgets/posable_character.h"
#include "menus/characters/character_stats_page.h"
#include "menus/characters/select_character_scene.h"
#include "menus/characters/select_skin_menu.h"

REGISTER(CharacterInfoMenu)

namespace {

// Runs once the backend has accepted the choice, and brings the match controller and the cached
// selection in line with it.
void MirrorSelection(const std::string& key) {
    const Character& character = BackendSystem::GetCharacter(key);
    BackendSystem::MatchController::PostMove_CharacterRefresh(key, character.mmr, character.level);
    BackendSystem::UserCharacters().selected = key;
}

// Repeats in the cache what the backend has just done. The level is raised before the tracking
// call, so the event carries the new level, and the cost is given as a positive amount to the
// tracker but taken off the balance as a negative one.
void MirrorUpgrade(const std::string& key, int cost) {
    Character& character = BackendSystem::GetCharacter(key);
    character.level = character.Level() + 1;
    MyGameAnalyticsTracker& tracker = MyGameAnalyticsTrackerResource::tracker();
    tracker.TrackTumboEvent(
        CharacterUpgradedEvent{.character = key, .rank = character.rank, .level = character.level});
    tracker.Track_CURRENCY_SOFT_SPENT(cost, "coins", true, "upgrade_character_" + key);
    BackendSystem::UserBalanceController::AdjustCoins(-cost);
}

// The stats page switched its own input off when the upgrade was confirmed, so without
// RestoreInput it would stay open with its buttons dead.
void ReportRefusedUpgrade(const CloudError& /*error*/) {
    LoadingOverlay::Close();
    CharacterStatsPage::RestoreInput();
    AlertMessageBox::ShowScene("Failed upgrade character, please try again later");
}

/// The cache follows the backend even if the page is gone by the time of the answer.
void SendUpgrade(const std::string& key, int cost, const Callback<>& onUpgraded) {
    // The key and cost are captured by value because the answer comes after this function has
    // returned. The cache is updated before onUpgraded, whose Refresh reads the new level from it.
    const auto succeed = [=](const Bundle&) {
        MirrorUpgrade(key, cost);
        onUpgraded();
        LoadingOverlay::Close();
    };
    BackendSystem::InvokeUserBatchWithParams(
        "UpgradeCharacter",
        Bundle::Of({{"character", key}, {"scalar", UserProgression::Controller::GetScalar()}}),
        {Owner::App(), succeed}, {Owner::App(), ReportRefusedUpgrade});
}

}  // namespace

// The key is set before the load because OnStart of the new page reads it.
void CharacterInfoMenu::Enter(const std::string& character) {
    CharacterKey = character;
    SceneManagerHelper::TryLoadScene(SCENE_NAME);
}

void CharacterInfoMenu::RefreshModel() {
    if (instance) {
        instance->posableCharacter->Change(BackendSystem::UserSkins().GetSkin(CharacterKey));
    }
}

// Looked up afresh on each call, so callers see the record as it stands after an upgrade.
const Character* CharacterInfoMenu::currChara() {
    return BackendSystem::UserCharacters().TryGetCharacter(CharacterKey);
}

// Every handler added here is taken off again in OnDisable; a new button needs an entry in the
// list there too.
void CharacterInfoMenu::OnEnable() {
    BackendSystem::OnReceivedInvitation.Add(&invitationHandler, &InvitationHandler::ShowInvitation);
    upgradeHUD.upgradeButton->OnClick.Add(this, &CharacterInfoMenu::TryUpgradeCharacter);
    infoButton->OnClick.Add(this, [this] { ShowStatsPage(false); });
    selectButton->OnClick.Add(this, &CharacterInfoMenu::SelectCharacter);
    skinButton->OnClick.Add(this, [] { SelectSkinMenu::Show(CharacterKey); });
    insufficientPopup.closeButton->OnClick.Add(this, [this] { insufficientPopup.Hide(); });
    backButton->OnClick.Add(this, [] {
        SceneManagerHelper::TryLoadScene(::SelectCharacter::SelectCharacterScene::SCENE_NAME);
    });
}

void CharacterInfoMenu::OnDisable() {
    BackendSystem::OnReceivedInvitation.Remove(&invitationHandler);
    for (const Ref<Button>& button : {upgradeHUD.upgradeButton, infoButton, selectButton,
                                      skinButton, insufficientPopup.closeButton, backButton}) {
        if (button) {
            button->OnClick.Remove(this);
        }
    }
}

// Refresh holds the part that an upgrade or added experience changes, and is run again after them.
// The name, rating bars, rank and skin button are filled just here, once for each opening.
void CharacterInfoMenu::OnStart() {
    ShowOwnership();
    ShowEntry(characters->GetEntry(CharacterKey));
    ShowRank();
    SetUpSkinButton();
    insufficientPopup.Hide();
    cheat.Init(this);
    Refresh();
    invitationHandler.Start();
}

void CharacterInfoMenu::ShowOwnership() {
    const bool isOwned = currChara() != nullptr;
    progressionHUD->GetEntity()->SetActive(isOwned);
    expHUD->GetEntity()->SetActive(isOwned);
    selectButton->GetEntity()->SetActive(isOwned);
    upgradeHUD.upgradeButton->GetEntity()->SetActive(isOwned);
    lockedNotice->SetActive(!isOwned);
    unlockText->SetFormatted(BackendSystem::GameCharactersViewer::GetObtainMode(CharacterKey));

    // The character already selected keeps its button, but without its face and without response
    // to a press.
    const bool isSelectable = CharacterKey != BackendSystem::UserCharacters().selected;
    selectButton->interactable = isSelectable;
    selectGraphic->SetActive(isSelectable);
}

void CharacterInfoMenu::ShowEntry(const CharacterEntries::Entry& entry) {
    nameText->SetText(Strings::ToUpper(CharacterKey));
    classText->SetText(Strings::ToUpper(entry.gameClass));
    difficultyText->SetText(Strings::ToUpper(entry.targetDifficulty));
    descriptionText->SetText(entry.description);
    superText->SetText(Strings::ToUpper(entry.Super()->displayName));
    ratingBars.SetValues(entry);
}

void CharacterInfoMenu::ShowRank() {
    if (const Character* character = currChara()) {
        progressionHUD->SetRank(character->rank);
        progressionHUD->SetMmr(character->mmr);
        progressionHUD->SetFill(IncrementTableExtenstions::GetRatio(mmrToRankTable, character->rank,
                                                                    character->mmr, 1));
    }
}

// One owned skin is enough to open the skin menu. With an empty skin list any_of gives false, so
// the button is off.
void CharacterInfoMenu::SetUpSkinButton() {
    const bool ownsAny = std::ranges::any_of(skins->Get(CharacterKey).skins, [](const Skin& skin) {
        return BackendSystem::UserSkins().IsOwn(skin.key);
    });
    MenuButton::SetInteractable(ownsAny, skinButton, skinButton->GetEntity());
}

// ShowPower or ShowNoPower must come first: each replaces the status that the tutorial's condition
// reads. The tutorial shows until the player has upgraded some character, and only while this one
// can be upgraded.
void CharacterInfoMenu::Refresh() {
    if (const Character* character = currChara()) {
        ShowPower(*character);
    } else {
        ShowNoPower();
    }
    RefreshModel();
    upgradeTutorial->SetActive(status.isCanUpgrade() &&
                               !BackendSystem::UserCharacters().GetHasUpgradedAnyCharacter());
}

void CharacterInfoMenu::ShowPower(const Character& character) {
    status = UpgradeStatus::Of(character, expToLevelTable, costToLevelTable);
    progressionHUD->SetPower(character.level);
    expHUD->Refresh(status.BarFill(), status.expFraction, status.isCanUpgrade());
    upgradeHUD.currencyIcon->SetActive(!status.isMaxed);
    upgradeHUD.cost->SetText(status.isMaxed ? "MAXED" : std::to_string(status.upgradeCost));
    // Only the highest level disables the button. A player short of coins or balls can still press
    // it, which is how TryUpgradeCharacter gets to open the popup.
    upgradeHUD.upgradeButton->interactable = !status.isMaxed;
}

void CharacterInfoMenu::ShowNoPower() {
    // Drops the figures of any earlier status, since ShowStatsPage can still be opened for a
    // character that is not owned and copies the cost from here.
    status = {};
    TextLabelExtensions::NullSafeSetText(progressionHUD->power, "-");
    expHUD->Refresh(0, "", false);
    upgradeHUD.currencyIcon->SetActive(false);
    upgradeHUD.cost->SetText("");
    upgradeHUD.upgradeButton->interactable = false;
}

void CharacterInfoMenu::TryUpgradeCharacter() {
    if (status.isCanUpgrade()) {
        ShowStatsPage(true);
    } else {
        // Coins are named first: a player short of both coins and balls is told about coins, and
        // about balls only once the coins suffice.
        insufficientPopup.Show(status.isEnoughCoin ? "Power Balls" : "Coins");
    }
}

// The request is filled completely before Show, as the stats page reads it when it starts. The
// info button comes here with isUpgrading false, which hides the upgrade button and the gains.
void CharacterInfoMenu::ShowStatsPage(bool isUpgrading) {
    CharacterStatsPageRequest& request = *statsPageRequest;
    request.characterName = CharacterKey;
    request.characterLevel = currChara() ? currChara()->level : 0;
    request.cost = status.upgradeCost;
    request.isUpgrading = isUpgrading;
    request.isCanUpgrade = status.isCanUpgrade();
    request.upgradeCall = {this, &CharacterInfoMenu::UpgradeCharacter};
    CharacterStatsPage::Show();
}

void CharacterInfoMenu::UpgradeCharacter() {
    const Callback<> celebrate{this, &CharacterInfoMenu::CelebrateUpgrade};
    // Key and cost are copied at the press, because the batch is sent later, from the overlay's
    // callback, when CharacterKey or the status may have changed.
    LoadingOverlay::ShowScene({Owner::App(), [key = CharacterKey, cost = status.upgradeCost,
                                              celebrate] { SendUpgrade(key, cost, celebrate); }});
}

// Reached after the cache holds the new level, so Refresh draws the upgraded figures before the
// stats page is closed over them.
void CharacterInfoMenu::CelebrateUpgrade() {
    Refresh();
    upgradeSound->PlaySound();
    upgradeAnimator->SetTrigger("Show");
    CharacterStatsPage::Exit();
}

void CharacterInfoMenu::SelectCharacter() {
    // The first press finds false and leaves true, so further presses return at once. A failed
    // batch sets it back to allow another try; success leaves it set, as the page is then being
    // left.
    if (std::exchange(isSelecting, true)) {
        return;
    }
    // Nothing covers the page meanwhile, so the answer may find another character, or no page.
    const Callback<> leave{this,
                           [] { SceneManagerHelper::TryLoadScene(SceneNames::LANDING_PAGE); }};
    const auto succeed = [key = CharacterKey, leave](const Bundle&) {
        MirrorSelection(key);
        if (leave) {
            // The page that sent the request is gone but another one is open: it stays open, and
            // its select button is drawn again to match the new selection.
            leave();
        } else if (instance) {
            instance->ShowOwnership();
        }
    };
    const auto fail = [this](const CloudError&) {
        Log::Warning("Batch Failed");
        isSelecting = false;
    };
    // Success belongs to the app, so the cache is updated even if the page has closed. Failure
    // belongs to the page, as it touches a member of it.
    BackendSystem::InvokeUserBatchWithParams("SelectCharacter",
                                             Bundle::Of({{"character", CharacterKey}}),
                                             {Owner::App(), succeed}, {this, fail});
}

// Needs a roster with at least one entry. A key that matches no entry counts as the first one.
void CharacterInfoMenu::ChangeCharacter(bool isNext) {
    const std::vector<CharacterEntries::Entry>& entries = characters->entries;
    std::size_t index = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (StringExtensions::IsSameKeyWhiteSpace(entries[i].name, CharacterKey)) {
            index = i;
        }
    }
    // Stepping back is done by going forward by size - 1, which keeps the unsigned index from
    // falling below zero. With 5 entries, back from index 0 gives (0 + 4) % 5 = 4, the last.
    const std::size_t step = isNext ? 1 : entries.size() - 1;
    Enter(entries[(index + step) % entries.size()].name);
}
