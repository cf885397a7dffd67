#pragma once

#include <string>
#include <vector>

#include "backend/backend_system.h"
#include "engine/core/log.h"
#include "rig/account.h"
#include "rig/backend_player.h"
#include "services/cloud/gamer.h"
#include "services/cloud/local/local_backend.h"
#include "support/game_test.h"

/// The game on no scene, logged in to its local backend as a new guest.
class AccountTest : public GameTest {
protected:
    void SetUp() override {
        Launch({.firstScene = ""});
        LogIn(*rig);
    }

    void Settle() { SettleBackend(*rig); }
    /// The same account, seen from the backend's side.
    BackendPlayer Stored() {
        return {rig->Backend(), BackendSystem::gamer()->Id(), BackendSystem::gamer()->Secret()};
    }
    /// Stores a value, given as JSON in which ' may stand for ", and logs in again.
    void LogInWith(const std::string& key, std::string_view json) {
        Stored().SetValue(key, json);
        LogIn(*rig);
    }
    void ExpectCacheEqualsFreshLogin() { EXPECT_THAT(CacheDifferences(*rig), testing::IsEmpty()); }
};

/// Keeps every line logged while it lives.
class LogRecorder {
public:
    LogRecorder() {
        Log::Observe([this](Log::Level, std::string_view line) { text.append(line).append("\n"); });
    }
    ~LogRecorder() { Log::Observe({}); }

    std::string text;
};
