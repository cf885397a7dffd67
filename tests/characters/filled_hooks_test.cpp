// What the lower folders declare for the folders above them to fill in, as the program starts.
// An empty one does nothing and says nothing, so a filler that is lost would go unseen.

#include <gtest/gtest.h>

#include "abilities/summons/followers.h"
#include "analytics/game/session_recorder.h"
#include "backend/shop/shop_hooks.h"
#include "characters/character_casts.h"
#include "characters/character_screens.h"
#include "characters/movement/basic_movement.h"
#include "characters/movement/knockback_effect.h"
#include "characters/orb_handler.h"
#include "foundation/match_server.h"

TEST(FilledHooks, EveryHookThatTheLowerFoldersDeclareIsFilledInByTheProgram) {
    const CharacterScreens& screens = CharacterScreens::Filled();
    using Shop = BackendSystem::ShopHooks;
    const std::vector<std::pair<const char*, bool>> hooks = {
        {"the death flash", bool(screens.localPlayerKnockedOut)},
        {"the knock-out banner", bool(screens.knockOutBanner)},
        {"the kill feed's gas line", bool(screens.gasKnockOut)},
        {"the power-up report", bool(screens.powerUpTaken)},
        {"a breakable that a push meets", KnockbackEffect::breakObstacle != nullptr},
        {"a wall that stuns a push", KnockbackEffect::stunsWhenPushedInto != nullptr},
        {"a wall's hit", KnockbackEffect::showHitOn != nullptr},
        {"the respawn points", BasicMovement::respawnPoints != nullptr},
        {"a character shown whole as it flies off", BasicMovement::showWhole != nullptr},
        {"what a knock-out scatters", OrbHandler::scatter != nullptr},
        {"the link's ping", SessionRecorder::linkPing != nullptr},
        {"the match server's requests", MatchServer::link.IsConnected()},
        {"a summon's follower", Followers::link.IsConnected()},
        {"a character's casts", CharacterCasts::link.IsConnected()},
        {"the currency shown, not paid again", Shop::currencyPaid != nullptr},
        {"a chest's reason", Shop::chestReason != nullptr},
        {"a chest's reward page", Shop::chestOpened != nullptr},
    };
    for (const auto& [hook, isFilled] : hooks) {
        EXPECT_TRUE(isFilled) << hook;
    }
}
