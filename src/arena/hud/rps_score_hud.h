#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

class Label;

/// The three teams' scores and ranks: the player's prey, the player's team, and its hunters.
/// An index out of range does nothing.
class RPSScoreHUD : public Component {
public:
    std::vector<Ref<Label>> teamScores;
    std::vector<Ref<Label>> teamPosition;
    /// Tells who beats whom.
    Ref<Entity> guide;
    FIELDS(teamScores, teamPosition, guide)

    void _ActivateGuide(bool isActivate) { guide->SetActive(isActivate); }
    void _SetTeamScore(int index, const std::string& scoreText);
    void _SetTeamPosition(int index, const std::string& positionText);
    void _ActivateTeamPosition(bool isActivate);
};
