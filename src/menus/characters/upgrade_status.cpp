#include "menus/characters/upgrade_status.h"

#include "backend/records/user_characters.h"
#include "backend/viewers/user_balance_viewer.h"
#include "foundation/progression/increment_table.h"

UpgradeStatus UpgradeStatus::Of(const Character& character, Ref<IncrementTable> expToLevelTable,
                                Ref<IncrementTable> costToLevelTable) {
    using namespace IncrementTableExtenstions;
    const float scalar = UserProgression::Controller::GetScalar();
    const int cost = GetIncrement(costToLevelTable, character.level + 1, scalar);
    return {
        .expRatio = GetRatio(expToLevelTable, character.level, character.exp, scalar),
        .expFraction = GetFractionString(expToLevelTable, character.level, character.exp, scalar),
        .upgradeCost = cost,
        .isMaxed = character.level >= GetHighestIndex(expToLevelTable),
        .isEnoughCoin = BackendSystem::UserBalanceViewer::GetCoinCount() >= cost,
    };
}
