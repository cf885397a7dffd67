/*
 * Drives a rank bar from one rating to another, a point at a time. `Init` picks the starting rank,
 * and `FillingProgression` then calls `FillTick` for each rating it passes, which moves the gauge
 * and swaps in a new `rankValue` when the next rank's threshold is met.
 */
#include "meta/results/progression_bar.h"

#include "backend/records/user_characters.h"
#include "backend/viewers/user_characters_viewer.h"
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "foundation/sound/sound_so.h"
#include "foundation/widgets/character_huds.h"

void ProgressionBar::SetGauge(float normalizedValue) const {
    characterProgressionHUD->SetFill(normalizedValue);
}

void ProgressionBar::SetRank(int value) const {
    characterProgressionHUD->SetRank(value);
}

void ProgressionBar::SetPower(int value) const {
    characterProgressionHUD->SetPower(value);
}

void ProgressionBar::SetProgressionText(std::string_view text) const {
    if (characterProgressionHUD->mmr) {
        characterProgressionHUD->mmr->SetText(text);
    }
}

void ProgressionBar::RankUp() const {
    animation->Play("rank_up");
}

void ResultPageProgressionBar::Init() {
    const Character& character = BackendSystem::UserCharactersViewer::GetSelected();
    // The stored rank wins over a lower one earned by the rating, so with a stored 5 and an earned
    // 4 the bar shows 5, and its ratio may fall below 0.
    const int earnedRank = RankValue::CreateWithMMR(character.mmr, mmrToRank).CurrMmrRank;
    rankValue.Init(std::max(character.rank, earnedRank), mmrToRank);
    progressionBar.SetPower(character.Level());
    progressionBar.SetRank(rankValue.CurrMmrRank);
    progressionBar.SetGauge(rankValue.GetRatio(character.mmr));
    progressionBar.SetProgressionText(std::to_string(character.mmr));
}

Routine ResultPageProgressionBar::FillingProgression(int currMmr, int goalMmr) {
    co_await Seconds(progressionBar.delay);
    while (true) {
        const bool isRankUp = FillTick(currMmr);
        if (currMmr == goalMmr) {
            break;
        }
        // The rating stays put, so the next tick draws it again in the new rank: with ranks at 100
        // and 120, 120 is first a full bar and then an empty one.
        if (isRankUp) {
            co_await Seconds(progressionBar.rankUpDelay);
            continue;
        }
        co_await NextFrame();
        currMmr += currMmr < goalMmr ? 1 : -1;
    }
    co_await Seconds(progressionBar.finishDelay);
}

bool ResultPageProgressionBar::FillTick(int currMmr) {
    progressionBar.SetProgressionText(std::to_string(currMmr));
    progressionBar.SetGauge(rankValue.GetRatio(currMmr));
    // At the top of the table the next rank begins where this one does, and is never reached.
    if (currMmr != rankValue.NextRankValue || currMmr == rankValue.CurrRankTotalMMR) {
        progressBarMoveSound->PlaySound();
        return false;
    }
    rankUpSound->PlaySound();
    progressionBar.RankUp();
    progressionBar.SetRank(rankValue.NextMmrRank);
    // Comes last, as `NextMmrRank` above still has to be read from the old rank.
    rankValue = RankValue::CreateWithMMR(currMmr, mmrToRank);
    return true;
}
