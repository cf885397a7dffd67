/*
 * Holds the session and sends batch calls and writes through it. The gamer pointer decides the
 * path: while it is set, requests go out and events are dispatched each frame; while it is null,
 * calls are answered on the spot. The component adds the regular ping and the quest renewal at
 * midnight. Writes that must be stored, and the quest fetch, retry by passing themselves on as
 * their own failure callback.
 */
#include "backend/backend_system.h"

#include "backend/backend_cache.h"
#include "backend/controllers/user_quest_controller.h"
#include "backend/midnight_timer.h"
#include "backend/social/match_controller.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "foundation/game_globals.h"
#include "foundation/objects/singleton_host.h"
#include "services/cloud/gamer.h"

namespace {

/// In game seconds. The backend takes a player who has been silent for a few of these as offline.
constexpr float kPingInterval = 5;

}  // namespace

BackendSystem& BackendSystem::Instance() {
    static Ref<BackendSystem> instance;
    if (!instance) {
        instance = SingletonHost::CreateKept("BackendSystem")->Add<BackendSystem>();
        // The season comes from a resource, so it is available before any login.
        Cache().gameSeason = ::GameSeason::CreateFromResourceJSON();
    }
    return *instance;
}

BackendCache& BackendSystem::Cache() {
    // Built on first use, and never replaced as an object, which is what lets callers hold on to
    // references into it.
    static BackendCache cache;
    return cache;
}

const std::shared_ptr<Cloud>& BackendSystem::cloud() {
    return currentCloud;
}

const std::shared_ptr<Gamer>& BackendSystem::gamer() {
    return currentGamer;
}

bool BackendSystem::IsLoggedIn() {
    return currentGamer != nullptr;
}

void BackendSystem::ReloadBackendObject() {
    if (currentGamer) {
        // Stopped explicitly, because clearing this pointer does not destroy a gamer that somebody
        // else still shares. The cache is left as it was, with the previous account's records in
        // it.
        currentGamer->StopEventLoop();
    }
    currentGamer = nullptr;
    currentCloud = nullptr;
}

void BackendSystem::OnStart() {
    StartRoutine(PingLoop());
    // The midnight action is owned by this component, while the callbacks inside `FetchQuest` are
    // owned by the app.
    MidnightTimer::AddAction({this, FetchQuest});
}

void BackendSystem::OnFrame() {
    if (IsLoggedIn()) {
        gamer()->DispatchEvents();
    }
}

Routine BackendSystem::PingLoop() {
    while (true) {
        // The wait comes first, so nothing is sent in the first five game seconds. Login is
        // checked anew each round, so the loop outlasts a logout and resumes pinging after the
        // next login.
        co_await Seconds(kPingInterval);
        if (IsLoggedIn()) {
            InvokeUserBatchWithParams("Ping",
                                      Bundle::Of({{"status", EnumName(GameGlobals::status)}}));
            MatchController::ValidatePartyMembers();
        }
    }
}

void BackendSystem::InvokeUserBatch(const std::string& batchName, BackendAnswer onComplete,
                                    Callback<> onError) {
    InvokeUserBatchWithParams(batchName, Bundle(), std::move(onComplete),
                              {Owner::App(), [onError](const CloudError&) { onError(); }});
}

void BackendSystem::InvokeUserBatchWithParams(const std::string& batchName,
                                              const Bundle& batchParams, BackendAnswer onComplete,
                                              BackendFailure onError) {
    // Checked before the login, so a nameless batch fails even offline, where other batches
    // normally succeed.
    if (batchName.empty()) {
        Log::Info("string.IsNullOrEmpty(batchName)");
        onError({CloudErrorCode::BadParameters, "The batch has no name"});
        return;
    }
    if (!IsLoggedIn()) {
        // Either callback runs before this function returns, so a caller must have its own state
        // ready before it calls.
        isSimulateError ? onError({CloudErrorCode::NotLoggedIn, "Not logged in!"})
                        : onComplete(Bundle());
        return;
    }
    gamer()->RunBatch(
        batchName, batchParams,
        [onComplete](const Bundle& result) {
            Log::Info("Batch Done: " + result.ToJson());
            onComplete(result);
        },
        [onError](const CloudError& error) {
            Log::Error("Could not invoke user batch: " + error.WithInformation());
            onError(error);
        });
}

void BackendSystem::WriteUserValues(const WriteUserValueRequest& request) {
    // `isSimulateError` has no say here: offline, a write always resolves. That also ends
    // `WriteUserValueUntilStored` after one attempt, with `onStored` called.
    if (!IsLoggedIn()) {
        request.onResolved(Bundle());
        return;
    }
    gamer()->SetValue(request.key, request.value, request.onResolved, request.onRejected);
}

void BackendSystem::WriteUserValueUntilStored(const std::string& key, const Bundle& value,
                                              Callback<> onStored) {
    // Captures by copy, since the refusal can arrive after this call has returned and its
    // reference parameters are gone.
    const auto retry = [=](const CloudError& error) {
        Log::Warning("Retrying writing: " + key + " after " + error.WithInformation());
        WriteUserValueUntilStored(key, value, onStored);
    };
    WriteUserValues({.key = key,
                     .value = value,
                     .onResolved = {Owner::App(), [onStored](const Bundle&) { onStored(); }},
                     .onRejected = {Owner::App(), retry}});
}

void BackendSystem::FetchQuest() {
    InvokeUserBatch("Quests_Fetch", {Owner::App(), UserQuestController::Load},
                    {Owner::App(), FetchQuest});
}
