#pragma once

#include <string>
#include <vector>

#include "backend/social/invitation_handler.h"
#include "engine/scene/component.h"
#include "foundation/widgets/scroll_aids.h"

class Bundle;
class Button;
class CanvasGroup;
class GameModeDataArray;
class Image;
class IncrementTable;
class Label;
class Slider;
class SpriteArray;
class Sprite;
struct Reward;

/// A rank's badge with its number.
class RankObject : public Component {
public:
    OptionalRef<SpriteArray> spriteArray;
    Ref<Image> image;
    Ref<Label> text;
    FIELDS(spriteArray, image, text)

    void Show(int rank);
    void Hide();
};

/// A rank that the road passes: its badge on the track, and the rating that reaches it.
class VictoryRoadProgressMark : public Component {
public:
    Ref<RankObject> rankObject;
    /// Its text is the format for the rating.
    Ref<Label> text;
    FIELDS(rankObject, text)

    /// `spacing` is where along the cell it stands, from 0 at the left edge to 1 at the right.
    void Show(int rank, int mmr, float spacing);
    void Hide();
};

struct ProgressMarkValue {
    int rank = 0;
    int mmr = 0;
    bool operator==(const ProgressMarkValue&) const = default;
};

struct KeyedSprite {
    std::string key;
    Ref<Sprite> sprite;
    FIELDS(key, sprite)
};

/// One reward of the road. There is a template for each type of reward.
class MilestoneCell : public Component {
public:
    std::string type;
    /// At the cell's own threshold, when that is a rank's.
    Ref<VictoryRoadProgressMark> mark;
    /// For the ranks between the previous reward and this one.
    std::vector<Ref<VictoryRoadProgressMark>> spaceMarks;
    Ref<Button> button;
    Ref<Entity> checkmark;
    OptionalRef<Label> valueText;
    /// Its text is the format for the points.
    Ref<Label> pointsText;
    OptionalRef<Image> image;
    Ref<Entity> lockedObject;
    /// Pictures by the reward's value, as the cell shows it.
    std::vector<KeyedSprite> keyedSprite;
    FIELDS(type, mark, spaceMarks, button, checkmark, valueText, pointsText, image, lockedObject,
           keyedSprite)

    bool IsReady() const { return isReady; }
    bool IsCollected() const { return isCollected; }
    void SetIsReady(bool ready);
    void SetIsCollected(bool collected);
    void SetOnClick(Callback<> action) { call = std::move(action); }
    void SetPoints(int points);
    void SetValue(const std::string& value);
    /// A rank of -1 hides the mark.
    void SetRankAndMmr(int rank, int mmr);
    void SetRankSpaces(const std::vector<ProgressMarkValue>& values);

private:
    void OnCreate() override;
    void RefreshElements();
    Routine ClickSoon();

    Callback<> call;
    bool isReady = false;
    bool isCollected = false;
};

/// The "Victory Road" scene: every milestone reward in a row along the player's points.
class VictoryRoad : public Component {
public:
    Ref<IncrementTable> mmrToRank;
    Ref<GameModeDataArray> gameModeDataArray;
    Ref<Entity> milestonesParent;
    /// Stretched over the row by the screen, a reward to a unit.
    Ref<Slider> progress;
    Ref<Button> backButton;
    Ref<Button> snapToButton;
    Ref<Label> milestonePointsText;
    Ref<CanvasGroup> canvasGroup;
    ScrollRectSnapper snapper;
    std::vector<Ref<MilestoneCell>> templates;
    FIELDS(mmrToRank, gameModeDataArray, milestonesParent, progress, backButton, snapToButton,
           milestonePointsText, canvasGroup, snapper, templates)

    /// What a cell shows for the reward: a game mode's name, or the value itself.
    std::string GetValue(const Reward& reward) const;
    /// The ranks whose thresholds lie strictly between the previous reward and this one.
    std::vector<ProgressMarkValue> GetRankSpaces(int id) const;
    /// The lowest id not yet collected, or 0.
    static int GetScrollTarget();

    void Claim(int id);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    Routine SnapWhenLaidOut();
    void SetClickable(bool isClickable);
    void SnapBack();
    void Leave();
    bool PopulateCells();
    Ref<MilestoneCell> TemplateOf(const std::string& type) const;
    void FillProgress();
    void Send(int id, const std::string& character);
    void OnCollected(int id, const Bundle& answer);

    int clicked = -1;
    int rewardID = -1;
    InvitationHandler invitationHandler;
    std::vector<Ref<MilestoneCell>> cells;
};
