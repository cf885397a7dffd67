/*
 * Logs a rig in, collects rewards, and checks that the client's cache agrees with the backend. The
 * check lets pending calls finish, fetches the profile, balance and stored values afresh, and puts
 * the stored values through the login's own readers. It then compares the outcome with the cache,
 * record by record. Details that should not count as differences are stripped by the same
 * functions on both sides.
 */
#include "rig/account.h"

#include <optional>

#include "backend/backend_cache.h"
#include "backend/controllers/events_controller.h"
#include "backend/social/friend_controller.h"
#include "backend/social/social_state.h"
#include "backend/split_tests/split_test.h"
#include "backend/startup/cache_actions.h"
#include "backend/viewers/user_balance_viewer.h"
#include "backend/viewers/user_game_mode_progression_viewer.h"
#include "backend/viewers/user_quest_viewer.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "meta/modules/events_module.h"
#include "meta/modules/gold_candy_madness_module.h"
#include "meta/modules/knockback_counter_module.h"
#include "meta/modules/map_cycle_module.h"
#include "meta/modules/victory_challenge_module.h"
#include "meta/modules/welcome_challenge_module.h"
#include "meta/rewards/collect_reward_page.h"
#include "rig/rig.h"
#include "rig/script.h"
#include "services/cloud/gamer.h"
#include "services/cloud/local/local_backend.h"

