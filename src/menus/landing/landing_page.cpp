/*
 * Runs the landing page from its arrival to its end. OnEnable binds the buttons and OnDisable
 * releases them; OnStart first undoes the settings of a match, then fills in the character, the
 * name and the panels, and finally starts PageLoop. The loop keeps the mode button, the weekend
 * sign and the next match's map up to date. Other code reaches the page through the static
 * Instance, which may be empty, and the static handover flags are cleared as the page goes away.
 */
#include "menus/landing/landing_page.h"

#include <algorithm>

#include "analytics/game/session_recorder.h"
#include "backend/midnight_timer.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_game_modes.h"
#include "backend/records/user_quest.h"
#include "backend/records/user_records.h"
#include "backend/records/user_skins.h"
#include "backend/split_tests/temp_ab_test_manager.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "backend/viewers/user_game_mode_progression_viewer.h"
#include "characters/mode_rules.h"
#include "engine/content/register.h"
#include "engine/core/strings.h"
#include "engine/ui/event_system.h"
#include "engine/ui/label.h"
#include "foundation/data/game_mode_data.h"
#include "foundation/game_globals.h"
#include "foundation/garbage_collection.h"
#include "foundation/helpers/character_art.h"
#include "foundation/progression/increment_table.h"
#include "foundation/scene_names.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/sound/sound_so.h"
#include "foundation/values/sprite_array.h"
#include "foundation/widgets/character_huds.h"
#include "foundation/widgets/graphic_widgets.h"
#include "foundation/widgets/message_boxes.h"
#include "foundation/widgets/pointer_widgets.h"
#include "foundation/widgets/posable_character.h"
#include "menus/landing/landing_panels.h"
#include "menus/landing/mission_reward_handler.h"
#include "menus/modes/game_mode_menu.h"
#include "menus/modes/select_game_mode_button.h"
#include "menus/popups/gold_candy_madness_popup.h"
#include "menus/popups/settings_page.h"
#include "menus/popups/shop_popup.h"
#include "menus/startup/login_screen.h"
#include "menus/widgets/journey_side_board.h"
#include "meta/modules/gold_candy_madness_module.h"
#include "meta/modules/welcome_challenge_module.h"
#include "meta/rewards/scatter_ui.h"
#include "realtime/match/multiplayer_ui_controller.h"

