/*
 * Refresh hands each side's sum and ratio to SetValue, which eases the bar on every call but
 * updates the text, max and triggers only when the sum changes.
 */
#include "arena/hud/team_orb_tracker_hud.h"

#include "arena/modes/orb_rush/orb_tracker.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "foundation/widgets/null_safe.h"

REGISTER(TeamOrbTrackerHud)

namespace {
/// The share of the way to its goal that a bar covers in one call.
constexpr float kBarEasing = 0.1F;
}  // namespace

void TeamOrbTrackerHud::Refresh(int myTeamOrbs, int oppTeamOrbs, float myTeamRatio,
                                float oppTeamRatio) {
    if (instance) {
        instance->myTeam.SetValue(myTeamOrbs, myTeamRatio);
        instance->oppTeam.SetValue(oppTeamOrbs, oppTeamRatio);
    }
}

void TeamOrbTrackerHud::Team::SetValue(int orbs, float ratio) {
    // Until a first sum is stored, prev is -1. Pivot x 0 holds the left edge, so scaling grows the
    // bar rightwards.
    if (prev < 0) {
        bar->SetPivot({barDirection == BarDirection::Right ? 0 : 1, 0.5F});
    }
    // Runs before the early return, so the bar keeps moving under an unchanged sum: from 0 towards
    // 1 it shows 0.1, 0.19, 0.271.
    shownRatio = Lerp(shownRatio, ratio, kBarEasing);
    bar->GetEntity()->SetLocalScale({shownRatio, 1, 1});
    if (orbs == prev) {
        return;
    }
    text->SetText(std::to_string(orbs));
    if (max) {
        max->SetActive(orbs >= ZadozEzar::OrbTracker::kOrbsToWin);
    }
    // The first sum, even above zero, triggers nothing.
    if (prev >= 0 && prev < orbs) {
        AnimatorExtensions::NullSafeSetTrigger(gem, "Add");
        AnimatorExtensions::NullSafeSetTrigger(whiteout, "Add");
    }
    prev = orbs;
}
