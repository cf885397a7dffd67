/*
 * Looks up a reward's picture in the table by type and, except for amounts, by value.
 */
#include "menus/victory_road/milestone_reward_icons.h"

#include "backend/tables/rewards.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/ui/sprite.h"

REGISTER(MilestoneRewardIconValues)

Ref<Sprite> MilestoneRewardIconValues::GetSprite(const Reward& reward) const {
    const bool isAmount = reward.type == SHARDS || reward.type == COINS || reward.type == GEM;
    for (const MilestoneRewardIcon& icon : value) {
        // The first fitting entry wins. Coins of 50 and of 200 both get the first Coins entry,
        // while other types need their exact value listed.
        if (icon.type == reward.type && (isAmount || icon.value == reward.value)) {
            return icon.sprite;
        }
    }
    Log::Warning(Format("No icon for the reward '{0}' of type '{1}'", reward.value, reward.type));
    return nullptr;
}
