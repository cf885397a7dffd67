#pragma once

#include <algorithm>

#include "engine/content/content.h"
#include "meta/rewards/collect_reward_page.h"

/// For tests of what is handed to the reward page, and not of the page: an empty scene of its name
/// will do where the content has none.
inline void EnsureRewardScene() {
    if (std::ranges::count(Content::SceneNames(), CollectRewardPage::S_SCENE_NAME) == 0) {
        Content::AddFile("test/collect_reward", "scene: Collect Reward\nobjects: {}\n");
    }
}
