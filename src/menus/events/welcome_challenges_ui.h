#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/widgets/graphic_widgets.h"
#include "meta/modules/welcome_challenge_module.h"

class Button;
class Image;
class Label;

namespace WelcomeChallenge {

/// One line of the welcome challenges: its goal, and a mark for each stage collected.
class WCObjectiveUI : public Component {
public:
    Ref<Label> index;
    Ref<Label> objective;
    std::vector<Ref<Entity>> progressMarks;
    OptionalRef<Entity> content;
    Ref<Entity> tick;
    Ref<Entity> cleared;
    /// Shown while the row is the one chosen.
    OptionalRef<Entity> highlight;
    FIELDS(index, objective, progressMarks, content, tick, cleared, highlight)

    WelcomeChallengeRequirementType type = WelcomeChallengeRequirementType::None;

    static constexpr int STAGE_COUNT = 5;

    void SetObjective(int rowIndex, const std::string& objectiveText, int progression,
                      bool isClaimable);
};

/// One reward of the chosen stage.
class WCRewardUI : public Component {
public:
    Ref<Label> reward;
    OptionalRef<Image> icon;
    FIELDS(reward, icon)

    void SetReward(const std::string& text);
};

/// The welcome challenges: the categories open today, the chosen one's goal and rewards, and the
/// button that collects its stage.
class WelcomeChallengesUI : public Component {
public:
    Ref<WCRewardUI> rewardTemplate;
    Ref<WCObjectiveUI> objectiveTemplate;
    Ref<Entity> objectiveContainer;
    Ref<Entity> rewardContainer;
    Ref<Button> claimbutton;
    /// Its authored text is the format for the goal, the points and the points needed.
    Ref<Label> challengesDetail;
    OptionalRef<Sprite> gemIcon;
    OptionalRef<Sprite> shardIcon;
    std::vector<SkinSprite> skinSprites;
    /// Shown while no category is chosen.
    OptionalRef<Entity> hint;
    FIELDS(rewardTemplate, objectiveTemplate, objectiveContainer, rewardContainer, claimbutton,
           challengesDetail, gemIcon, shardIcon, skinSprites, hint)

    WelcomeChallengeRequirementType currentType = WelcomeChallengeRequirementType::None;
    int currentStage = 0;

    void Refresh();
    void ShowDetails();
    void Claim();

private:
    void OnStart() override;
    void AddReward(const std::string& text, Ref<Sprite> picture);
    void RefreshOnNewDay();

    std::vector<ChallengeSummary> challengeSummaries;
    std::vector<Ref<WCObjectiveUI>> rows;
    /// The challenge's day when the rows were last built.
    int day = 0;
};

}  // namespace WelcomeChallenge
