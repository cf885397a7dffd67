#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class Label;
class MilestoneRewardIconValues;
class NotificationUI;
class PosableCharacter;
class SeasonPassHUD;
class Slider;
class SpriteArray;
class TeamResultCharacterHUD;
class UI_States;
struct MatchPlayer;
struct Reward;

// The parts of the landing page, which the page itself fills.
namespace Landing {

class SeasonPanel : public Component {
public:
    Ref<Entity> notification;
    Ref<SeasonPassHUD> seasonPassHUD;
    FIELDS(notification, seasonPassHUD)

    static inline Ref<SeasonPanel> Instance;

private:
    void OnCreate() override { Instance = this; }
};

/// The victory road in brief.
class MilestonePanel : public Component {
public:
    OptionalRef<Entity> tutorial;
    Ref<Entity> notification;
    Ref<Image> rewardImage;
    Ref<MilestoneRewardIconValues> milestoneRewardIcons;
    Ref<SpriteArray> rankIconSprites;
    Ref<Image> rankIcon;
    Ref<Button> toVictoryRoadButton;
    Ref<Button> showRankInfoButton;
    Ref<Label> pointText;
    Ref<Label> rankText;
    Ref<Slider> progress;
    FIELDS(tutorial, notification, rewardImage, milestoneRewardIcons, rankIconSprites, rankIcon,
           toVictoryRoadButton, showRankInfoButton, pointText, rankText, progress)

    void SetRank(int rank);
    /// Shows the points, and their way from the last reward reached to the next.
    void SetPoints(int points);
    /// Shows the first reward that has not been collected.
    void ShowNextReward();
};

class CharacterPanel : public Component {
public:
    Ref<Entity> tutorial;
    Ref<NotificationUI> notification;
    FIELDS(tutorial, notification)
};

class GameModePanel : public Component {
public:
    Ref<Entity> tutorial;
    FIELDS(tutorial)
};

/// The place of one other member of the party.
class PartyMemberPanel : public Component {
public:
    /// The states of every ready mark.
    static constexpr int kReady = 0;
    static constexpr int kNotReady = 1;

    Ref<TeamResultCharacterHUD> hud;
    Ref<PosableCharacter> posable;
    Ref<Button> inviteButton;
    Ref<Button> kickButton;
    Ref<Button> cancelButton;
    Ref<Entity> leaderIcon;
    Ref<Entity> readyElement;
    Ref<Entity> loading;
    Ref<Entity> shadow;
    Ref<Entity> render;
    Ref<UI_States> readyStates;
    FIELDS(hud, posable, inviteButton, kickButton, cancelButton, leaderIcon, readyElement, loading,
           shadow, render, readyStates)

    /// `member` is null for an empty place. `isHost` is about the local player.
    void Show(const MatchPlayer* member, bool isHost);
};

}  // namespace Landing
