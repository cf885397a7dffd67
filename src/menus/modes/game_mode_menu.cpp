/*
 * Runs the screen for choosing a mode. On start it sets up a button for each playable mode, takes
 * a snapshot of the party for the scene objects, and then refreshes the buttons on a timer. A
 * click on a button stores the choice, passes it to the match if the player created it, and
 * returns to the landing page. The info button opens the map box instead.
 */
#include "menus/modes/game_mode_menu.h"

#include "backend/records/user_game_modes.h"
#include "backend/records/user_records.h"
#include "backend/social/match_controller.h"
#include "backend/social/match_viewer.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "engine/content/register.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/game_mode_data.h"
#include "foundation/helpers/array_extensions.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/scene_names.h"
#include "menus/modes/select_game_mode_button.h"

namespace GameModeScreen {

REGISTER(NonHostBlocker)
REGISTER(GameModeMenu)

namespace {

std::string RulesOf(const GameModeData& mode) {
    constexpr int kMostFigures = 4;
    std::vector<std::string> figures = mode.integerStrings();
    // Pads with empty strings or cuts to four, since the next line reads four figures whatever the
    // mode supplies. Two figures become those two and two empty strings.
    figures.resize(kMostFigures);
    return Format(mode.rules, figures[0], figures[1], figures[2], figures[3]);
}

}  // namespace

void NonHostBlocker::Init(Ref<GameModeMenu> menu) {
    // Active only while all three hold: in a party, not its host, and the match not finished. The
    // answer is worked out in this call and does not follow later changes to the party.
    entity->SetActive(menu->isClientInParty && !menu->isClientPartyHost && !menu->isFinished);
}

void MapInfo::Show(const GameModeData& mode, const Map& map) const {
    mapNameText->SetText(map.display);
    gameModeText->SetText(mode.display);
    rulesText->SetText(RulesOf(mode));
    mapImage->sprite = map.diagram;
    root->SetActive(true);
}

void GameModeMenu::OnEnable() {
    BackendSystem::OnReceivedInvitation.Add(&invitationHandler, &InvitationHandler::ShowInvitation);
    backButton->OnClick.Add(this, &GameModeMenu::ToPreviousScene);
    mapInfo.closeButton->OnClick.Add(this, [this] { mapInfo.Hide(); });
}

// Takes back what OnEnable added, so that enabling the screen again does not leave listeners
// registered twice.
void GameModeMenu::OnDisable() {
    BackendSystem::OnReceivedInvitation.Remove(&invitationHandler);
    backButton->OnClick.Remove(this);
    mapInfo.closeButton->OnClick.Remove(this);
}

void GameModeMenu::OnStart() {
    invitationHandler.Start();
    mapInfo.Hide();
    if (cheats.panel) {
        cheats.panel->SetActive(false);
    }
    // Comes before the first ButtonLoop, because the buttons' Loop reads the lock that LoadButton
    // sets.
    for (const GameMode mode : kPlayableModes) {
        LoadButton(mode);
    }

    using Party = BackendSystem::MatchViewer;
    isFinished = Party::matchDetails().isFinished;
    isClientInParty = !Party::GetPartyMembers(false).empty();
    isClientPartyHost = Party::GetIsClientMatchCreator();
    // The party fields must be filled by now, since the scene objects read them in Init. With the
    // default values NonHostBlocker would stay hidden for everyone.
    gameModeMenuObjects.Init(this);

    // Called once directly, so that the buttons are filled without waiting for the timer.
    ButtonLoop();
    StartTimer(1, 1, [this] { ButtonLoop(); });
}

void GameModeMenu::LoadButton(GameMode mode) {
    namespace Extension = SelectGameModeButtonExtension;
    const std::string key = GameModeKeys::KeyOf(mode);
    const Ref<SelectGameModeButton> button = ButtonOf(mode);
    Extension::LoadButton(button, GameModeDataArrayExtension::Get(gameModeDataArray, key), true);
    Extension::ButtonAddListener(button, {this, [this, key] { SelectMode(key); }});
    // The button passes the index of the map that it shows at the time of the click. The key is
    // captured by value because the callback outlives this method.
    button->InitInfo({this, [this, key](int mapIndex) { ShowInfo(key, mapIndex); }});
    button->SetLocked(Extension::GetLockedReason(mode));
}

void GameModeMenu::ButtonLoop() {
    const DateTime now = BackendSystem::DateAndTimeViewer::GetUtcNow();
    for (const GameMode mode : kPlayableModes) {
        ButtonOf(mode)->Loop(mode, now, gameModeDataArray, LoopType::Normal, true);
    }
}

Ref<SelectGameModeButton> GameModeMenu::ButtonOf(GameMode mode) const {
    switch (mode) {
        case GameMode::BATTLE_ROYALE:
            return battleRoyaleButton;
        case GameMode::PAY_LOAD:
            return payloadButton;
        case GameMode::RPS_MODE:
            return rpsButton;
        // Serves ORB_RUSH and any mode without a case of its own. A new playable mode needs a case
        // here, or it would share and overwrite this button.
        default:
            return orbRushButton;
    }
}

void GameModeMenu::StoreSelection(const std::string& key) {
    BackendSystem::UserGameModes().selected = key;
    BackendSystem::InvokeUserBatchWithParams("SelectGameMode", Bundle::Of({{"gameMode", key}}));
}

void GameModeMenu::SelectMode(const std::string& key) {
    // Has to be compared before StoreSelection overwrites `selected`; afterwards the keys would
    // match and the tutorial would never be marked. Picking the current mode again leaves the
    // tutorial open.
    if (!StringExtensions::IsSameKey(key, BackendSystem::UserGameModes().selected)) {
        UserRecordsExtensions::AddUniqueTutorialDone(BackendSystem::UserRecords(), TUTORIAL_KEY);
    }
    StoreSelection(key);
    // Asked afresh, as `isClientPartyHost` only tells how things stood when the screen opened.
    if (BackendSystem::MatchViewer::GetIsClientMatchCreator()) {
        BackendSystem::MatchController::PostMove_ChangeGameMode({key});
    }
    ToPreviousScene();
}

// Leaves the box as it is for a mode without maps, so the index is never wrapped over an empty
// list.
void GameModeMenu::ShowInfo(const std::string& modeKey, int mapIndex) {
    const GameModeData& mode = GameModeDataArrayExtension::Get(gameModeDataArray, modeKey);
    // The index wraps as it does for the match: a lone Payload map serves Sunday too.
    if (!mode.maps.empty()) {
        mapInfo.Show(mode, ArrayExtensions::GetLoop(mode.maps, mapIndex));
    }
}

void GameModeMenu::ToPreviousScene() {
    Scenes::Load(SceneNames::LANDING_PAGE);
}

}  // namespace GameModeScreen