namespace {

using WelcomeChallenge::UserWelcomeChallengeValue;

/// `ask` is handed the two callbacks of a backend call.
Bundle Await(Rig& rig, const std::function<void(CloudAnswer, CloudFailure)>& ask) {
    // Shared with the callback, so that the place for the answer lasts as long as the backend
    // keeps the callback.
    const auto answer = std::make_shared<std::optional<Bundle>>();
    ask([answer](const Bundle& value) { *answer = value; },
        [](const CloudError& error) { throw RigError(error.WithInformation()); });
    rig.Until([&] { return answer->has_value(); }, "the backend's answer");
    return **answer;
}

Bundle QuestsWithoutGrowth() {
    Bundle quests = BackendSystem::UserQuestViewer::GetAsBundle();
    for (const char* group : {"daily", "weekly", "special"}) {
        for (Bundle& quest : quests.Edit(group).Edit("progresses").EditList()) {
            quest.Remove("growth");
        }
    }
    return quests;
}

Bundle RecordsWithoutWinTimes(UserRecords records) {
    // `records` is this function's own copy, so clearing the dates leaves the caller's as they
    // were.
    for (const GameMode mode : kPlayableModes) {
        records.TryGetLastWin(mode)->dateStr.clear();
    }
    return records.ToBundle();
}

/// A party sets the selected mode in the cache alone, and it stays after the party is over.
Bundle ModesWithoutPartysChoice(UserGameModes modes) {
    // The match id decides, not the record, so the choice is blanked on the cached and the stored
    // side alike.
    if (!BackendSystem::MatchDetails().matchId.empty()) {
        modes.selected.clear();
    }
    return ToBundle(modes);
}

Bundle RequestsOf(const std::vector<Friend>& list) {
    Bundle requests = Bundle::EmptyObject();
    for (const Friend& entry : list) {
        requests.Set(entry.gamerId, EnumName(entry.friendship));
    }
    return requests;
}

// Reads whatever the cache and the social state hold at the moment, so it serves both sides of the
// comparison: once for the live cache, and once within `RecordsAfterLoading` for what the readers
// have just put there. A record added here is compared without more code, but the readers called
// there must fill it, or the cache would be compared with itself. `isMuted` is set to false on
// both sides and so never counts.
Bundle CachedRecords() {
    const BackendCache& cache = BackendSystem::Cache();
    const UserWeekChests& chests = cache.userWeekChests;
    const std::vector<int> claimed(chests.collected.begin(), chests.collected.end());
    return Bundle::Of({
        {UserCharacters::USER_CHARACTERS_KEY, cache.userCharacters.ToBundle()},
        {UserSeason::KEY, ToBundle(cache.userSeason)},
        {UserMilestones::KEY, ToBundle(cache.userMilestones)},
        {UserRecords::KEY, RecordsWithoutWinTimes(cache.userRecords)},
        {UserQuest::KEY, QuestsWithoutGrowth()},
        {UserWeekChests::KEY, Bundle::List{chests.startDay, ToBundle(claimed)}},
        {UserOffers::KEY, ToBundle(cache.userOffers)},
        {UserGameModeProgression::KEY, BackendSystem::UserGameModeProgressionViewer::GetAsBundle()},
        {UserGameModeProgressionReward::KEY, ToBundle(cache.userGameModeProgressionReward)},
        {UserSkins::KEY, cache.userSkins.ToBundle()},
        {UserEmotes::KEY, ToBundle(cache.userEmotes).Set("isMuted", false)},
        {UserGameModes::KEY, ModesWithoutPartysChoice(cache.userGameModes)},
        {"USER_FRIEND_REQUESTS", RequestsOf(SocialState::Get().friendRequests)},
        {"USER_FRIENDS_PENDING", RequestsOf(SocialState::Get().friendsPending)},
        {DailyDeals::KEY, cache.dailyDeals ? cache.dailyDeals->ToBundle() : Bundle()},
    });
}

/// Puts the store through the login's own readers, and the cache back as it was.
Bundle RecordsAfterLoading(const Bundle& store) {
    BackendCache& cache = BackendSystem::Cache();
    // The readers write into the live cache and social state, so both are copied before the first
    // read. The records must be taken before the copies go back. The rig is not stepped in
    // between, so this function runs no frame on the borrowed state.
    const BackendCache before = cache;
    const SocialState socialBefore = SocialState::Get();
    BackendSystem::LoadPlayerRecords(store);
    BackendSystem::FriendController::LoadFriendRequests(store);
    BackendSystem::FriendController::LoadFriendsPending(store);
    cache.dailyDeals = DailyDeals::FromStored(store[DailyDeals::KEY]);
    Bundle records = CachedRecords();
    cache = before;
    SocialState::Get() = socialBefore;
    return records;
}

template <class Record>
Bundle Comparable(const Record& record) {
    return ToBundle(record);
}

// Chosen over the template for this type. Stages at 0 are left out, so a challenge listed at stage
// 0 on one side and absent on the other is no difference: stages 2 and 0 give the same as the 2
// alone.
Bundle Comparable(const UserWelcomeChallengeValue& record) {
    Bundle stages = Bundle::Of({{"startDate", record.startDate}});
    for (const WelcomeChallenge::WelcomeChallengeProgress& progress : record.progresses) {
        if (progress.stage > 0) {
            stages.Set(EnumName(progress.type), progress.stage);
        }
    }
    return stages;
}

class Comparison {
public:
    void Compare(std::string_view key, const Bundle& cached, const Bundle& stored) {
        if (!(cached == stored)) {
            differences.push_back(
                Format("{0}\n  cached: {1}\n  stored: {2}", key, cached.ToJson(), stored.ToJson()));
        }
    }

    // Makes one comparison for each record, in the order given. The stored value is first parsed
    // into the record's own type, so both sides are written out by the same code and differ only
    // in content.
    template <class... Records>
    void CompareModules(const Bundle& store, const Records&... cached) {
        (Compare(Records::KEY, Comparable(cached),
                 Comparable(FromBundle<Records>(store[Records::KEY]))),
         ...);
    }

    std::vector<std::string> differences;
};

void CheckCache(Rig& rig, const std::string& /*rest*/) {
    // Gathers every difference into one error, so that a single run shows them all.
    std::string report;
    for (const std::string& difference : CacheDifferences(rig)) {
        report += "\n" + difference;
    }
    if (!report.empty()) {
        throw RigError("the cache differs from what a fresh login would read:" + report);
    }
}

const ScriptStep kAccountSteps[] = {
    {"check cache", CheckCache},
    {"collect rewards", [](Rig& rig, const std::string&) { CollectRewards(rig); }},
};

}  // namespace

