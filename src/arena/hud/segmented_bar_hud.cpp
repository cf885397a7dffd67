/*
 * Fills a bar by switching on its children from the first onwards, once a grid has placed them.
 */
#include "arena/hud/segmented_bar_hud.h"

#include "engine/content/register.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect.h"

REGISTER(SegmentedBarHUD)

void SegmentedBarHUD::Change(int value) {
    for (int i = 0; i < entity->ChildCount(); ++i) {
        entity->Child(i)->SetActive(i < value);
    }
}

void SegmentedBarHUD::Change(float value) {
    for (int i = 0; i < entity->ChildCount(); ++i) {
        // Four segments begin at 0, 0.25, 0.5 and 0.75, so 0.3 shows two of them and 0 shows none.
        entity->Child(i)->SetActive(float(i) / float(entity->ChildCount()) < value);
    }
}

Routine SegmentedBarHUD::FreezeLayout() {
    co_await NextFrame();
    if (const Ref<Grid> grid = Get<Grid>()) {
        // The layout must be settled while the grid is still enabled, as nothing places the
        // segments afterwards.
        Rect::SettleAll();
        grid->SetEnabled(false);
    }
}
