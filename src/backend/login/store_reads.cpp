/*
 * Fills the backend cache from two stores, the game's and the player's, and sets the clock from
 * the server's time. CacheGameValue and CacheUserValues each request a store, and ReadWith passes
 * its `result` to the matching reader before reporting completion. A failed request or a reader's
 * exception is logged and ends in `onError` instead. The player's store is read in a fixed order,
 * because later steps work on what earlier ones have put in the cache.
 */
#include "backend/backend_cache.h"
#include "backend/controllers/date_and_time_controller.h"
#include "backend/controllers/game_gacha_controller.h"
#include "backend/controllers/game_quest_controller.h"
#include "backend/controllers/user_game_mode_progression_controller.h"
#include "backend/controllers/user_offers_controller.h"
#include "backend/controllers/user_quest_controller.h"
#include "backend/login/store_readers.h"
#include "backend/social/friend_controller.h"
#include "backend/split_tests/split_test.h"
#include "backend/viewers/user_characters_viewer.h"
#include "engine/core/bundle_fields.h"
#include "engine/core/log.h"
#include "foundation/game_debug.h"
#include "services/cloud/cloud.h"
#include "services/cloud/gamer.h"
#include "services/device/device.h"

namespace {

/// Replaces a table whose built-in contents must not show through what the store leaves out.
template <class T>
void Assign(T& table, const Bundle& stored) {
    table = FromBundle<T>(stored);
}

void ReadGameStore(const Bundle& store) {
    BackendCache& cache = BackendSystem::Cache();
    cache.version = store["Version"].AsString();
    Assign(cache.gameSeason, store["GAME_SEASONS"]);
    Assign(cache.milestones.rewards, store["GAME_MILESTONES"]["rewards"]);
    Assign(cache.gameGameModes.modes, store["GAME_GAMEMODES"]["modes"]);
    Assign(cache.upgradeValues, store["GAME_UPGRADE_VALUES"]);
    Assign(cache.shopCategoryOrder.order, store["GAME_SHOP_CATEGORY_ORDER"]["category"]);
    Assign(cache.shopFixedItems.shopFixedItems, store["GAME_SHOP_FIXED_ITEMS"]["shopFixedItems"]);
    Assign(cache.shopDailyItems, store["GAME_SHOP_DAILY_ITEMS"]);
    Assign(cache.shopRandomItemCosts, store["GAME_SHOP_RANDOM_ITEM_COSTS"]);
    Assign(cache.skins, store["GAME_SKINS"]);
    Assign(cache.emotes, store["GAME_EMOTES"]);
    BackendSystem::GameGachaController::Load(store);
    BackendSystem::GameQuestController::Load(store);
    StoreReaders::Run(StoreReader::WelcomeChallengeSettings, StoreReader::VictoryChallengeSettings,
                      store);
    cache.gameCharacters.Load(store);
}

void LoadUserMilestones(const Bundle& store) {
    UserMilestones& milestones = BackendSystem::GetUserMilestones();
    // Starts again from zero points, so that nothing of an account read earlier survives where the
    // store leaves the record out.
    milestones = {.points = 0};
    ReadBundle(store[UserMilestones::KEY], milestones);
}

void SupplyStartVersion(const Bundle& store) {
    // Records without a start version get the version of the running app, both in the cache and in
    // the backend. The backend call is given no callbacks, so the login neither waits for it nor
    // fails with it.
    if (!store[UserRecords::KEY].Has("start_version")) {
        BackendSystem::UserRecords().startVersion = Device::AppVersion();
        BackendSystem::InvokeUserBatchWithParams(
            "Records_SetStartVersion", Bundle::Of({{"start_version", Device::AppVersion()}}));
    }
}

/// A new player starts in the split test's mode, and keeps any other mode already unlocked.
void ChooseFirstGameMode() {
    // A player who logs in several times before a first game gets past this check each time, so
    // the steps below have to bear being repeated.
    if (BackendSystem::UserCharactersViewer::GetTotalGamesPlayed() != 0) {
        return;
    }
    UserGameModes& modes = BackendSystem::UserGameModes();
    modes.selected = SplitTest::GetValue(SplitTest::FIRST_GAME_MODE, "");
    if (!modes.Has(modes.selected)) {
        // Inserted at the front, and only when absent, so a repeated login does not list the mode
        // twice.
        modes.modes.insert(modes.modes.begin(), modes.selected);
    }
    // Written even if the list did not change, because the selection has been set either way.
    modes.WriteToBackend();
}

void ReadPlayerStore(const Bundle& store) {
    // The records come first: SupplyStartVersion writes into them, and ChooseFirstGameMode counts
    // the games played and edits the modes loaded here. Loading them later would overwrite those
    // changes.
    BackendSystem::LoadPlayerRecords(store);
    SupplyStartVersion(store);
    BackendSystem::FriendController::LoadFriendRequests(store);
    BackendSystem::FriendController::LoadFriendsPending(store);
    StoreReaders::Run(StoreReader::GoldCandyMadness, StoreReader::KnockbackCounter, store);
    // The split tests need the characters, and the modes need the split tests.
    SplitTest::SetUserValue(store);
    ChooseFirstGameMode();
}

/// Hands a store to its reader. A reader that throws fails the step, so the login cannot hang.
CloudAnswer ReadWith(void (*read)(const Bundle&), Callback<> onComplete, Callback<> onError) {
    return [=](const Bundle& answer) {
        try {
            // Nothing is rolled back after an exception, so the tables read before it keep their
            // new contents.
            read(answer["result"]);
        } catch (const std::exception& error) {
            Log::Error(std::string("Could not read what the backend sent: ") + error.what());
            onError();
            return;
        }
        // Outside the `try`, so that an exception from whatever follows the login step is not
        // taken for an unreadable store, with `onError` called after `onComplete`.
        onComplete();
    };
}

CloudFailure LogThen(std::string prefix, Callback<> onError) {
    return [prefix = std::move(prefix), onError = std::move(onError)](const CloudError& error) {
        Log::Error(prefix + error.WithInformation());
        onError();
    };
}

}  // namespace