namespace Landing {

REGISTER(LandingPage)

namespace {

constexpr float kLoopSeconds = 0.666F;

/// An online search shows this page's cover while the page is in front.
[[maybe_unused]] const bool kCoversTheSearch =
    (MultiplayerUIController::findMatchingCover.Connect(LandingPage::MatchingHUD), true);

}  // namespace

// Connected once for the whole program, so it looks up Instance on each call and gives null while
// there is no landing page.
Ref<Entity> LandingPage::MatchingHUD() {
    return Instance ? Instance->matchingHUD : nullptr;
}

// Static, so that a caller needs no page at hand; without one it does nothing, and OnStart sets
// the name when the next page opens.
void LandingPage::RefreshNickname() {
    if (Instance) {
        Instance->displayNameText->SetText(BackendSystem::DisplayName());
    }
}

void LandingPage::OnCreate() {
    Instance = this;
    Journey::JourneySideBoard::SetKey(SceneNames::LANDING_PAGE);
    sceneFacade.onChangeIconScreenExit = {this, &LandingPage::RefreshUserIcon};
}

void LandingPage::OnEnable() {
    EnableParty();
    BindButtons();
}

void LandingPage::OnDisable() {
    DisableParty();
    // The list is emptied as it is taken, so the next OnEnable starts afresh and no button is
    // recorded twice.
    for (const Ref<Button>& button : std::exchange(boundButtons, {})) {
        button->OnClick.Remove(this);
    }
    // The drag handler is added outside Bind and so is not covered by the loop above.
    characterRenderButton->OnDragged.Remove(this);
    // Season points still in the air are in the cache, and the next bar must not hold them back.
    LandingHandover::s_seaonPointsEarned = 0;
    s_gameModeProgressionSeasonPoints = 0;
}

void LandingPage::OnDestroy() {
    // These flags are static and would carry over to the next visit. They are cleared here and not
    // in OnDisable, so that they last through a page that is only switched off and on; the
    // tutorial hints read IsFromResultPage each time they are enabled.
    SceneFacade::isAskingForName = false;
    LandingHandover::IsFromResultPage = false;
    LoginScreen::IsTryShowGoldCandyMadnessPopup = false;
    LandingHandover::IsForceShowGoldCandyMadnessPopup = false;
}

// Click handlers must be added through here, since OnDisable releases only the buttons that were
// recorded.
void LandingPage::Bind(Ref<Button> button, std::function<void()> action) {
    button->OnClick.Add(this, std::move(action));
    boundButtons.push_back(button);
}

void LandingPage::BindButtons() {
    Bind(selectGameModeButton->button, SceneFacade::GoToGameModeSelection);
    Bind(settingsButton, SettingsPage::Show);
    Bind(changeUserIconButton, [this] { sceneFacade.ShowChangeIconScreen(); });
    Bind(battlePassButton, SceneFacade::GoToBattlePass);
    Bind(shopButton, SceneFacade::GoToShop);
    Bind(socialButton, SceneFacade::GoToSocial);
    // The button is bound in either case and merely hidden when the player is limited to single
    // player.
    socialButton->GetEntity()->SetActive(!TempABTestManager::IsSinglePlayerOnly());
    for (const Ref<Button>& button : changeCharacterButtons) {
        Bind(button, SceneFacade::GoToCharacterSelection);
    }
    Bind(characterRenderButton, SceneFacade::GoToCharacterSelection);
    characterRenderButton->OnDragged.Add(this, [this](Vec2 delta) {
        // Only the sideways part of the drag counts: a delta of (10, 4) at a rate of 0.5 adds 5 to
        // the rotation.
        playerPosableCharacter->AddRotation(delta.x * dragSpinCharaRate);
    });
}

void LandingPage::OnStart() {
    GameModeProgressionRewardHandler::Check({this, &LandingPage::GrantMissionReward});
    StartParty();
    LeaveMatchBehind();
    WelcomeChallenge::WelcomeChallengeModule::Instance()->Unlock();
    StartRoutine(ShopPopup::ValidatingTrigger());

    ShowCharacter();
    RefreshUserIcon();
    RefreshNickname();
    PopulatePanels();
    cheatHUD.Initialize();
    Greet();
    if (BackendSystem::UserRecords().nameChange == 0) {
        SceneFacade::ShowNameChangeScreen();
    }

    MultiplayerUIController::Instance()->SetPlayMultiplayerButton(playButton);
    MultiplayerUIController::Instance()->SetPlayButton(sinplePlayerButton);
    invitationHandler.Start();
    // The first drawing may use the loading look, when the mode progression is dirty. PageLoop
    // passes false from the next frame on, which replaces it.
    RefreshModeButton(BackendSystem::UserGameModeProgressionViewer::IsDirty());
    StartRoutine(PageLoop());
    OfferGoldCandyMadness();
    StartRoutine(FlyInCoins());
}

/// Undoes what the way into a match has switched.
void LandingPage::LeaveMatchBehind() {
    GameGlobals::status = UserStatus::Menu;
    TutorialSession::IsTutorial = false;
    // Two fingers could press two ways out at once.
    EventSystem::Current()->isMultiTouch = false;
    music->PlaySound();
    SoundManager::Instance()->ChangeBgmPitch(1);
    SessionRecorder::SelfDestruct();
    MidnightTimer::Resume();
    GarbageCollection::Collect();
}

void LandingPage::ShowCharacter() {
    const std::string& selected = BackendSystem::UserCharacters().selected;
    playerPosableCharacter->Change(BackendSystem::UserSkins().GetSkin(selected));
    characterNameText->SetText(Strings::ToUpper(selected));
    // The guide appears only when the selected character is among the keys of the current quest.
    questGuide->SetActive(BackendSystem::userQuest().GetKeys().contains(selected));
}

void LandingPage::Greet() {
    const std::string& selected = BackendSystem::UserCharacters().selected;
    // An entry in voList takes the place of the character's usual voice. A listed character whose
    // entry has no sound is therefore silent and does not fall back to the usual one.
    const auto listed = std::ranges::find(voList, selected, &CharacterVO::key);
    const Ref<SfxSO> voice = listed != voList.end() ? listed->sfx : CharacterArt::Voice(selected);
    if (voice) {
        voice->PlaySound();
    }
}

void LandingPage::RefreshUserIcon() {
    // When no icon bears the stored name, the loop runs out and the image keeps its present
    // picture.
    for (const Ref<Sprite>& icon : userIcons->sprites) {
        if (icon->assetName == BackendSystem::DisplayPic()) {
            userIconImage->sprite = icon;
            return;
        }
    }
}

// Redraws the mode button for the current time and returns the number of the map it shows, which
// PageLoop hands to the next match.
int LandingPage::RefreshModeButton(bool isLoading) {
    using enum GameModeScreen::LoopType;
    return selectGameModeButton->Loop(gameMode, BackendSystem::DateAndTimeViewer::GetUtcNow(),
                                      gameModeDataArray, isLoading ? Loading : Progressing, false);
}

Routine LandingPage::PageLoop() {
    // Set before the first wait, so the weekend sign is right from the start; the rest of the loop
    // begins a frame later, after OnStart has run to its end.
    doubleCandyObj->SetActive(BackendSystem::DateAndTimeViewer::GetIsWeekend());
    co_await NextFrame();
    while (true) {
        const bool isWeekend = BackendSystem::DateAndTimeViewer::GetIsWeekend();
        doubleCandyObj->SetActive(isWeekend);
        // Catches a weekend that ends while the page is open, as well as an event mode still
        // selected from an earlier weekend. EndSpecialEvent has to leave an ordinary mode
        // selected, or the message would come back on every pass.
        if (!isWeekend && ModeRules::Selected().IsWeekendEvent()) {
            EndSpecialEvent();
        }
        // The next match is played on the map that the button shows.
        GameGlobals::mapID = RefreshModeButton(false);
        co_await Seconds(kLoopSeconds);
    }
}

void LandingPage::EndSpecialEvent() {
    AlertMessageBox::ShowScene("SPECIAL EVENT HAS ENDED!\nThank you for participating!");
    GameModeScreen::GameModeMenu::StoreSelection(GameModeKeys::ORB_RUSH);
    // Must follow the store above, because it reads the selection back from the record to set
    // gameMode and reload the button.
    UpdateGameModeAndKey();
}

void LandingPage::UpdateGameModeAndKey() {
    // A key of no mode, from a damaged record or another player's move, must not break the page.
    std::string& selected = BackendSystem::UserGameModes().selected;
    if (GameModeKeys::ModeOf(selected) == GameMode::NONE) {
        // The variable is a reference, so the correction goes into the record itself and other
        // readers of the selection see it too.
        selected = GameModeKeys::ORB_RUSH;
    }
    // Taken after the correction, so that the page and its button work with the same mode.
    gameMode = GameModeKeys::ModeOf(selected);
    GameModeScreen::SelectGameModeButtonExtension::LoadButton(
        selectGameModeButton, GameModeDataArrayExtension::Get(gameModeDataArray, selected), false);
    selectGameModeButton->SetLocked(GameModeScreen::LockedReason::NOT_LOCKED);
}

void LandingPage::OfferGoldCandyMadness() {
    const auto bonus = GoldCandyMadness::GoldCandyMadnessModule::Instance();
    // Available once the countdown has reached zero or gone below it; with one second left it is
    // not, and on day zero it never is.
    const bool isAvailable = bonus->IsNotDayZero() && bonus->CountDown() <= TimeSpan::zero();
    // The force flag opens the popup whatever the countdown says, while the one set around the
    // login also needs the bonus to be available. OnDestroy clears both, so the next page does not
    // offer it again by itself.
    if (LandingHandover::IsForceShowGoldCandyMadnessPopup ||
        (LoginScreen::IsTryShowGoldCandyMadnessPopup && isAvailable)) {
        GoldCandyMadness::GoldCandyMadnessPopup::Show();
    }
}

}  // namespace Landing
