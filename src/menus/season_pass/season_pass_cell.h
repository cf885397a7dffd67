#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Button;
class CharacterSkinCollectionValues;
class EmoteSetValues;
class Image;
class Label;

/// A reward's picture and amount. A cell holds one for each kind of reward and shows the one whose
/// key matches: "Chest T1" for a chest, else the reward's type.
class SeasonPassCellReward : public Component {
public:
    std::string key;
    Ref<Label> text;
    FIELDS(key, text)

    virtual std::string GetKey() const { return key; }
    virtual void SetText(const std::string& display);
};

/// Shows the emote itself.
class SeasonPassCellEmote : public SeasonPassCellReward {
public:
    Ref<EmoteSetValues> emoteSets;
    Ref<Entity> anchor;
    FIELDS_WITH_BASE(SeasonPassCellReward, emoteSets, anchor)

    std::string GetKey() const override { return "Emote"; }
    void SetText(const std::string& display) override;
};

/// Shows the skin's portrait.
class SeasonPassCellSkin : public SeasonPassCellReward {
public:
    Ref<CharacterSkinCollectionValues> characterSkinCollection;
    Ref<Image> image;
    FIELDS_WITH_BASE(SeasonPassCellReward, characterSkinCollection, image)

    std::string GetKey() const override { return "Skin"; }
    void SetText(const std::string& display) override;
};

/// One track of one tier: its reward, and whether it can be claimed or has been.
struct SeasonPassCellRewardGroup {
    Ref<Entity> claimableBackground;
    Ref<Button> claimButton;
    Ref<Entity> checkMark;
    Ref<Entity> lockedObj;
    std::vector<Ref<SeasonPassCellReward>> rewards;
    FIELDS(claimableBackground, claimButton, checkMark, lockedObj, rewards)

    void SetReward(const std::string& rewardKey);
    void SetText(const std::string& display) const;
    void SetCheckMarkActive(bool isActive);
    void SetAsClaimable(bool isClaimable);
    void SetButtonOnClick(Object* owner, Callback<> action) const;
    bool IsClaimable() const { return isClaimable; }

private:
    void RefreshLock() const;

    Ref<SeasonPassCellReward> reward;
    bool isClaimable = false;
    bool isClaimed = false;
};

/// One tier of the season: the free reward above, the premium one below.
class SeasonPassCell : public Component {
public:
    using ButtonClickEventHandler = Callback<int>;

    Ref<Entity> zero;
    Ref<Entity> ready;
    Ref<Entity> waiting;
    Ref<Label> indexText;
    SeasonPassCellRewardGroup freeRewards;
    SeasonPassCellRewardGroup premiumRewards;
    FIELDS(zero, ready, waiting, indexText, freeRewards, premiumRewards)

    ButtonClickEventHandler freeClickEventHandler;
    ButtonClickEventHandler premiumClickEventHandler;

    int Index() const { return index; }
    bool IsReady() const { return isReady; }
    void SetIndex(int tier, bool isTierReady);

private:
    void OnCreate() override;

    int index = -1;
    bool isReady = false;
};

/// What the points beyond the last tier keep earning.
class SeasonPassRepeatingReward : public Component {
public:
    static constexpr const char* REPEATING_FORMAT = "Available for every {0} points";

    Ref<Label> infoText;
    Ref<Label> countText;
    FIELDS(infoText, countText)

    void SetRepeatPoints(int points) const;
    /// Shows a count only from two on: one reward needs no number.
    void SetCount(int count) const;
};
