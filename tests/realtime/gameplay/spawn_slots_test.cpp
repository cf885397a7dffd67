#include <map>

#include "ai/ai_handler.h"
#include "ai/ai_manager.h"
#include "analytics/game/player_session_record.h"
#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "characters/movement/basic_movement.h"
#include "foundation/values/scriptable_value.h"
#include "realtime/gameplay/base_game_mode.h"
#include "realtime/gameplay/network_character_controller.h"
#include "realtime/match/multiplayer_controller.h"
#include "support/online_test.h"

namespace {

class SpawnSlotsTest : public OnlineMatchTest {};

/// A full Orb Rush room, two teams of three with the player among them: each participant's
/// record sits in its team's block of slots in the order of spawning, and each of the host's bots
/// takes its side's next difficulty.
TEST_F(SpawnSlotsTest, EachParticipantGetsItsTeamsNextSlotAndEachBotItsSidesNextSettings) {
    peer.SetRoomSize(6);
    // A newcomer, whose bots differ by side and by place in the side.
    Character& hero =
        BackendSystem::UserCharacters().GetCharacter(BackendSystem::UserCharacters().selected);
    hero.orbRush = hero.battleRoyale = hero.payload = hero.rpsMode = {};
    const Ref<BaseGameMode> mode = PlayMatch(0);
    Await([&] { return mode->playerList.size() == 6; });
    const Ref<NetworkCharacterController> local = Local(mode);
    ASSERT_TRUE(local);
    const int localTeam = local->netPlayer->TeamID;
    const float games = 0;

    std::map<int, int> membersOfTeam;
    int friendlyBots = 0;
    int enemyBots = 0;
    for (const Ref<NetworkCharacterController>& avatar : mode->playerList) {
        const NetPlayer& player = *avatar->netPlayer;
        SCOPED_TRACE(player.Name);
        const int slot = player.TeamID * 3 + membersOfTeam[player.TeamID]++;
        const PlayerSessionRecord& record = mode->PlayerSessionRecords->value.at(slot)->value;
        EXPECT_EQ(record.displayName, player.Name);
        EXPECT_EQ(record.mmr, 100);
        EXPECT_EQ(record.power, 5);
        if (player.IsLocalPlayer) {
            EXPECT_EQ(mode->clientGameSessionPlayerID->value, slot);
        }
        if (player.IsBot) {
            const bool sameSide = player.TeamID == localTeam;
            const int index = sameSide ? friendlyBots++ : enemyBots++;
            const Ref<AIHandler> brain = avatar->Get<AIHandler>();
            ASSERT_TRUE(brain);
            EXPECT_EQ(brain->aISettings.Get(),
                      AIManager::GetAISettingsWithMMR(games, index, sameSide).Get());
            // The server moves it; the host only sends where its brain would go.
            EXPECT_FALSE(brain->BasicMovement()->IsMovementActivate());
        }
    }
    EXPECT_EQ(membersOfTeam.size(), 2U);
    EXPECT_EQ(friendlyBots, 2);
    EXPECT_EQ(enemyBots, 3);
}

}  // namespace
