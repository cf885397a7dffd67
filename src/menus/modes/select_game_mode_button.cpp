/*
 * Draws one mode's button and returns the index of the map it shows. Loop stores the mode, the
 * time and the overlay choice, then follows one of three paths: special event, map rotation or
 * mission. Each path picks a map first and then sets the countdown and the badges, which read the
 * stored fields and MapId. A click on the new map badge logs the current cycle and brings the
 * normal icon back.
 */
#include "menus/modes/select_game_mode_button.h"

#include "backend/backend_system.h"
#include "backend/records/user_quest.h"
#include "backend/records/user_records.h"
#include "backend/viewers/user_game_modes_viewer.h"
#include "engine/content/register.h"
#include "engine/ui/controls.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/data/game_mode_data.h"
#include "foundation/helpers/array_extensions.h"
#include "foundation/helpers/date_time_extension.h"
#include "foundation/string_formats.h"
#include "menus/modes/game_mode_schedule.h"
#include "menus/modes/mission_panel.h"
#include "meta/modules/map_cycle_module.h"

REGISTER(NewMap)

void NewMap::OnStart() {
    // Passes the click on as the component's own event, then hides the badge, which therefore goes
    // even when nobody listens.
    Get<Button>()->OnClick.Add(this, [this] {
        OnClick.Raise();
        entity->SetActive(false);
    });
}

