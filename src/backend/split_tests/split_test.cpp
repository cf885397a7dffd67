/*
 * Assigns each player one variant per campaign and looks up the values that belong to it.
 * `SetUserValue` must run first: it reads the stored choices, has `Generate` add the lacking ones
 * and writes the result back. `GetValue` then goes from the campaign's name to the player's
 * variant key, and from that key to the value in the settings. Only the key is stored with the
 * player, so a value changed in the settings reaches players who already have that variant.
 */
#include "backend/split_tests/split_test.h"

#include <algorithm>
#include <charconv>

#include "backend/records/feature_module.h"
#include "backend/viewers/user_characters_viewer.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

REGISTER(SplitTestSettings)

namespace {

/// Analytics ask from the first frame on, when having no variant is nothing to warn about.
bool hasLoaded = false;

// The pointer leads into the player's configs, so it must not be held across the `push_back` in
// `Generate` or a new `SetUserValue`.
const UserSplitTestConfig* FindConfig(std::string_view campaign) {
    const std::vector<UserSplitTestConfig>& configs = SplitTest::UserValue().configs;
    const auto found = std::ranges::find(configs, campaign, &UserSplitTestConfig::campaign);
    return found == configs.end() ? nullptr : &*found;
}

}  // namespace

std::string SplitTestCampaign::GetValue(std::string_view key, std::string_view fallback) const {
    const auto variant = std::ranges::find(variants, key, &SplitTestVariant::key);
    if (variant == variants.end()) {
        Log::Warning(Format("No such key: {0}", key));
        return std::string(fallback);
    }
    return variant->value;
}

std::string SplitTestCampaign::GetRandomVariant() const {
    // An override wins over the draw. It is returned without a look at `variants`, so a key that
    // isn't listed there makes `GetValue` warn and use its fallback.
    if (!overrideKey.empty()) {
        Log::Info(Format("Using override for campaign[{0}] : {1}", name, overrideKey));
        return overrideKey;
    }
    // `at` throws for an index outside the list instead of reading beyond it. `OnLoaded` has ruled
    // out an empty list.
    return variants.at(Random::Range(0, static_cast<int>(variants.size()))).key;
}

// Enforces what the other methods rely on: a variant to draw from, and names that identify one
// campaign, since lookups stop at the first match.
void SplitTestSettings::OnLoaded() {
    for (const SplitTestCampaign& campaign : campaigns) {
        if (campaign.variants.empty()) {
            throw std::runtime_error("the campaign '" + campaign.name + "' has no variants");
        }
        // Each campaign counts itself once, so a count of 2 or more means the name is shared.
        if (std::ranges::count(campaigns, campaign.name, &SplitTestCampaign::name) > 1) {
            throw std::runtime_error("two campaigns are called '" + campaign.name + "'");
        }
    }
}

SplitTestSettings& SplitTest::Settings() {
    return LoadModuleSettings<SplitTestSettings>("Split Test/Split Test Settings");
}

UserSplitTestValue& SplitTest::UserValue() {
    static UserSplitTestValue value;
    return value;
}

void SplitTest::SetUserValue(const Bundle& store) {
    UserValue() = FromBundle<UserSplitTestValue>(store[UserSplitTestValue::KEY]);
    // From here on a missing campaign is worth a warning in `GetValue`.
    hasLoaded = true;
    Generate();
    // Written after `Generate`, so that the new choices are stored and the next load finds them
    // instead of drawing again.
    BackendSystem::WriteUserValues(
        {.key = UserSplitTestValue::KEY, .value = ToBundle(UserValue())});
}

// Adds choices but never replaces one, so a player keeps the same variant over time. With
// campaigns A and B in the settings and a stored choice for A, only B is drawn.
void SplitTest::Generate() {
    const bool isNewPlayer = BackendSystem::UserCharactersViewer::GetTotalGamesPlayed() == 0;
    for (const SplitTestCampaign& campaign : Settings().campaigns) {
        // Only players without a finished count of games enter this campaign. The branch skips the
        // draw and doesn't remove a choice stored earlier, so somebody who got a variant as a new
        // player keeps it.
        if (campaign.name == FIRST_GAME_MODE && !isNewPlayer) {
            Log::Info("Split Test: Exclude from first game mode because is not new player!");
        } else if (FindConfig(campaign.name) == nullptr) {
            UserValue().configs.push_back({campaign.name, campaign.GetRandomVariant()});
        }
    }
}

std::string SplitTest::GetValue(std::string_view campaignName, std::string_view fallback) {
    const UserSplitTestConfig* config = FindConfig(campaignName);
    if (config == nullptr) {
        if (hasLoaded) {
            Log::Warning(
                Format("User Split Test Settings does not have campaign: {0}", campaignName));
        }
        return std::string(fallback);
    }
    const std::vector<SplitTestCampaign>& campaigns = Settings().campaigns;
    const auto campaign = std::ranges::find(campaigns, campaignName, &SplitTestCampaign::name);
    // A player may hold a choice for a campaign that the settings no longer contain; the fallback
    // then applies without a warning.
    return campaign == campaigns.end() ? std::string(fallback)
                                       : campaign->GetValue(config->variant, fallback);
}

float SplitTest::GetNumber(std::string_view campaignName, float fallback) {
    const std::string text = GetValue(campaignName, "");
    const char* end = text.data() + text.size();
    float number = 0;
    const std::from_chars_result parsed = std::from_chars(text.data(), end, number);
    // The whole text must be a number. "1.5" is read to its end and gives 1.5, while "1.5x" stops
    // at the "x" and gives the fallback. A number out of range for a float sets `ec` and gives the
    // fallback too.
    if (parsed.ec != std::errc() || parsed.ptr != end) {
        const UserSplitTestConfig* config = FindConfig(campaignName);
        Log::Warning("Failed to parse value for key: " + (config ? config->variant : ""));
        return fallback;
    }
    return number;
}

// Lists the settings first and then the player's choices, each with the value that `GetValue`
// finds for it, so that both sides of the lookup can be compared.
std::string SplitTest::GetDebugString() {
    std::string text = "Settings:\n{\n";
    for (const SplitTestCampaign& campaign : Settings().campaigns) {
        text += "\t" + campaign.name + ":\n\t{\n";
        for (const SplitTestVariant& variant : campaign.variants) {
            text += "\t\t" + variant.key + ": " + variant.value + "\n";
        }
        text += "\t}\n";
    }
    text += "}\nUser Values:\n{\n";
    for (const auto& [campaign, variant] : UserValue().configs) {
        text += Format("\t{0}: {1} ( {2} ) \n", campaign, variant, GetValue(campaign, ""));
    }
    return text + "}\n";
}
