#pragma once

#include "engine/core/object.h"

/// What the match, its characters and its bots ask of an online match, below the online client
/// that plays one. The client's match controller is the one online match and registers itself as
/// it is made; while none lives there is no online match, and this client drives every bot.
class OnlineMatch {
public:
    virtual ~OnlineMatch() = default;

    /// Whether the server decides hits, pickups and the end of the match. Like the others, this
    /// is cheap and needs no controller to exist.
    static bool IsPlayingMulti();
    /// Whether this client drives the bots, as it always does outside an online match.
    static bool IsHostOfTheGame();
    /// Whether an online match is being played, past its count-down and before its end.
    static bool IsUnderWay();
    /// The local participant's team as gameplay counts it, from 1. Only in an online match.
    static int LocalClientTeamID();
    /// A participant's team as the server counts it, from 0, or -1 for one that the match lacks.
    /// Only in an online match.
    static int ServerTeamOf(int netId);

protected:
    /// Makes this the online match that the questions above are about, until it is destroyed.
    void RegisterAsTheMatch();

private:
    virtual bool IsOn() const = 0;
    virtual bool IsLocalHost() const = 0;
    virtual bool IsPlaying() const = 0;
    virtual int LocalTeam() const = 0;
    virtual int TeamOf(int netId) const = 0;

    static inline Ref<OnlineMatch> current;
};
