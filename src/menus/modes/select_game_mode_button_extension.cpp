/*
 * Fills a mode's button from outside the component: its name, colour, outline, trophies needed,
 * mission panel and countdown, and works out why a mode is locked. The functions keep no state of
 * their own; they read the player's modes, missions and party from the backend and write straight
 * to the button's widgets. The mission panel depends on the lock, so the button's lock has to be
 * settled before the panel is filled.
 */
#include <algorithm>

#include "backend/records/user_game_modes.h"
#include "backend/social/match_viewer.h"
#include "backend/tables/rewards.h"
#include "backend/viewers/user_game_mode_progression_viewer.h"
#include "engine/core/strings.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/game_mode_data.h"
#include "foundation/helpers/string_extensions.h"
#include "menus/modes/mission_panel.h"
#include "menus/modes/select_game_mode_button.h"

namespace GameModeScreen::SelectGameModeButtonExtension {

namespace {

/// The victory road's points at which the mode is unlocked; 0 for a mode that is not on it.
int PointsToUnlock(const std::string& modeKey) {
    // The first reward whose value equals the key exactly decides the points, so a key in another
    // spelling counts as not on the road.
    const std::vector<Reward>& road = BackendSystem::Milestones().rewards;
    const auto reward = std::ranges::find(road, modeKey, &Reward::value);
    return reward == road.end() ? 0 : RewardExtensions::GetPointsNeededScaled(*reward);
}

int MissionToShow(GameMode mode, LoopType loopType) {
    using Missions = BackendSystem::UserGameModeProgressionViewer;
    const auto count = std::ssize(Missions::GetObjectives(mode));
    if (count == 0) {
        return -1;
    }
    int index = Missions::GetIndex(mode);
    // Loading steps back one mission, so that Progressing can then move on from it. With 3
    // missions and a stored index of 2, Loading gives 1 and the other types give 2.
    if (loopType == LoopType::Loading && index > 0) {
        --index;
    }
    // An index equal to the count has no mission of its own. With 3 missions and index 3, Loading
    // still gives 2, while the other types give -1.
    return index < count ? index : -1;
}

bool Owns(GameMode mode) {
    return std::ranges::any_of(BackendSystem::UserGameModes().modes, [mode](const auto& owned) {
        return StringExtensions::IsSameKeyWhiteSpace(owned, GameModeKeys::KeyOf(mode));
    });
}

}  // namespace

void LoadButton(Ref<SelectGameModeButton> button, const GameModeData& data, bool showOutline) {
    if (!button) {
        return;
    }
    const std::string& selected = BackendSystem::UserGameModes().selected;
    SetKey(button, data.key);
    button->gameModeText->SetText(Strings::ToUpper(data.display));
    button->outline->SetActive(showOutline && StringExtensions::IsSameKey(data.key, selected));
    button->trophyCountText->SetText(std::to_string(PointsToUnlock(data.key)));
}

void SetKey(Ref<SelectGameModeButton> button, std::string_view key) {
    if (!button) {
        return;
    }
    // A key without a match hides the icons of the listed looks but leaves the bar in its former
    // colour.
    for (const Modes& look : button->modes) {
        const bool isMatch = StringExtensions::IsSameKey(look.key, key);
        look.icon->GetEntity()->SetActive(isMatch);
        if (isMatch) {
            button->midBar->color = look.color;
        }
    }
}

void ButtonAddListener(Ref<SelectGameModeButton> button, Callback<> action) {
    if (button) {
        button->button->OnClick.Add(std::move(action));
    }
}

void ShowDetails(Ref<SelectGameModeButton> button, bool isVisible) {
    if (button && button->gameModeProgressionPanel) {
        button->gameModeProgressionPanel->detailGroup->SetActive(isVisible);
    }
}

int FillGameModeProgressionPanel(Ref<SelectGameModeButton> button, GameMode mode,
                                 LoopType loopType) {
    if (!button || !button->gameModeProgressionPanel) {
        return -1;
    }
    GameModeProgressionPanel& panel = *button->gameModeProgressionPanel;
    // A locked mode is treated like one without missions: -1 hides the panel.
    const int index = button->IsLocked() ? -1 : MissionToShow(mode, loopType);
    panel.GetEntity()->SetActive(index >= 0);
    if (index >= 0) {
        panel.Fill(mode, index, loopType == LoopType::Progressing);
    }
    return index;
}

void SetNewMapCountdown(Ref<SelectGameModeButton> button, int hours, int minutes, int seconds) {
    if (button) {
        button->newMapText->SetText(Format(button->newMapTextFormat, hours, minutes, seconds));
    }
}

LockedReason GetLockedReason(GameMode mode) {
    if (mode != GameMode::BATTLE_ROYALE && mode != GameMode::RPS_MODE) {
        return LockedReason::NOT_LOCKED;
    }
    // The party is checked before ownership, so a mode that the player owns is still locked while
    // they are in one.
    if (!BackendSystem::MatchViewer::GetPartyMembers(false).empty()) {
        return LockedReason::IN_PARTY;
    }
    return Owns(mode) ? LockedReason::NOT_LOCKED : LockedReason::TROPHY;
}

}  // namespace GameModeScreen::SelectGameModeButtonExtension
