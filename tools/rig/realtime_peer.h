#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "realtime/net/realtime.pb.h"

/// The server's end of the realtime link, on loopback, for a test or a rig script to work by hand.
/// It shares no socket or framing code with the client. A call that would wait for ever throws in
/// its place.
class RealtimePeer {
public:
    RealtimePeer();
    ~RealtimePeer();
    RealtimePeer(const RealtimePeer&) = delete;
    RealtimePeer& operator=(const RealtimePeer&) = delete;

    int Port() const { return port; }
    /// Waits for the next client, and hangs up on the one before.
    void Accept();
    void HangUp();

    void SendBytes(std::string_view bytes);
    void Send(int type, const google::protobuf::MessageLite& payload);
    /// The next envelope, or nothing once the client has closed.
    std::optional<Proto::WrapMessage> Receive();

    /// An envelope as it is on the wire.
    static std::string FrameOf(int type, std::string_view data = {});

private:
    std::optional<std::string> ReceiveBytes(std::size_t count);

    int listener = -1;
    int client = -1;
    int port = 0;
};

/// The health of every playable character and skin, at the level that a player's avatar has
/// online, from the content. Call it on the game's thread.
std::map<std::string, float> RosterHealth();

/// Polls `condition` in real time, for what another thread or process brings about.
void AwaitInRealTime(const std::function<bool()>& condition);

/// A game server in miniature, on loopback, for any number of clients. It answers the version
/// check and pings, keeps parties, runs one lobby, and once every human has loaded it spawns the
/// participants and plays the match: it integrates the movement that it is sent, echoes casts with
/// their start and end codes, echoes emotes and ticks the clock. It decides no rule of any mode:
/// hits, pickups and the end come from the test, through `Send`.
class LobbyPeer {
public:
    struct Participant {
        int id = 0;
        std::string name;
        std::string character;
        std::string skin;
        int team = 0;
        bool isBot = false;
        bool isReady = false;
        bool hasLoaded = false;
        /// On the ground plane.
        float x = 0;
        float z = 0;
        float health = 0;
        float maxHealth = 0;
        int candies = 0;
    };

    /// Seconds between two states of the match.
    static constexpr float TICK_SECONDS = 0.06F;

    LobbyPeer();
    ~LobbyPeer();
    LobbyPeer(const LobbyPeer&) = delete;
    LobbyPeer& operator=(const LobbyPeer&) = delete;

    int Port() const { return port; }

    /// The mode that a party's match is played in, since a party asks for mode 0.
    void SetPartyMode(int mode);
    /// Ticks after its start at which a cast sends its end code; 0 never sends it.
    void SetCastTicks(int ticks);
    /// The reason that it gives for cancelling a search; 1 sends the player back to the menu.
    void SetCancelReason(int reason);
    /// Where the match waits until this is called again: the lobby does not start loading, or
    /// the loaded match does not start.
    enum class Hold { NOTHING, LOBBY, LOADING };
    void HoldAt(Hold phase);
    /// The lobby starts loading only once it holds this many, bots included.
    void SetRoomSize(int count);
    /// What characters have at their spawn, by the key of a character or skin. One that is not
    /// named has 100.
    void SetFullHealth(std::map<std::string, float> healthByCharacter);
    /// A participant's health from now on, as a server counts it after a hit or a heal.
    void SetHealth(int playerId, float health);
    /// Where a participant stands from now on, as the server has it after a blink.
    void SetPlace(int playerId, float x, float z);
    /// The candies that a participant carries from now on, as the server counts them.
    void SetCandies(int playerId, int candies);
    /// From now on the match's states go out only as `Advance` lets its time pass, not by the
    /// wall clock, so that a test's game and its server keep one clock however slow the machine.
    void KeepTimeByHand();
    /// Whether a state falls due within this much of the match's time, kept by hand.
    bool IsTickDue(double seconds) const;
    /// Lets this much of the match's time pass, and sends the states that fall due; how many a
    /// client took.
    int Advance(double seconds);

    /// To every client, or to the client of one participant.
    void Send(int type, const google::protobuf::MessageLite& payload);
    void SendTo(int playerId, int type, const google::protobuf::MessageLite& payload);
    void SendBytesTo(int playerId, std::string_view bytes);
    /// To every connected client, in a match or not, as a server that answers out of turn.
    void SendToEveryone(int type, const std::string& payload);
    /// Closes the connection of a participant's client, as a failing server would.
    void HangUp(int playerId);
    /// Whether the client of a participant is still connected.
    bool HasClient(int playerId) const;
    /// Ends the match for everybody.
    void EndMatch(int winnerTeam);

    std::vector<Participant> Participants() const;
    std::optional<Participant> Find(int playerId) const;
    bool IsPlaying() const;
    bool IsLoading() const;
    int Tick() const;
    /// How many requests of this type have arrived, from all clients.
    int CountOf(int requestType) const;
    /// The latest request of this type, as it arrived.
    std::optional<Proto::WrapMessage> Last(int requestType) const;

private:
    struct Client;

    void Run();
    void Accept();
    void Read(Client& client);
    void Handle(Client& client, const Proto::WrapMessage& request);
    void Join(Client& client, const Proto::MatchRequest& request);
    void Leave(int playerId);
    void MaybeStartLoading();
    void MaybeStartMatch();
    /// Whether a client took the state.
    bool Step();
    /// Whether any client took it.
    bool Broadcast(int type, const std::string& data);
    bool Write(Client& client, int type, const std::string& data);
    Proto::PlayerInfo InfoOf(const Participant& participant) const;
    Proto::MatchResponse MatchAnswerFor(int playerId) const;
    Client* ClientOf(int playerId);
    int FreeId() const;
    int TeamFor(int reservedTeam) const;

    int listener = -1;
    int port = 0;
    int wakeUp[2] = {-1, -1};
    bool stopping = false;

    mutable std::mutex lock;
    std::vector<std::unique_ptr<Client>> clients;
    std::vector<Participant> participants;
    /// Party ids by member, and the parties that have been answered.
    std::map<int, std::string> partyOf;
    std::set<std::string> answeredParties;
    std::map<std::string, float> fullHealth;
    int partyMode = -1;
    int castTicks = 5;
    int cancelReason = 1;
    Hold hold = Hold::NOTHING;
    std::size_t roomSize = 1;
    int mode = 0;
    int hostId = -1;
    bool isLoading = false;
    bool isPlaying = false;
    int tick = 0;
    std::chrono::steady_clock::time_point nextTick;
    bool isTimedByHand = false;
    /// Microseconds of the match's time since the last state, when it is kept by hand.
    std::int64_t sinceTick = 0;
    std::map<int, std::pair<float, float>> velocities;
    /// Event codes due at a tick, by participant.
    std::multimap<int, std::pair<int, int>> dueEvents;
    std::map<int, int> counts;
    std::map<int, Proto::WrapMessage> latest;
    std::thread worker;
};
