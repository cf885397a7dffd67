#pragma once

#include <string>
#include <vector>

#include "backend/records/quest_types.h"
#include "foundation/values/object_array.h"
#include "foundation/widgets/game_button.h"

class Animator;
class Image;
class Label;
class Slider;
class Sprite;
struct QuestProgress;

/// Which step of the special quest the player is on.
class QuestSpecialEventProgress : public Component {
public:
    std::vector<Ref<Entity>> bars;
    OptionalRef<Label> text;
    FIELDS(bars, text)

    void Show(bool isVisible) { entity->SetActive(isVisible); }
    void SetText(const std::string& display);
    /// Lights the first `count` bars.
    void SetBars(int count);
};

namespace Quest {

class QuestCell;

struct StringSpritePair {
    std::string key;
    Ref<Sprite> value;
    FIELDS(key, value)
};

/// The pictures of the characters and modes that a quest can be bound to.
class QuestCellAssets : public ObjectArray<StringSpritePair> {
public:
    /// Missing for an unknown key.
    Ref<Sprite> GetSprite(std::string_view key) const;
};

/// A row's picture: what the quest is bound to.
struct QuestCellVisualGroup {
    Ref<QuestCellAssets> assets;
    Ref<Entity> generic;
    Ref<Image> GameMode;
    Ref<Image> character;
    FIELDS(assets, generic, GameMode, character)

    void Set(QuestCategory category, std::string_view key) const;
};

/// What a row pays: season points, or a chest.
struct QuestCellRewardDisplay {
    /// By chest tier.
    std::vector<Ref<Sprite>> ChestSprites;
    Ref<Entity> obj;
    Ref<Animator> chest;
    Ref<Image> chestImage;
    Ref<Label> text;
    FIELDS(ChestSprites, obj, chest, chestImage, text)
};

class QuestCellButton : public GameButton {
public:
    Ref<QuestCell> cell;
    FIELDS_WITH_BASE(GameButton, cell)

protected:
    void OnCreate() override;
};

class QuestCellClaimButton : public QuestCellButton {
public:
    void HandleClick() override;
};

class QuestCellRerollButton : public QuestCellButton {
public:
    void HandleClick() override;
};

/// One quest, on the quests page or a result screen. Content places it as the template
/// "menus/quests/cell", inside an object of its own that gives it its place.
class QuestCell : public Component {
public:
    Ref<Entity> content;
    QuestCellVisualGroup visualGroup;
    Ref<QuestSpecialEventProgress> questSpecialEventProgress;
    Ref<Slider> progressBar;
    Ref<Label> progressText;
    Ref<Label> objectiveText;
    Ref<QuestCellClaimButton> claimButton;
    Ref<QuestCellRerollButton> rerollButton;
    Ref<Animator> complete;
    QuestCellRewardDisplay reward;
    FIELDS(content, visualGroup, questSpecialEventProgress, progressBar, progressText,
           objectiveText, claimButton, rerollButton, complete, reward)

    void Fill(const QuestProgress& progress, std::string_view objective);
    /// The text gives whole points, so that a bar can be filled smoothly.
    void ShowProgress(float points, float pointsNeeded);
    void HideProgress();
    void ShowButtons(bool isCompleted, bool isCanReroll);
    /// Season points, in place of a chest.
    void ShowReward(int value);
    /// `trigger` is "Normal" or "Glow".
    void ShowChest(const std::string& trigger, int tier);
    /// Hides either kind of reward.
    void HideChest();
    void ShowSpecialEventProgress(bool isShow, const std::string& text = {}, int count = 0);
    void ShowComplete(bool isShow);
    void SetContentActive(bool isActive) { content->SetActive(isActive); }
    void SetParentActive(bool isActive) { entity->Parent()->SetActive(isActive); }

    void AddButtonListeners(Callback<> reroll, Callback<> collect);
    void Collect() const { collectAction(); }
    void Reroll() const { rerollAction(); }

private:
    void SetProgressActive(bool isActive);

    Callback<> collectAction;
    Callback<> rerollAction;
};

}  // namespace Quest