void BackendSystem::LoadPlayerRecords(const Bundle& store) {
    BackendCache& cache = Cache();
    // Afresh, or an unreadable record would leave the last account's characters in place.
    cache.userCharacters = {};
    cache.userCharacters.Load(store);
    cache.userSeason = ::UserSeason::Load(store);
    LoadUserMilestones(store);
    // The leading `::` names the global type. Inside this class the plain name finds the accessor
    // UserRecords() first.
    cache.userRecords = ::UserRecords::Load(store);
    UserQuestController::Load(store);
    cache.userWeekChests.Load(store);
    UserOffersController::Load(store);
    UserGameModeProgressionController::Load(store);
    cache.userGameModeProgressionReward = ::UserGameModeProgressionReward::Load(store);
    cache.userSkins = ::UserSkins::Load(store);
    cache.userEmotes = UserEmotes::Create(store);
    cache.userGameModes.Load(store);
}

void BackendSystem::CacheGameValue(Callback<> onComplete, Callback<> onError) {
    const CloudFailure reject = LogThen("Could not get game data due to error: ", onError);
    if (!cloud()) {
        // Takes the same path as a refused request, so a missing connection is logged and reaches
        // `onError` too.
        reject({CloudErrorCode::Unreachable, "Not connected"});
        return;
    }
    cloud()->GetGameValues(ReadWith(ReadGameStore, onComplete, onError), reject);
}

void BackendSystem::CacheUserValues(Callback<> onComplete, Callback<> onError) {
    // Unlike a missing connection in CacheGameValue, having nobody logged in counts as completion.
    // The cache keeps what it held, the daily deals included.
    if (!IsLoggedIn()) {
        GameDebug::LogWarning("No gamer whose values could be read");
        onComplete();
        return;
    }
    gamer()->GetValues(ReadWith(ReadPlayerStore, onComplete, onError),
                       LogThen("Could not get user data due to error: ", onError));
    // The deals held so far may be another account's.
    Cache().dailyDeals.reset();
    // Stands outside the answer's callback, so the deals are refreshed even if the player's store
    // cannot be fetched or read.
    UpdateDailyDeals();
}

void BackendSystem::GetTime(Callback<> onComplete, Callback<> onError) {
    // The null test comes first, so the date is looked up only in a real answer. A date that Load
    // turns down ends in `onError`, as does a failed call, which does not pass through here.
    const auto setClock = [onComplete, onError](const Bundle& answer) {
        // With nobody logged in there is no answer, and the device's time has to do.
        if (answer.IsNull() || DateAndTimeController::Load(answer["date"].AsString())) {
            onComplete();
            return;
        }
        Log::Error("The server's time cannot be read: " + answer.ToJson());
        onError();
    };
    InvokeUserBatch("GetTime", {Owner::App(), setClock}, onError);
}