namespace GameModeScreen {

REGISTER(FirstWinRewardObject)
REGISTER(SelectGameModeButton)

namespace {

constexpr Color kLockedTint{0.5F, 0.5F, 0.5F, 1};

std::string EventCountdown(DateTime now) {
    const bool isOn = DateTimeExtension::IsWeekends(now);
    const TimeSpan left =
        DateTimeExtension::GetNextWeekday(now, isOn ? std::chrono::Monday : std::chrono::Saturday) -
        now;
    // Whole days are split off first, so that the hours stay below 24: 50 hours 30 minutes give 2
    // days, 2 hours and 30 minutes. The target is Monday during the weekend and Saturday
    // otherwise.
    const auto days = std::chrono::floor<std::chrono::days>(left);
    const std::chrono::hh_mm_ss rest(left - days);
    using namespace StringFormats::SpecialEvents;
    return Format(isOn ? TO_END : TO_UNLOCK, days.count(), rest.hours().count(),
                  rest.minutes().count());
}

}  // namespace

SelectGameModeButton::SelectGameModeButton()
    : newMapTextFormat(StringFormats::MapRotation::TO_NEXT) {}

void SelectGameModeButton::OnCreate() {
    SetLocked(LockedReason::NOT_LOCKED);
    newMap->OnClick.Add(this, &SelectGameModeButton::ProcessNewMap);
    // Reads `onInfo` and MapId at the time of the click, so the action can be set later through
    // InitInfo and the index is that of the last Loop.
    infoButton->OnClick.Add(this, [this] { onInfo(MapId); });
}

int SelectGameModeButton::Loop(GameMode gameMode, DateTime utcNow,
                               Ref<GameModeDataArray> gameModeDataArray, LoopType loopType,
                               bool isShowNewOverlay) {
    mode = gameMode;
    UtcNow = utcNow;
    IsShowNewOverlay = isShowNewOverlay;
    const GameModeData& data =
        GameModeDataArrayExtension::Get(gameModeDataArray, GameModeKeys::KeyOf(mode));
    // Runs ahead of the event check, so the panel is filled for events too, although they ignore
    // the result. A negative result means that the rotation is shown instead of a mission.
    const int mission =
        SelectGameModeButtonExtension::FillGameModeProgressionPanel(this, mode, loopType);

    if (BackendSystem::UserGameModesViewer::IsEvent(GameModeKeys::KeyOf(mode))) {
        ShowSpecialEvent(data);
        // Leaves before the quest guide is set below, because ShowSpecialEvent ties the guide to
        // the weekend itself.
        return MapId;
    }
    questGuide->SetActive(IsInQuest());
    if (mission < 0) {
        ShowRotation(data);
    } else {
        ShowMission(data);
    }
    return MapId;
}

/// Missions teach a mode, so they are always played on its first map.
void SelectGameModeButton::ShowMission(const GameModeData& data) {
    ShowMap(data, 0);
    ShowCountdown(false);
    ShowBadges(false);
}

void SelectGameModeButton::ShowRotation(const GameModeData& data) {
    // Cycle 7 with 3 maps gives index 1. The lower bound of 1 keeps an empty list from causing a
    // division by zero.
    ShowMap(data, MapCycleNumber() % std::max(1, static_cast<int>(data.maps.size())));
    const std::chrono::hh_mm_ss left(GameModeSchedule::GetDeadLine(mode, UtcNow) - UtcNow);
    SelectGameModeButtonExtension::SetNewMapCountdown(this, static_cast<int>(left.hours().count()),
                                                      static_cast<int>(left.minutes().count()),
                                                      static_cast<int>(left.seconds().count()));
    // Must follow SetNewMapCountdown: for a locked button it blanks the text again.
    ShowCountdown(!isLocked);
    ShowBadges(!isLocked);
}

/// Payload is open on weekends only, with one map for Saturday and the next for Sunday.
void SelectGameModeButton::ShowSpecialEvent(const GameModeData& data) {
    const bool isWeekend = DateTimeExtension::IsWeekends(UtcNow);
    // An event's lock depends on the day alone and is set anew on each Loop, replacing the reason
    // given when the button was loaded.
    SetLocked(isWeekend ? LockedReason::NOT_LOCKED : LockedReason::WEEKDAYS);
    ShowMap(data, DateTimeExtension::IsSunday(UtcNow) ? 1 : 0);
    // Comes after ShowMap, which has just written the map's name. On weekdays only the picture
    // remains.
    if (!isWeekend) {
        mapText->SetText("");
    }
    newMapText->SetText(EventCountdown(UtcNow));
    // Shown even while the button is locked, since the text then counts down to the opening.
    ShowCountdown(true);
    ShowBadges(isWeekend);
    questGuide->SetActive(isWeekend && IsInQuest());
}

void SelectGameModeButton::ShowMap(const GameModeData& data, int index) {
    const Map map = ArrayExtensions::GetLoop(data.maps, index);
    // Keeps the index as passed, not wrapped. With a single map, Sunday's index 1 shows the first
    // map labelled "Map 2", and ShowInfo wraps the same number again.
    MapId = index;
    mapText->SetText(Format("Map {0} : {1}", index + 1, map.display));
    SetSprite(map.thumbnail);
}

void SelectGameModeButton::ShowCountdown(bool isShown) {
    timerBar->SetEnabled(isShown);
    if (!isShown) {
        newMapText->SetText("");
    }
}

// Needs ShowMap to have run, because the first win is looked up by MapId. The two badges exclude
// each other and the new map goes first; after its click, the first win badge waits for a later
// Loop.
void SelectGameModeButton::ShowBadges(bool isOnOffer) {
    const bool isNewMap = isOnOffer && IsShowNewOverlay &&
                          !MapCycle::MapCycleModule::Instance()->GetIsSeen(mode, MapCycleNumber());
    const bool isFirstWin =
        isOnOffer && BackendSystem::UserRecords().IsFirstWinAvailable(mode, MapId);
    SetIsNewMap(isNewMap);
    firstWinObject->GetEntity()->SetActive(isFirstWin && !isNewMap);
}

// Each reason switches on its own lock object and switches the others off, so at most one of the
// three shows. The objects in `unlockObjs` are active while the button is locked, whatever the
// reason.
void SelectGameModeButton::SetLocked(LockedReason reason) {
    isLocked = reason != LockedReason::NOT_LOCKED;
    button->interactable = !isLocked;
    for (const Ref<Entity>& object : unlockObjs) {
        object->SetActive(isLocked);
    }
    for (const Modes& look : modes) {
        look.icon->color = isLocked ? kLockedTint : kWhite;
    }
    trophyLockObj->SetActive(reason == LockedReason::TROPHY);
    weekendsLockObj->SetActive(reason == LockedReason::WEEKDAYS);
    inPartyLockObj->SetActive(reason == LockedReason::IN_PARTY);
}

void SelectGameModeButton::InitInfo(Callback<int> action) {
    onInfo = std::move(action);
    // An empty action hides the button, so that a click cannot reach an unset callback.
    infoButton->GetEntity()->SetActive(bool(onInfo));
}

void SelectGameModeButton::SetSprite(Ref<Sprite> sprite) {
    newMap->image->sprite = sprite;
    tilesetImage->sprite = sprite;
}

// The badge takes the place of the icon and, on buttons that have one, the special banner.
void SelectGameModeButton::SetIsNewMap(bool isNew) {
    newMap->GetEntity()->SetActive(isNew);
    iconParent->SetActive(!isNew);
    if (specialBanner) {
        specialBanner->SetActive(!isNew);
    }
}

void SelectGameModeButton::ProcessNewMap() {
    SetIsNewMap(false);
    // Uses the time stored by the last Loop, so the cycle logged is the one that the badge was
    // shown for, even if the map has changed since.
    MapCycle::MapCycleModule::Instance()->Log(mode, MapCycleNumber());
}

bool SelectGameModeButton::IsInQuest() const {
    return BackendSystem::userQuest().GetKeys().contains(GameModeKeys::KeyOf(mode));
}

int SelectGameModeButton::MapCycleNumber() const {
    return GameModeSchedule::GetMapCycleNumber(UtcNow, mode);
}

}  // namespace GameModeScreen
