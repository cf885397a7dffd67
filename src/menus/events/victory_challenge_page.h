#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/values/scriptable_value.h"
#include "meta/modules/victory_challenge_module.h"

class Button;
class CharacterSkinCollectionValues;
class Image;
class Label;
class Sprite;

namespace VictoryChallenge {

struct VictoryChallengeImage {
    std::string type;
    OptionalRef<Sprite> spriteImage;
    FIELDS(type, spriteImage)
};

struct VictoryChallengeImageList {
    std::vector<VictoryChallengeImage> entries;
    FIELDS(entries)
};

/// The pictures of the kinds of reward, by the types "shards" and "gems".
class VictoryChallengeImages : public ScriptableValue<VictoryChallengeImageList> {
public:
    /// Ignores case; missing for an unknown type.
    Ref<Sprite> Find(std::string_view type) const;
};

/// One day of the ladder: its wins, its rewards, and whether it is done, open or still to come.
class VictoryRewardClaim : public Component {
public:
    Ref<Entity> checkmark;
    Ref<Label> pointsText;
    Ref<Label> textDay;
    Ref<Label> textValue;
    Ref<Entity> imageClaim;
    Ref<Entity> lockedObject;
    Ref<Entity> checkPointCurrent;
    Ref<VictoryChallengeImages> imageItemSetting;
    Ref<CharacterSkinCollectionValues> imageSkinSetting;
    Ref<Entity> objectRay;
    /// The pictures of the shards, the gems and the skin.
    std::vector<Ref<Image>> imageList;
    FIELDS(checkmark, pointsText, textDay, textValue, imageClaim, lockedObject, checkPointCurrent,
           imageItemSetting, imageSkinSetting, objectRay, imageList)

    static constexpr int SHARDS = 0;
    static constexpr int GEMS = 1;
    static constexpr int SKIN = 2;

    void SetIsReady(bool value);
    void SetIsCollected(bool value);
    void SetIsClaimed(bool value);
    void SetIsLocked(bool value);
    void SetIsCurrentDay(bool value);

    void RefreshElements();
    void RefreshElementsReward(int id);

    bool isReady = false;
    bool isCollected = false;
    bool isClaimed = false;
    bool isLocked = false;
    bool isCurrentDay = false;
};

/// The victory challenge's page: a row of days, today's goal and reward, and the claim.
class VictoryChallengeDemo : public Component {
public:
    // Developer controls, left out of the players' screen.
    OptionalRef<Button> RefreshButton;
    OptionalRef<Button> WinButton;
    OptionalRef<Button> NextDayButton;
    OptionalRef<Label> dateText;
    std::vector<Ref<Button>> claimButtons;
    /// Its authored text is the format for today's wins.
    Ref<Label> descriptionText;
    Ref<Image> imageShards;
    Ref<Image> imageGems;
    Ref<Image> imageSkin;
    Ref<Button> btnClaim;
    /// Shown once today's day is claimed: when the next opens, or that the ladder is done.
    OptionalRef<Label> comeBackText;
    FIELDS(RefreshButton, WinButton, NextDayButton, dateText, claimButtons, descriptionText,
           imageShards, imageGems, imageSkin, btnClaim, comeBackText)

    int day = 0;

    void Refresh();
    void Claim();

private:
    void OnStart() override;
    void RecordWin();
    Routine FinishAfterWrites();
    void RefreshOnNewDay();
    void FillRewardPicture(Ref<Image> target, Ref<Image> source, const std::string& amount);

    bool isClaiming = false;
};

}  // namespace VictoryChallenge
