/*
 * Copies one participant out of the server's message; IsLocalPlayer is not in the list and keeps
 * its default, false.
 */
#include "realtime/match/net_player.h"

#include "realtime/net/realtime.pb.h"

NetPlayer::NetPlayer(const Proto::PlayerInfo& info)
    : NetClient{.NetID = info.playeridingame(),
                .Name = info.playername(),
                .IsReady = info.isready(),
                .IsBot = info.isbot()},
      Score(info.point()),
      CharID(info.characterid()),
      TeamID(info.team()) {}
