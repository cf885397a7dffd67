/*
 * Runs a challenge in which each day asks for a number of wins and then pays a reward. The goals
 * come from the settings, the wins and collection dates from the player's record, and both are
 * indexed by the same day number, starting at 0. `CurrentDay` derives the active day from the
 * collection dates, and `GetState`, `Win` and `Collect` all build on it. `Collect` changes the
 * caches first and then stores the day's mark and the rewards as one group.
 */
#include "meta/modules/victory_challenge_module.h"

#include <algorithm>

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/login/store_readers.h"
#include "backend/records/user_balance.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_skins.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "engine/content/register.h"
#include "engine/core/dates.h"
#include "engine/core/log.h"
#include "foundation/helpers/array_extensions.h"
#include "meta/rewards/collect_reward_page.h"
#include "services/cloud/gamer.h"

namespace VictoryChallenge {

REGISTER(VictoryChallengeSettings)

namespace {

DateTime Today() {
    return Dates::DayOf(BackendSystem::DateAndTimeViewer::GetUtcNow());
}

/// Picks who gets the shards.
std::vector<GachaItem> ItemsOf(const VictoryChallengeSettingsEntry& reward) {
    const std::deque<Character>& owned = BackendSystem::UserCharacters().characters;
    std::vector<GachaItem> items;
    if (reward.gems > 0) {
        items.push_back({.type = GachaItemType::Gems, .amount = reward.gems});
    }
    // Without an owned character there is nobody to draw, so the shards are left out.
    if (reward.shards > 0 && !owned.empty()) {
        // The draw is random on each call, so a claim must build its items once and use that list
        // throughout.
        const Character& lucky = owned[Random::Range(0, static_cast<int>(owned.size()))];
        items.push_back(
            {.type = GachaItemType::Shards, .character = lucky.key, .amount = reward.shards});
    }
    if (!reward.skin.empty()) {
        items.push_back({.type = GachaItemType::Skin, .value = reward.skin});
    }
    return items;
}

/// Adds the item to the cache, and its storing to the claim.
void Grant(const GachaItem& item, int day, CloudGroup& claim) {
    if (item.type == GachaItemType::Gems) {
        // Gems are posted as an amount to add, whereas shards and skins store the player's whole
        // updated record.
        claim.PostTransaction(Bundle::Of({{Currency::HARD_CURRENCY, item.amount}}),
                              Format("Victory Challenge {0}", day));
    } else if (item.type == GachaItemType::Shards) {
        UserCharacters& characters = BackendSystem::UserCharacters();
        characters.AddExp(item.character, item.amount);
        claim.SetValue(UserCharacters::USER_CHARACTERS_KEY, characters.ToBundle());
    } else {
        UserSkins& skins = BackendSystem::UserSkins();
        // A skin that is already owned is not added a second time.
        if (!skins.IsOwn(item.value)) {
            skins.AddOwn(item.value);
        }
        claim.SetValue(UserSkins::KEY, skins.ToBundle());
    }
}

}  // namespace

VictoryChallengeSettingsValue& VictoryChallengeModule::Settings() {
    return LoadModuleSettings<VictoryChallengeSettings>(
               "Challenges/Victory/Victory Challenge Settings")
        .value;
}

void VictoryChallengeModule::LoadSettings(const Bundle& store) {
    const Bundle& table = store["VICTORY_CHALLENGE"];
    if (!table.IsObject()) {
        Log::Warning("Failed to load VictoryChallengeSettings");
    }
    // Reads into the shared settings in place, which is why `Settings` returns a reference that
    // can be written to.
    ReadBundle(table, Settings());
}

void VictoryChallengeModule::LoadUserValue(const Bundle& store) {
    if (!store[UserVictoryChallengeValue::KEY].IsObject()) {
        Log::Info("Nothing to load UserVictoryChallenge");
    }
    FeatureModule::LoadUserValue(store);
}

VictoryChallengeSettingsEntry VictoryChallengeModule::GetSettings(int day) {
    return ArrayExtensions::Get(Settings().entries, day);
}

UserVictoryChallengeValue::Entry VictoryChallengeModule::GetUserValue(int day) const {
    // Returns a copy, so changes made to it are lost; use `EditDay` to change the record.
    return ArrayExtensions::ResizeGet(userValue.entries, day);
}

int VictoryChallengeModule::CurrentDay() const {
    const int lastDay = static_cast<int>(Settings().entries.size()) - 1;
    // Searches backwards for the latest collected day. If that is day 1, the answer is 2 when it
    // was collected yesterday and still 1 when it was collected today. With nothing collected, or
    // no days in the settings, it is 0.
    for (int day = lastDay; day >= 0; --day) {
        if (const UserVictoryChallengeValue::Entry entry = GetUserValue(day); entry.IsCollected()) {
            const DateTime collected = Dates::Parse(entry.dateCollected).value_or(DateTime());
            const bool isNextOpen = Dates::WholeDaysBetween(collected, Today()) > 0;
            // The last day has no successor, so it stays current after it has been collected.
            return isNextOpen ? std::min(day + 1, lastDay) : day;
        }
    }
    return 0;
}

State VictoryChallengeModule::GetState(int day) const {
    const int current = CurrentDay();
    // Days before the current one count as claimed even if their own entry has no collection date.
    // The second test covers the current day once it has been collected.
    if (day < current || GetUserValue(day).IsCollected()) {
        return State::Claimed;
    }
    if (day != current) {
        return State::Locked;
    }
    // Reaching the goal is enough: with a goal of 3, two wins give `Current` and three give
    // `Claimable`.
    return GetUserValue(day).wins < GetSettings(day).wins ? State::Current : State::Claimable;
}

bool VictoryChallengeModule::GetIsRewardCollectable() const {
    return GetState(CurrentDay()) == State::Claimable;
}

void VictoryChallengeModule::Win(Callback<> onResolved) {
    // Until the next day opens, wins after a collection still go to the collected day and do not
    // carry over.
    ++EditDay(CurrentDay()).wins;
    Write(std::move(onResolved));
}

void VictoryChallengeModule::Collect(Callback<> onResolved) {
    if (!GetIsRewardCollectable()) {
        Log::Warning("The victory challenge has nothing to collect");
        // The caller still gets its answer, so it is not left waiting when there is nothing to
        // pay.
        onResolved();
        return;
    }
    const int day = CurrentDay();
    // Midnight is stored and not the moment itself, so a reward collected at 23:50 lets the next
    // day open ten minutes later.
    EditDay(day).dateCollected = Dates::ToHttp(Today());
    const std::vector<GachaItem> items = ItemsOf(GetSettings(day));

    // The day's mark and its rewards are stored together, so that a day is paid once and always.
    CloudGroup claim;
    for (const GachaItem& item : items) {
        Grant(item, day, claim);
    }
    // This must come after the date is set above, since the bundle is made from the record as it
    // stands now.
    claim.SetValue(UserVictoryChallengeValue::KEY, ToBundle(userValue));
    // The items are captured by value because the callback runs after this method's locals are
    // gone.
    BackendSystem::StoreUntilStored(claim, {Owner::App(), [onResolved, items] {
                                                onResolved();
                                                // `Grant` has already added the items to the cache,
                                                // so the flag is raised before the page opens.
                                                CollectRewardPage::s_dontModifyUserValues = true;
                                                CollectRewardPage::Show(0, items);
                                            }});
    MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(
        VictoryChallengeCollectedEvent{.day = day});
}

UserVictoryChallengeValue::Entry& VictoryChallengeModule::EditDay(int day) {
    if (day >= std::ssize(userValue.entries)) {
        // Days that were skipped get default entries: editing day 2 of an empty list makes three.
        // Growing the list can move it, so do not keep a returned reference across another call.
        userValue.entries.resize(day + 1);
    }
    return userValue.entries[day];
}

}  // namespace VictoryChallenge

namespace {

[[maybe_unused]] const bool readsVictoryChallengeSettings = StoreReaders::Register(
    StoreReader::VictoryChallengeSettings, &VictoryChallenge::VictoryChallengeModule::LoadSettings);
[[maybe_unused]] const bool readsVictoryChallenge =
    StoreReaders::RegisterMember<&VictoryChallenge::VictoryChallengeModule::LoadUserValue>(
        StoreReader::VictoryChallenge);

}  // namespace
