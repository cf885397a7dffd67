#pragma once

#include <limits>
#include <memory>

#include "characters/online_avatar.h"
#include "characters/stats/ability_types.h"
#include "realtime/match/net_player.h"

class ModelAnimationController;
class PlayerHandler;
class PlayerMovement;

namespace Proto {
class PlayerState;
}

/// Ties a character of an online match to its participant: it glides to wherever the server last
/// put it, acts out the server's events, and reports the moves that this client decides.
class NetworkCharacterController : public OnlineAvatar {
public:
    /// Set right after the component is added; without one it does nothing.
    std::shared_ptr<NetPlayer> netPlayer;
    /// The participant who last hit this character.
    int PusherID = 0;
    /// The kind that was being cast when the last blink or rift walk ended.
    Ability currAbility{};

    /// Where the character was when the last state arrived, and where that state puts it.
    Vec3 PrevPos{0};
    Vec3 NextPos{0};
    Vec3 NetVeloc{0};

    std::optional<bool> IsLocalParticipant() const override;

    /// Sends the movement of the local player, and on the host that of a bot.
    void OnTick(int tick);
    void UpdatePlayerState(const Proto::PlayerState& state);
    /// Puts the character there at once, as a blink or a respawn does: the glide under way ends
    /// there, and the next state's glide starts from there.
    void Teleport(Vec3 position);

    /// Adds the knock-out to the kill feed.
    static void KillReport(Ref<NetworkCharacterController> killer,
                           Ref<NetworkCharacterController> victim);

private:
    void OnStart() override { Bind(); }
    void OnFrame() override;

    /// False without a participant. A state may well arrive before the first frame.
    bool Bind();
    void ApplyEvent(int code);
    void StartEffect(Ability kind);
    void EndCast(Ability kind);
    void EndTeleport(Ability kind);

    Ref<PlayerHandler> playerHandler;
    Ref<PlayerMovement> basicMovement;
    Ref<ModelAnimationController> animationController;
    /// Seconds since the last state arrived. Until the first there is nowhere to glide to.
    float localDeltaTime = std::numeric_limits<float>::infinity();
    /// Said once a match, however often it happens.
    bool hasRefusedEvents = false;
};
