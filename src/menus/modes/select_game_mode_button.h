#pragma once

#include <string>
#include <vector>

#include "backend/records/game_mode.h"
#include "engine/core/clock.h"
#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

class Button;
class GameModeDataArray;
class GameModeProgressionPanel;
class Image;
class Label;
class Sprite;
struct GameModeData;
struct Map;

/// Covers a mode's button until the player has tapped it to see the new map.
class NewMap : public Component {
public:
    Ref<Image> image;
    FIELDS(image)

    Event<> OnClick;

private:
    void OnStart() override;
};

namespace GameModeScreen {

enum class LockedReason { NOT_LOCKED, TROPHY, WEEKDAYS, IN_PARTY };

/// How a refresh shows the missions: as before the last match, moving on from there, or at rest.
enum class LoopType { Loading, Progressing, Normal };

/// Marks the tag that promises a bonus for the first win on a map.
class FirstWinRewardObject : public Component {};

/// A mode's look on the button.
struct Modes {
    std::string key;
    Ref<Image> icon;
    Color color;
    FIELDS(key, icon, color)
};

/// Shows a mode with the map that it offers now, the time until the next, its badges and its lock.
class SelectGameModeButton : public Component {
public:
    Ref<Button> button;
    Ref<Label> trophyCountText;
    Ref<Entity> outline;
    OptionalRef<GameModeProgressionPanel> gameModeProgressionPanel;
    Ref<Entity> questGuide;
    Ref<NewMap> newMap;
    Ref<Entity> iconParent;
    OptionalRef<Entity> specialBanner;
    Ref<FirstWinRewardObject> firstWinObject;
    /// Takes hours, minutes and seconds.
    std::string newMapTextFormat;
    Ref<Image> timerBar;
    Ref<Label> newMapText;
    Ref<Image> midBar;
    Ref<Image> tilesetImage;
    Ref<Button> infoButton;
    Ref<Label> gameModeText;
    Ref<Label> mapText;
    std::vector<Modes> modes;
    Ref<Entity> trophyLockObj;
    Ref<Entity> weekendsLockObj;
    Ref<Entity> inPartyLockObj;
    /// Shown while it is locked, for whatever reason.
    std::vector<Ref<Entity>> unlockObjs;
    FIELDS(button, trophyCountText, outline, gameModeProgressionPanel, questGuide, newMap,
           iconParent, specialBanner, firstWinObject, newMapTextFormat, timerBar, newMapText,
           midBar, tilesetImage, infoButton, gameModeText, mapText, modes, trophyLockObj,
           weekendsLockObj, inPartyLockObj, unlockObjs)

    SelectGameModeButton();

    /// The index of the map shown.
    int MapId = 0;

    /// Works everything but the lock out afresh, and gives the index of the map to play.
    int Loop(GameMode gameMode, DateTime utcNow, Ref<GameModeDataArray> gameModeDataArray,
             LoopType loopType, bool isShowNewOverlay);

    bool IsLocked() const { return isLocked; }
    void SetLocked(LockedReason reason);
    /// `action` gets the index of the map shown. Without one there is no info button.
    void InitInfo(Callback<int> action);
    void SetSprite(Ref<Sprite> sprite);
    void SetIsNewMap(bool isNew);
    /// Remembers that the player has seen this map.
    void ProcessNewMap();

private:
    void OnCreate() override;

    void ShowMission(const GameModeData& data);
    void ShowRotation(const GameModeData& data);
    void ShowSpecialEvent(const GameModeData& data);
    void ShowMap(const GameModeData& data, int index);
    void ShowBadges(bool isOnOffer);
    void ShowCountdown(bool isShown);
    bool IsInQuest() const;
    int MapCycleNumber() const;

    GameMode mode = GameMode::NONE;
    DateTime UtcNow;
    bool IsShowNewOverlay = false;
    bool isLocked = false;
    Callback<int> onInfo;
};

/// Each does nothing for a missing button.
namespace SelectGameModeButtonExtension {

/// `showOutline` lets the button of the selected mode stand out.
void LoadButton(Ref<SelectGameModeButton> button, const GameModeData& data, bool showOutline);
void SetKey(Ref<SelectGameModeButton> button, std::string_view key);
void ButtonAddListener(Ref<SelectGameModeButton> button, Callback<> action);
void ShowDetails(Ref<SelectGameModeButton> button, bool isVisible);
/// Gives the mission shown, or -1 after hiding the panel.
int FillGameModeProgressionPanel(Ref<SelectGameModeButton> button, GameMode mode,
                                 LoopType loopType);
void SetNewMapCountdown(Ref<SelectGameModeButton> button, int hours, int minutes, int seconds);
/// Why the player cannot choose the mode. Payload's weekdays are left to its button.
LockedReason GetLockedReason(GameMode mode);

}  // namespace SelectGameModeButtonExtension

}  // namespace GameModeScreen
