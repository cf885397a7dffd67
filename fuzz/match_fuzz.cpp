// The server's messages applied to a match in play, as the network game mode applies them. The
// whole game runs, logged in and connected to the rig's small match server, in the mode that
// TUMBO_FUZZ_MODE names by its number on the wire (0 when unset), with the player and two bots.
//
// An input is a run of messages: a byte that picks the type, a byte that gives the length of
// the payload, then the payload. A frame runs after every FRAME_EVERY inputs, since a frame costs
// far more than a message: so tweens, flights and the match's own rules see what the messages
// made. A fault, a crash or a sanitizer's report is a finding; a message that the game drops
// with a warning is not.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "arena/match/game_state_manager.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "realtime/gameplay/base_game_mode.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/match/network_util.h"
#include "realtime/net/message_codes.h"
#include "realtime/net/network_manager.h"
#include "realtime/net/realtime.pb.h"
#include "rig/prepared_account.h"
#include "rig/rig.h"
#include "rig/script.h"

namespace {

using Response = TFYServer::ResponseType;

/// Every message of a match in play, the end of the match included.
constexpr int TYPES[] = {
    Response::ENDMATCH_RESPONSE,
    Response::START_GAME_RESPONSE,
    Response::RESPAWN_RESPONSE,
    Response::REALTIME_PLAYER_SYNC,
    Response::DESTROY_OBJECT,
    Response::ORB_SPAWN,
    Response::ORB_PICKUP,
    Response::ACTION_RESPONSE,
    Response::PROJECTILE_SPAWN,
    Response::RESPAWNING_RESPONSE,
    Response::HIT_RESPONSE,
    Response::KNOCKBACK_RESPONSE,
    Response::POWERPACK_SPAWN,
    Response::POWERPACK_PICKUP_RESPONSE,
    Response::ENCLOSING_WALL_RESPONSE,
    Response::REALTIME_GAME_VALUE_SYNC,
    Response::HEAL_RESPONSE,
    Response::REALTIME_PAYLOAD_SYNC,
    Response::REALTIME_RPS_VALUE_SYNC,
    Response::RPS_CHANGE_TEAM_RESPONSE,
    Response::EMOTE_RESPONSE,
};

constexpr const char* ONLINE_SCENES[] = {"CustomMultiGameScene", "Multiplayer_BattleRoyale",
                                         "Multiplayer_Payload", "Multiplayer_GameScene_RPS"};
constexpr int PLAYERS = 3;
constexpr int FRAME_EVERY = 16;

int WireMode() {
    const char* mode = std::getenv("TUMBO_FUZZ_MODE");
    const int wireMode = mode ? std::atoi(mode) : 0;
    return wireMode >= 0 && wireMode < 4 ? wireMode : 0;
}

void FailOnFault() {
    if (Faults::Count() > 0) {
        std::fprintf(stderr, "fault: %s\n", Faults::First().c_str());
        std::abort();
    }
}

void Apply(BaseGameMode& mode, int type, std::string data) {
    Proto::WrapMessage envelope;
    envelope.set_command(1);
    envelope.set_type(type);
    envelope.set_data(std::move(data));
    mode.OnMsgReceived(envelope);
}

class Match {
public:
    Match() : wireMode(WireMode()) {
        PrepareAccount(rig);
        RunScript(rig, "login\nscene Landing Page\nwait 0.5\nonline " + std::to_string(wireMode) +
                           " " + std::to_string(PLAYERS));
        mode = FindFirst<BaseGameMode>();
        FailOnFault();
    }

    /// The match, begun again in its scene once an ending has led to the result page. Until then
    /// the messages go on to the match that is over, as a server's may.
    BaseGameMode& Mode() {
        if (!mode) {
            Restart();
        }
        return *mode;
    }

    void Frame() {
        rig.GetEngine().Step(Rig::kFrameSeconds);
        FailOnFault();
    }

    /// One frame for every so many inputs.
    void Count() {
        if (++inputs % FRAME_EVERY == 0) {
            Frame();
        }
    }

private:
    /// Loads the match's scene again and starts it as the server did, without the lobby.
    void Restart() {
        const Ref<MultiplayerController> match = MultiplayerController::Instance();
        match->ChangeGameStatus(MultiGameStatus::LOADING);
        Scenes::Load(ONLINE_SCENES[wireMode]);
        while (!(mode = FindFirst<BaseGameMode>()) || GameStateManager::IsGameOver()) {
            Frame();
        }
        Frame();
        for (const auto& player : match->NetPlayers) {
            Proto::RespawnResponse spawn;
            spawn.set_playerid(player->NetID);
            spawn.set_characterid(player->CharID);
            spawn.set_skinid(player->CharID);
            spawn.mutable_position()->set_x(static_cast<float>(player->NetID) * 2 - 3);
            Apply(*mode, Response::RESPAWN_RESPONSE, spawn.SerializeAsString());
        }
        Proto::StartGameResponse start;
        start.set_starttime(TTimer::GetUTCTime() - match->ClientLatency);
        Apply(*mode, Response::START_GAME_RESPONSE, start.SerializeAsString());
        while (match->gameStatus != MultiGameStatus::PLAYING) {
            Frame();
        }
    }

    int wireMode;
    int inputs = 0;
    Ref<BaseGameMode> mode;
    Rig rig{{.firstScene = ""}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Match match;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (input.size() >= 2) {
        const int type = TYPES[static_cast<std::uint8_t>(input[0]) % std::size(TYPES)];
        const std::size_t length =
            std::min<std::size_t>(static_cast<std::uint8_t>(input[1]), input.size() - 2);
        Apply(match.Mode(), type, std::string(input.substr(2, length)));
        input.remove_prefix(2 + length);
    }
    match.Count();
    return 0;
}
