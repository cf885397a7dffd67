#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "meta/modules/welcome_challenge_module.h"

class Button;
class Label;

namespace WelcomeChallenge {

/// Lists the player's welcome challenges with their stages, and collects a chosen one's reward.
class WelcomeChallengeDemo : public Component {
public:
    Ref<Label> dayText;
    Ref<Button> refreshButton;
    /// Copied once for each challenge; its label takes the challenge's line.
    Ref<Button> challengeButton;
    Ref<Label> challengeDetailsText;
    Ref<Button> claimbutton;
    FIELDS(dayText, refreshButton, challengeButton, challengeDetailsText, claimbutton)

    WelcomeChallengeRequirementType currentType = WelcomeChallengeRequirementType::None;
    int currentStage = 0;
    std::vector<ChallengeSummary> challengeSummaries;

private:
    void OnStart() override;
    void Refresh();
    void ShowDetails();
};

}  // namespace WelcomeChallenge

namespace GoldCandyMadness {

/// Moves the server clock on and shows when the bonus match comes back.
class GoldCandyMadnessDemo : public Component {
public:
    Ref<Button> nextDayButton;
    Ref<Button> nextHourButton;
    Ref<Button> simulateButton;
    Ref<Button> afterButton;
    Ref<Label> registerTimeText;
    Ref<Label> clockText;
    FIELDS(nextDayButton, nextHourButton, simulateButton, afterButton, registerTimeText, clockText)

private:
    void OnStart() override;
    /// Opens the popup once the bonus match is on offer.
    static void Check();
    void ShowClocks();
};

/// Stands in for a bonus match: pays a random purse and goes back to the landing page.
class GoldCandyMadnessModuleTest : public Component {
public:
    Ref<Button> endButton;
    Ref<Label> coinsText;
    FIELDS(endButton, coinsText)

    int coins = 0;

private:
    void OnStart() override;
    void EndGame();
};

}  // namespace GoldCandyMadness
