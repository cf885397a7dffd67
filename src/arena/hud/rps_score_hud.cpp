/*
 * Writes scores and ranks into their labels through one helper that ignores an index outside the
 * list, so a scene with fewer labels just shows fewer teams.
 */
#include "arena/hud/rps_score_hud.h"

#include "engine/content/register.h"
#include "engine/ui/label.h"

REGISTER(RPSScoreHUD)

namespace {

void Write(const std::vector<Ref<Label>>& labels, int index, const std::string& text) {
    if (index >= 0 && index < std::ssize(labels)) {
        labels[index]->SetText(text);
    }
}

}  // namespace

void RPSScoreHUD::_SetTeamScore(int index, const std::string& scoreText) {
    Write(teamScores, index, scoreText);
}

void RPSScoreHUD::_SetTeamPosition(int index, const std::string& positionText) {
    Write(teamPosition, index, positionText);
}

void RPSScoreHUD::_ActivateTeamPosition(bool isActivate) {
    for (const Ref<Label>& position : teamPosition) {
        // Changes visibility and not the text, so the ranks reappear as last written.
        position->GetEntity()->SetActive(isActivate);
    }
}
