#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/bundle.h"

struct SplitTestVariant {
    std::string key;
    /// What the game reads.
    std::string value;
    FIELDS(key, value)
};

struct SplitTestCampaign {
    std::string name;
    std::vector<SplitTestVariant> variants;
    /// When set, every player assigned from now on gets this key in place of a draw.
    std::string overrideKey;
    FIELDS(name, variants, overrideKey)

    std::string GetValue(std::string_view key, std::string_view fallback) const;
    std::string GetRandomVariant() const;
};

class SplitTestSettings : public Asset {
public:
    std::vector<SplitTestCampaign> campaigns;
    FIELDS(campaigns)

    /// Refuses a campaign without variants, and two of one name.
    void OnLoaded() override;
};

struct UserSplitTestConfig {
    std::string campaign;
    std::string variant;
    FIELDS(campaign, variant)
};

struct UserSplitTestValue {
    static constexpr const char* KEY = "USER_SPLITTEST";

    std::vector<UserSplitTestConfig> configs;
    FIELDS(configs)
};

/// Lets one build behave differently for different players. A player keeps a variant for good.
class SplitTest {
public:
    static constexpr const char* FIRST_GAME_MODE = "First Game Mode";

    static SplitTestSettings& Settings();
    static UserSplitTestValue& UserValue();

    /// Reads the player's variants from the whole player store, draws the missing ones and writes
    /// them back. The player's characters must have been loaded.
    static void SetUserValue(const Bundle& store);
    /// Draws a variant in every campaign where the player has none.
    static void Generate();

    /// The value of the player's variant.
    static std::string GetValue(std::string_view campaignName, std::string_view fallback);
    static float GetNumber(std::string_view campaignName, float fallback);
    static std::string GetDebugString();
};
