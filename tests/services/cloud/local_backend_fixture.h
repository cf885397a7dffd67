/*
 * Gives each backend test its own database in a temporary folder, a clock that stands still until
 * the test moves it, and a player on that backend. Tests act through the player, change the time
 * through now, and may edit the backend's data in place. The helpers read stored values back from
 * the backend, so they show what was kept and not what a batch answered.
 */
#pragma once

#include "engine/core/format.h"
#include "rig/backend_player.h"
#include "rig/simulated_clock.h"
#include "rig/temporary_folder.h"
#include "services/cloud/local/local_backend.h"
#include "support/engine_test.h"

/// A backend with the real tables, a clock that the test sets, and one new player.
class LocalBackendTest : public EngineTest {
protected:
    // The clock reads now through this at each call, so a change of now takes effect at once, and
    // the backend may ask for the time only while the fixture lives.
    std::shared_ptr<LocalBackend> Open(const std::filesystem::path& database) {
        return std::make_shared<LocalBackend>(database, BackendData::Load(), 7,
                                              [this] { return now; });
    }

    // Adds the ledger's balance to the stored values, so that one comparison also notices a change
    // of coins or gems.
    static Bundle Everything(BackendPlayer& who) {
        return who.Values().Set("balance", who.Ask("ledger.balance"));
    }

    /// The batch must fail with that code and leave all that the player has as it was.
    void ExpectRefused(const std::string& batch, std::string_view arguments,
                       CloudErrorCode code = CloudErrorCode::LogicError) {
        SCOPED_TRACE(Format("{0} {1}", batch, arguments));
        const Bundle before = Everything(player);
        const std::optional<CloudError> error = player.Try("batch." + batch, arguments);
        ASSERT_TRUE(error);
        EXPECT_EQ(ToString(error->code), ToString(code)) << error->information;
        EXPECT_EQ(Everything(player), before);
    }

    // The changes are laid over the default report last and so replace its fields: "{'mapID': 1}"
    // turns map 0 into map 1. By default the quests go back just as they are stored.
    Bundle EndMatch(int placement, std::string_view changes = "{}") {
        Bundle report = Json("{'gameMode': 'Orb Rush', 'mapID': 0, 'gameModeProgression': {}}");
        report.Set("placement", placement).Set("USER_QUESTS", player.Value("USER_QUESTS"));
        const Bundle changed = Json(changes);
        for (const auto& [key, value] : changed.AsObject()) {
            report.Set(key, value);
        }
        return player.Batch("GameEnd", report.ToJson());
    }

    Bundle Season() { return player.Value("USER_SEASONS")["seasons"].AsList().at(0); }
    // Takes the first character by position, not by key, so a test that replaces the list must put
    // Tumbo first.
    Bundle Tumbo() { return player.Value("USER_CHARACTERS")["characters"].AsList().at(0); }
    Bundle Tutorials() { return player.Value("USER_RECORDS")["tutorialDone"]; }

    // Members are built in this order and destroyed in reverse: the file needs the folder, the
    // backend needs the file and the clock's now, and the player needs the backend.
    TemporaryFolder folder;
    std::filesystem::path file = folder.path / "backend.sqlite";
    /// A Wednesday noon.
    DateTime now = SimulatedClock::kDefault;
    std::shared_ptr<LocalBackend> backend = Open(file);
    BackendPlayer player{*backend};
};
