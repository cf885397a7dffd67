#pragma once

#include <string>
#include <vector>

#include "backend/backend_requests.h"
#include "backend/records/game_mode.h"
#include "backend/social/invitation_handler.h"
#include "engine/scene/component.h"
#include "menus/landing/cheat_hud.h"
#include "menus/landing/scene_facade.h"
#include "meta/results/landing_handover.h"

class BgmSO;
class Button;
class CharacterProgressionHUD;
class DraggableButton;
class GameModeDataArray;
class Image;
class IncrementTable;
class Label;
class PosableCharacter;
class SfxSO;
class SpriteArray;
class UI_States;

namespace GameModeScreen {
class SelectGameModeButton;
}
namespace TumboFray::UI::Scatter {
class ScatterUI;
}

namespace Landing {

class CharacterPanel;
class GameModePanel;
class MilestonePanel;
class PartyMemberPanel;

struct CharacterVO {
    std::string key;
    OptionalRef<SfxSO> sfx;
    FIELDS(key, sfx)
};

/// The main menu, to which every other screen returns. Its progress panels are in
/// landing_progress.cpp and its party in landing_party.cpp.
class LandingPage : public Component {
public:
    using ScatterUI = TumboFray::UI::Scatter::ScatterUI;

    // What the screens after a match hand to the next landing page is in `LandingHandover`.

    static inline int s_gameModeProgressionSeasonPoints = 0;

    static inline Ref<LandingPage> Instance;

    /// The cover for an online search; missing on every other screen.
    static Ref<Entity> MatchingHUD();
    static void RefreshNickname();

    Ref<BgmSO> music;
    Ref<SfxSO> progressSound;
    Ref<SfxSO> notificationSound;
    std::vector<CharacterVO> voList;
    /// Each is named by the picture key that it stands for.
    Ref<SpriteArray> userIcons;
    Ref<IncrementTable> mmrToRankTable;
    Ref<IncrementTable> expToLevelTable;
    Ref<IncrementTable> costToLevelTable;
    Ref<GameModeDataArray> gameModeDataArray;

    Ref<Image> userIconImage;
    Ref<Label> displayNameText;
    Ref<Label> characterNameText;
    Ref<CharacterProgressionHUD> characterProgressionHUD;
    Ref<PosableCharacter> playerPosableCharacter;
    Ref<DraggableButton> characterRenderButton;
    /// Degrees for each pixel dragged.
    float dragSpinCharaRate = 1;
    Ref<Entity> questGuide;
    Ref<Entity> doubleCandyObj;
    Ref<Entity> matchingHUD;
    CheatHUD cheatHUD;

    Ref<Button> settingsButton;
    Ref<Button> changeUserIconButton;
    Ref<Button> socialButton;
    Ref<Button> shopButton;
    Ref<Button> battlePassButton;
    std::vector<Ref<Button>> changeCharacterButtons;
    Ref<GameModeScreen::SelectGameModeButton> selectGameModeButton;
    Ref<Button> playButton;
    Ref<Button> sinplePlayerButton;

    Ref<MilestonePanel> milestonePanel;
    Ref<GameModePanel> gameModePanel;
    Ref<CharacterPanel> characterPanel;
    OptionalRef<ScatterUI> scatterSeasonPoints;
    OptionalRef<ScatterUI> scatterMilestonePoints;
    Ref<ScatterUI> scatterGameModeProgressionReward;
    Ref<ScatterUI> scatterCoins;

    std::vector<Ref<PartyMemberPanel>> partyMemberPanels;
    Ref<Entity> partyLeaderIcon;
    Ref<Entity> readyElement;
    Ref<UI_States> readyElementStates;
    Ref<Button> readyButton;
    Ref<UI_States> readyButtonStates;
    Ref<Button> leavePartyButton;
    /// What stands where a member of the party does, and gives way while there is a party.
    std::vector<Ref<Entity>> partyHidden;

    FIELDS(music, progressSound, notificationSound, voList, userIcons, mmrToRankTable,
           expToLevelTable, costToLevelTable, gameModeDataArray, userIconImage, displayNameText,
           characterNameText, characterProgressionHUD, playerPosableCharacter,
           characterRenderButton, dragSpinCharaRate, questGuide, doubleCandyObj, matchingHUD,
           cheatHUD, settingsButton, changeUserIconButton, socialButton, shopButton,
           battlePassButton, changeCharacterButtons, selectGameModeButton, playButton,
           sinplePlayerButton, milestonePanel, gameModePanel, characterPanel, scatterSeasonPoints,
           scatterMilestonePoints, scatterGameModeProgressionReward, scatterCoins,
           partyMemberPanels, partyLeaderIcon, readyElement, readyElementStates, readyButton,
           readyButtonStates, leavePartyButton, partyHidden)

    /// Opens the list of friends to invite, in a new party if there is none.
    void CreateParty();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void BindButtons();
    /// Until the page is disabled.
    void Bind(Ref<Button> button, std::function<void()> action);
    void LeaveMatchBehind();
    void ShowCharacter();
    void Greet();
    void RefreshUserIcon();
    int RefreshModeButton(bool isLoading);
    Routine PageLoop();
    void EndSpecialEvent();
    void OfferGoldCandyMadness();

    // Progress
    void PopulatePanels();
    void PopulateCharacterProgression();
    void PopulateCharacterPanel();
    void PopulateGameModePanel();
    void PopulateMilestoneHUD();
    void PopulateSeasonPass();
    /// Both tell whether a reward waits.
    bool RefreshMilestone();
    bool RefreshSeasonPass();
    void OnMilestonePointArrived();
    void OnSeasonPointArrived(int& inFlight);
    void Announce(bool isWaiting, bool& isAnnounced);
    void GrantMissionReward();
    Routine FlyIn(Ref<ScatterUI> scatter, int count, Callback<> onArrival);
    Routine FlyInCoins();

    // The party
    void EnableParty();
    void DisableParty();
    void StartParty();
    void ShowPartyMember();
    Routine MatchWhenAllAreReady();
    void OnPartyCreated();
    void TerminateParty();
    void LeaveParty();
    void OnLeftParty();
    void KickPartyMember(int slot);
    void CancelInvite(int slot);
    void DropMember(int slot, void (*drop)(const std::string&, BackendAnswer, BackendFailure));
    void PostMove_ReadyPlayer();
    void PostMove_CharacterRefresh();
    void ResolveJoinParty();
    void ChangeGameModeToOrbRush();
    void UpdateGameModeAndKey();

    SceneFacade sceneFacade;
    InvitationHandler invitationHandler;
    std::vector<Ref<Button>> boundButtons;
    GameMode gameMode = GameMode::NONE;
    /// The player knows of a waiting reward, so points that fly in need not ring for it.
    bool isSeasonNotification = false;
    bool isMilestoneNotification = false;
    RoutineId partyReadyRoutine = 0;
};

}  // namespace Landing
