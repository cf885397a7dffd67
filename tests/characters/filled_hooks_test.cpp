// What the lower folders declare for the folders above them to connect, as the program starts.
// An empty link throws only once a match reaches it, so a filler that is lost shows here first.

#include <gtest/gtest.h>

#include "abilities/online_casts.h"
#include "analytics/game/session_recorder.h"
#include "arena/match/match_cheats.h"
#include "arena/modes/gold_madness/gold_madness_screen.h"
#include "arena/spawning/bot_source.h"
#include "arena/spawning/game_characters_spawner.h"
#include "backend/shop/shop_hooks.h"
#include "characters/character_casts.h"
#include "characters/character_screens.h"
#include "characters/movement/basic_movement.h"
#include "characters/movement/knockback_effect.h"
#include "characters/orb_handler.h"
#include "foundation/match_server.h"
#include "realtime/gameplay/base_game_mode.h"
#include "realtime/match/multiplayer_ui_controller.h"

// Reads the state of the links and calls none of them, so it needs no match, screen or server.
// What it proves is that something is connected to each listed link, not what that something does
// when called. The list is kept by hand: a new hook is covered once it has a row here, and its
// header must be included above. A row whose hook is removed or renamed stops the test from
// compiling.
TEST(FilledHooks, EveryHookThatTheLowerFoldersDeclareIsFilledInByTheProgram) {
    const CharacterScreens& screens = CharacterScreens::Filled();
    using Shop = BackendSystem::ShopHooks;
    // The text in a row is what a failure prints, so it says what the player or the match would
    // lose. The four character screens are plain members that are tested by converting them to
    // bool; the other rows ask a static link whether it is connected.
    const std::vector<std::pair<const char*, bool>> hooks = {
        {"the death flash", bool(screens.localPlayerKnockedOut)},
        {"the knock-out banner", bool(screens.knockOutBanner)},
        {"the kill feed's gas line", bool(screens.gasKnockOut)},
        {"the power-up report", bool(screens.powerUpTaken)},
        {"a breakable that a push meets", KnockbackEffect::breakObstacle.IsConnected()},
        {"a wall that stuns a push", KnockbackEffect::stunsWhenPushedInto.IsConnected()},
        {"a wall's hit", KnockbackEffect::showHitOn.IsConnected()},
        {"the respawn points", BasicMovement::respawnPoints.IsConnected()},
        {"a character shown whole as it flies off", BasicMovement::showWhole.IsConnected()},
        {"what a knock-out scatters", OrbHandler::scatter.IsConnected()},
        {"the link's ping", SessionRecorder::linkPing.IsConnected()},
        {"the match server's requests", MatchServer::link.IsConnected()},
        {"a character's casts", CharacterCasts::link.IsConnected()},
        {"an online cast", OnlineCasts::link.IsConnected()},
        {"a room's bots", BotSource::link.IsConnected()},
        {"a match's cheats", MatchCheats::panel.IsConnected()},
        {"a bonus match's screen", GoldMadnessScreen::counters.IsConnected()},
        {"a bonus match's cooldown", GoldMadnessScreen::coolDown.IsConnected()},
        {"a character's emote bubble", SpawnedEmotes::numberBubble.IsConnected()},
        {"the player's emotes", SpawnedEmotes::playClientEmotes.IsConnected()},
        {"a participant's emote", BaseGameMode::showEmote.IsConnected()},
        {"an online search's cover", MultiplayerUIController::findMatchingCover.IsConnected()},
        {"the currency shown, not paid again", Shop::currencyPaid.IsConnected()},
        {"a chest's reason", Shop::chestReason.IsConnected()},
        {"a chest's reward page", Shop::chestOpened.IsConnected()},
    };
    for (const auto& [hook, isFilled] : hooks) {
        // An expectation rather than an assertion, so one run names every empty hook instead of
        // stopping at the first.
        EXPECT_TRUE(isFilled) << hook;
    }
}
