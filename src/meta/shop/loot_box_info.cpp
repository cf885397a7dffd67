/*
 * Drives the panel that shows a chest's odds. The small button knows nothing of the panel: a tap
 * raises a static event with the tier given to Init, and a listener has to fill the panel through
 * Show. The panel starts hidden, and Show and Close switch its body, not the component's own
 * entity. ShiftedOdds is a plain calculation that keeps no state.
 */
#include "meta/shop/loot_box_info.h"

#include "engine/content/register.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "foundation/sound/sound_so.h"

namespace TumboFray::Shop {

REGISTER(ShowLootBoxInfoButton)
REGISTER(LootBoxInfo, &LootBoxInfo::Close)

void ShowLootBoxInfoButton::Init(int tier) {
    _tier = tier;
    if (tier == 0) {
        GetEntity()->SetActive(false);
    }
}

void ShowLootBoxInfoButton::OnStart() {
    Get<Button>()->OnClick.Add(this, [this] {
        if (sfxSO) {
            sfxSO->PlaySound();
        }
        ClickDelegate.Raise(_tier);
    });
}

void LootBoxInfoCellExtenstions::Set(const LootBoxInfoCell& cell, const std::string& text) {
    if (cell.text) {
        cell.text->SetText(text);
    }
}

void LootBoxInfo::OnStart() {
    if (body) {
        body->SetActive(false);
    }
    if (closeButton) {
        closeButton->OnClick.Add(this, &LootBoxInfo::Close);
    }
}

void LootBoxInfo::Show(const std::string& powerBalls, const std::string& coins,
                       const std::string& uncommonText, const std::string& rareText,
                       const std::string& epicText) {
    if (body) {
        body->SetActive(true);
    }
    LootBoxInfoCellExtenstions::Set(powerballs, powerBalls);
    LootBoxInfoCellExtenstions::Set(gold, coins);
    LootBoxInfoCellExtenstions::Set(uncommon, uncommonText);
    LootBoxInfoCellExtenstions::Set(rare, rareText);
    LootBoxInfoCellExtenstions::Set(epic, epicText);
}

void LootBoxInfo::Close() {
    if (body) {
        body->SetActive(false);
    }
}

// Shares cascade upwards, so rareShare already holds the uncommon share when that is moved. With
// 60, 30 and 10 and no uncommon left, rare shows 90 and epic 10; with no rare left either, epic
// shows 10 + 90 = 100. Nothing lies above epic, so without epic its share is dropped.
RarityOdds ShiftedOdds(RarityOdds chances, bool hasUncommon, bool hasRare, bool hasEpic) {
    const float rareShare = hasUncommon ? chances.rare : chances.uncommon + chances.rare;
    const float epicShare = hasRare ? chances.epic : chances.epic + rareShare;
    return {.uncommon = hasUncommon ? chances.uncommon : 0,
            .rare = hasRare ? rareShare : 0,
            .epic = hasEpic ? epicShare : 0};
}

}  // namespace TumboFray::Shop
