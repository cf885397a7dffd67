/*
 * Gives each opponent in a battle royale a number that is also the index of a portrait cell, and
 * later crosses out the cell with that number. `Register` writes the number into the value passed
 * in, so it has to run before `Eliminate` can be given it.
 */
#include "arena/hud/battle_royale_hud.h"

#include "arena/hud/kill_feed.h"
#include "arena/modes/battle_royale.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER(BattleRoyalEliminatedCell)
REGISTER(BattleRoyaleHUD)

void BattleRoyalEliminatedCell::CrossOut() {
    animator->Play("Cross Out");
}

Ref<BattleRoyalEliminatedCell> BattleRoyaleHUD::Cell(int opponentId) const {
    return opponentId >= 0 && opponentId < std::ssize(cells) ? cells[opponentId] : nullptr;
}

void BattleRoyaleHUD::Register(BattleRoyaleValue& value) {
    BattleRoyaleHUD& hud = *Instance();
    // Opponents get 0, 1, 2 in order of registration, and the player gets -1. With 9 cells the
    // tenth opponent gets 9, for which `Cell` returns null, as it does for -1, so eliminating it
    // changes no portrait.
    value.opponentId = value.isClient ? -1 : hud.registerCount++;
    const auto cell = hud.Cell(value.opponentId);
    const Ref<Image> portrait = value.isClient ? hud.playerPortrait
                                : cell         ? cell->portrait
                                               : nullptr;
    if (portrait) {
        portrait->sprite =
            KillerReporterHudDataExtensions::GetSprite(hud.sprites, value.characterKey);
    }
}

void BattleRoyaleHUD::Eliminate(int opponentId) {
    if (const auto cell = Instance()->Cell(opponentId)) {
        cell->CrossOut();
    }
}

void BattleRoyaleHUD::Refresh(int remaining) {
    if (const Ref<Label> label = Instance()->text) {
        label->SetText(Format("Remaining: {0}", remaining));
    }
}