void LogIn(Rig& rig) {
    // The callbacks below write to this function's locals by reference, so they must not run once
    // it has returned. They are bound to `attempt`, which lives no longer than the call.
    const Object attempt;
    bool isCached = false;
    std::string failure;
    const Callback<const std::string&> fail{&attempt,
                                            [&](const std::string& why) { failure = why; }};
    const Callback<> refused{&attempt, [&] { failure = "a call was refused"; }};
    CacheActions chain({&attempt, [&] { isCached = true; }}, refused);

    const auto logIn = [&](const std::shared_ptr<Cloud>&) {
        // Both ways of logging in go on to the same chain of cache actions. Logging in is not the
        // end of it: the wait below is for `isCached`.
        const Callback<> fillCache{&chain, &CacheActions::NextCacheActions};
        if (!BackendSystem::RecoverStoredAccount()) {
            BackendSystem::LoginAnonymous(fillCache, refused);
        } else {
            BackendSystem::LoginNetwork({fillCache, fail});
        }
    };
    BackendSystem::GetCloud({{&attempt, logIn}, fail});
    // A failure ends the wait too, so its reason is reported at once and not as a login that never
    // came.
    rig.Until([&] { return isCached || !failure.empty(); }, "the login");
    if (!isCached) {
        throw RigError("the login failed: " + failure);
    }
    BackendSystem::EventsController::SetEventHandler();
    SettleBackend(rig);
}

void SettleBackend(Rig& rig) {
    // Both must hold in the same look, since an answer can lead to a scene change and a new scene
    // can make calls.
    rig.Until([&] { return rig.Backend().PendingCalls() == 0 && !Scenes::IsBusy(); },
              "the backend to answer every call");
}

void CollectRewards(Rig& rig) {
    // Without this wait the test below would hold before the page had opened, and the loop would
    // end after one tap.
    rig.UntilScene(CollectRewardPage::S_SCENE_NAME);
    rig.Until(
        [&] {
            // One tap need not close the page, so each round taps the middle of the screen again
            // and gives the game two frames before it looks.
            rig.TapAt(Vec2(Screen::Size()) / 2.0F);
            rig.Step(2);
            return !Scenes::IsLoaded(CollectRewardPage::S_SCENE_NAME);
        },
        "the reward page to close");
}

std::vector<std::string> CacheDifferences(Rig& rig) {
    if (!BackendSystem::IsLoggedIn()) {
        throw RigError("nobody is logged in");
    }
    // A call still on its way could have changed the cache and not yet the store, or the reverse.
    // Settling comes before the look at the reward page, as an answer may open it.
    SettleBackend(rig);
    if (Scenes::IsLoaded(CollectRewardPage::S_SCENE_NAME)) {
        throw RigError("the reward page is open, so its items are not in the cache yet");
    }
    const std::shared_ptr<Gamer> gamer = BackendSystem::gamer();
    const Bundle profile = Await(rig, std::bind_front(&Gamer::GetProfile, gamer));
    const Bundle balance = Await(rig, std::bind_front(&Gamer::GetBalance, gamer));
    const Bundle store = Await(rig, std::bind_front(&Gamer::GetValues, gamer))["result"];

    Comparison comparison;
    comparison.Compare("profile", BackendSystem::Cache().profile, profile);
    for (const Currency& currency : BackendSystem::UserBalanceViewer::currencies()) {
        comparison.Compare(currency.key, currency.amount, balance[currency.key]);
    }
    // Taken after the last fetch, because each `Await` may run frames in which the game changes
    // its cache.
    const Bundle cached = CachedRecords();
    const Bundle loaded = RecordsAfterLoading(store);
    // Both bundles come from `CachedRecords`, so going through the keys of one covers the other.
    for (const auto& [key, record] : cached.AsObject()) {
        comparison.Compare(key, record, loaded[key]);
    }
    // These values are held outside the records above, most of them by their modules, so they are
    // compared with the store directly.
    comparison.CompareModules(
        store, SplitTest::UserValue(), EventsScene::EventsModule::Instance()->userValue,
        GoldCandyMadness::GoldCandyMadnessModule::Instance()->userValue,
        MapCycle::MapCycleModule::Instance()->userValue,
        TumboFray::Modules::KnockbackCounter::KnockbackCounterModule::Instance()->userValue,
        VictoryChallenge::VictoryChallengeModule::Instance()->userValue,
        WelcomeChallenge::WelcomeChallengeModule::Instance()->userValue);
    return comparison.differences;
}
