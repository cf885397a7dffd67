/*
 * Lists the ranks from the highest down, marks the player's own and scrolls to it. Open builds the
 * rows first, then plays the entrance, waits for the layout and snaps to the player's row. Input
 * is off from the opening until the scroll reports back, and after a rank up the row is then
 * animated.
 */
#include "menus/popups/rank_info_popup.h"

#include "backend/backend_system.h"
#include "backend/viewers/user_milestones_viewer.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "foundation/helpers/scene_manager_helper.h"
#include "foundation/progression/increment_table.h"
#include "foundation/values/sprite_array.h"
#include "foundation/widgets/null_safe.h"

REGISTER(RankInfoPopupSettings)
REGISTER(RankInfoCell)
REGISTER(RankInfoCellFactory)
REGISTER(RankInfoPopup)
REGISTER(RankInfoPopupCloseButton)

void RankInfoCell::Init(Ref<Sprite> sprite, int rank, int points, bool isHighlight) {
    rankIcon->overrideSprite = sprite;
    rankText->SetText(std::to_string(rank));
    pointsText->SetText(std::to_string(points));
    background->color = isHighlight ? highlight : normal;
}

void RankInfoCell::Animate() {
    animator->Play("Attract");
}

void RankInfoPopup::Show() {
    SceneManagerHelper::TryLoadSceneAdditive(SCENE_NAME);
}

Routine RankInfoPopup::Open() {
    // Has to precede the snap, because building the rows also sets the snapper's target.
    ListRanks();
    EventSystemHelper::SetCurrentEnable(false);
    tweenUiBody.Play();
    // The rows have their places only after a layout.
    co_await NextFrame();
    co_await NextFrame();
    snapper.Snap({this, &RankInfoPopup::OnScrolled});
}

void RankInfoPopup::ListRanks() {
    using namespace IncrementTableExtenstions;
    // The trophies of the victory road, whose badge opens the table and shows the same rank.
    const int playerRank =
        GetIndexScaled(mmrToRank, BackendSystem::UserMilestonesViewer::GetPoints());
    // Counts down with the rows: if the highest rank is 10, the first row shows 10 and the next 9.
    int rank = GetHighestIndex(mmrToRank);
    for (const Ref<RankInfoCell>& row : factory->Rebuild(rank)) {
        row->Init(rankSprites->GetClamped(rank), rank, GetValueScaled(mmrToRank, rank),
                  rank == playerRank);
        if (rank == playerRank) {
            snapper.SetTarget(row->Get<Rect>());
            toAnimate = row;
        }
        --rank;
    }
}

void RankInfoPopup::OnScrolled() {
    // The row is missing when no listed rank equals the player's, and then nothing is animated.
    if (settings->isRankUp && toAnimate) {
        toAnimate->Animate();
    }
    // Outside the condition, because input must come back even when no row is animated.
    EventSystemHelper::SetCurrentEnable(true);
}

void RankInfoPopup::Close() {
    // Clears the flag in the shared settings, so the next opening does not celebrate the same rank
    // up again.
    settings->isRankUp = false;
    SceneManagerHelper::TryUnloadSceneAsync(SCENE_NAME);
}

void RankInfoPopupCloseButton::OnStart() {
    Get<Button>()->OnClick.Add(RankInfoPopup::Instance.Get(), &RankInfoPopup::Close);
}
