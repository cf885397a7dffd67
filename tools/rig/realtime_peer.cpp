/*
 * Runs small match servers on the loopback address that speak the game's framing: a length, then a
 * WrapMessage. RealtimePeer serves one client with blocking calls, as its caller directs.
 * LobbyPeer has a worker thread that accepts clients, cuts their bytes into messages, answers them
 * and takes a match from the lobby through loading to play. The worker and the public methods
 * share the state under one lock, which the private helpers expect to be held already. During play
 * each Step moves the participants and sends out their state.
 */
#include "rig/realtime_peer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "characters/player_handler.h"
#include "engine/content/content.h"
#include "foundation/data/character_list.h"
#include "realtime/net/message_codes.h"

namespace {

// How long RealtimePeer blocks on a socket, and AwaitInRealTime waits, before an exception ends
// it.
constexpr std::chrono::seconds PATIENCE{30};

// Passes the result of a system call through, or throws what errno holds when the result is
// negative. The call should be the argument itself, so that nothing in between changes errno. Zero
// passes, which is how ReceiveBytes gets to see a closed connection.
template <class Result>
Result Checked(Result result, const char* what) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), what);
    }
    return result;
}

/// Listens on a free port of the loopback address, and returns the port.
int ListenOnLoopback(int listener) {
    // The port is left at 0, so bind lets the system choose a free one, and getsockname then reads
    // which it was. It comes in network byte order, hence ntohs.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    Checked(bind(listener, reinterpret_cast<sockaddr*>(&address), size), "bind");
    Checked(listen(listener, SOMAXCONN), "listen");
    Checked(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    return ntohs(address.sin_port);
}

}  // namespace

// The socket listens once this returns, so a client may connect before Accept is called and waits
// in the queue until then.
RealtimePeer::RealtimePeer()
    : listener(Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket")) {
    // Accepted sockets inherit these.
    const timeval timeout{.tv_sec = PATIENCE.count()};
    const int on = 1;
    // On Linux the receive timeout bounds accept as well, so Accept, ReceiveBytes and SendBytes
    // throw after 30 seconds without progress instead of hanging.
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(listener, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    // Small frames leave at once instead of being held back to be joined with later ones.
    setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    port = ListenOnLoopback(listener);
}

RealtimePeer::~RealtimePeer() {
    HangUp();
    close(listener);
}

// Serves one client at a time: the former connection is closed before the next is taken. Throws
// when nobody connects within the timeout.
void RealtimePeer::Accept() {
    HangUp();
    client = Checked(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC), "accept");
}

// The -1 makes a second call do nothing, so Accept and the destructor can call this whether or not
// a client is there.
void RealtimePeer::HangUp() {
    if (client >= 0) {
        close(client);
        client = -1;
    }
}

// send may take a part of the bytes, so the loop goes on with the rest. With MSG_NOSIGNAL a closed
// connection gives an error, which Checked throws, in place of a SIGPIPE that would end the
// process.
void RealtimePeer::SendBytes(std::string_view bytes) {
    while (!bytes.empty()) {
        bytes.remove_prefix(
            Checked(send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL), "send"));
    }
}

void RealtimePeer::Send(int type, const google::protobuf::MessageLite& payload) {
    SendBytes(FrameOf(type, payload.SerializeAsString()));
}

// Reads one frame. The length comes first, seven bits to a byte with the lowest bits in front, and
// the top bit of a byte says that another follows: the bytes AC 02 give 44 + (2 << 7) = 300. The
// result is empty when the client closed the connection where a length byte was due; a close
// inside the envelope throws, from value().
std::optional<Proto::WrapMessage> RealtimePeer::Receive() {
    std::size_t length = 0;
    for (int shift = 0, more = 1; more; shift += 7) {
        const std::optional<std::string> byte = ReceiveBytes(1);
        if (!byte) {
            return std::nullopt;
        }
        length |= static_cast<std::size_t>(byte->front() & 0x7f) << shift;
        more = byte->front() & 0x80;
    }
    Proto::WrapMessage envelope;
    if (!envelope.ParseFromString(ReceiveBytes(length).value())) {
        throw std::runtime_error("the client sent something that is not an envelope");
    }
    return envelope;
}

// Collects exactly this many bytes, as recv may return fewer. A close before that gives an empty
// result and drops what had arrived, while a timeout throws. A count of 0 returns an empty string
// without touching the socket.
std::optional<std::string> RealtimePeer::ReceiveBytes(std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t held = 0; held < count;) {
        const ssize_t got = Checked(recv(client, &bytes[held], count - held, 0), "recv");
        if (got == 0) {
            return std::nullopt;
        }
        held += got;
    }
    return bytes;
}

// Builds the frames that Receive and LobbyPeer::Read take apart. Empty data leaves the envelope's
// field unset. A size up to 127 takes one byte in front, a larger one two or more.
std::string RealtimePeer::FrameOf(int type, std::string_view data) {
    Proto::WrapMessage envelope;
    envelope.set_type(type);
    if (!data.empty()) {
        envelope.set_data(std::string(data));
    }
    std::string frame;
    std::size_t length = envelope.ByteSizeLong();
    for (; length > 0x7f; length >>= 7) {
        // The cast keeps the low eight bits. For 300, which is 0x12C, that is 0xAC: the low seven
        // bits and the mark that more follow. The shift then leaves 2 for the last byte.
        frame += static_cast<char>(length | 0x80);
    }
    frame += static_cast<char>(length);
    return frame + envelope.SerializeAsString();
}

// Reads the health off each playable character's template. A character whose template has no
// PlayerHandler is left out, and MaybeStartMatch then gives it DEFAULT_HEALTH.
std::map<std::string, float> RosterHealth() {
    std::map<std::string, float> health;
    for (const CharacterList::Character& entry :
         Content::Load<CharacterList>("characters/playable")->PlayerCharacters) {
        if (const auto player = entry.CharacterTemplate->Get<PlayerHandler>()) {
            health[entry.characterName] = player->GetHealthPoint();
        }
    }
    return health;
}

// A condition that already holds returns at once, without a sleep. The loop runs no frames, so the
// change has to come from the condition's own code or from another thread, such as LobbyPeer's
// worker.
void AwaitInRealTime(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("gave up waiting");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

// ---- The peer that plays a match

namespace {

using Request = TFYServer::RequestType;
using Response = TFYServer::ResponseType;
using Code = TFYServer::PlayerOneTimeEventType;

// Ids run from 0 to 9, and FreeId has none to give beyond that.
constexpr int MAX_PARTICIPANTS = 10;
// In whole microseconds, so that Advance can add and subtract time without rounding errors that
// build up.
constexpr auto kTickMicroseconds = static_cast<std::int64_t>(LobbyPeer::TICK_SECONDS * 1e6F);
/// Teams by wire mode: Orb Rush, Battle Royale, Payload and RPS Mode.
constexpr int TEAMS[] = {2, 10, 2, 3};
// For a character that SetFullHealth was given no number for.
constexpr float DEFAULT_HEALTH = 100;

/// The codes that start and end a cast of each kind on the wire.
const std::map<int, std::pair<int, int>> CAST_CODES = {
    {0, {Code::INITIATE_BLINK, Code::END_BLINK}},
    {1, {Code::START_DASH, Code::END_DASH}},
    {2, {Code::START_HEALING_DASH, Code::END_HEALING_DASH}},
    {3, {Code::START_BULLET_DASH, Code::END_BULLET_DASH}},
    {4, {Code::START_LIGHTNING_DASH, Code::END_LIGHTNING_DASH}},
    {5, {Code::INITIATE_PULL_SMACK, Code::END_PULL_SMACK}},
    {6, {Code::START_DASH, Code::END_DASH}},
    {7, {Code::START_BULLET_STORM, Code::END_BULLET_STORM}},
    {8, {Code::START_EPIC_DASH, Code::END_EPIC_DASH}},
    {9, {Code::START_SUPER_HEAL, Code::END_SUPER_HEAL}},
    {10, {Code::START_LEAP, Code::END_LEAP}},
    {11, {Code::INITIATE_RIFT_WALK, Code::END_RIFT_WALK}},
    {12, {Code::START_TESLA_COIL, Code::END_TESLA_COIL}},
    {13, {Code::START_BOO_NORMAL, Code::END_BOO_NORMAL}},
    {14, {Code::START_BOO_SPECIAL, Code::END_BOO_SPECIAL}},
    {15, {Code::FEAR_START, Code::FEAR_END}},
    {17, {Code::START_ROCK_BASH, Code::END_ROCK_BASH}},
    {18, {Code::START_SHIELD_UP, Code::END_SHIELD_UP}},
    {19, {Code::START_SPRAY_DASH, Code::END_SPRAY_DASH}},
    {20, {Code::START_POISON_DASH, Code::END_POISON_DASH}},
};

// Wall-clock time, for the times that are sent to clients. The ticks go by the steady clock, which
// a change of the system's time does not move.
std::int64_t NowMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Reads an envelope's payload as the given message. The caller picks the type that belongs to the
// envelope's number, which is not checked here. An empty payload leaves the fields at their
// defaults.
template <class Message>
Message Parsed(const Proto::WrapMessage& envelope) {
    Message message;
    message.ParseFromString(envelope.data());
    return message;
}

}  // namespace

// One connection, with the bytes that have arrived but do not yet make a whole message. A socket
// of -1 marks it as closed, for Run to remove.
struct LobbyPeer::Client {
    int socket = -1;
    std::string buffer;
    /// The participant that this client plays, once it has one.
    int playerId = -1;
};

// The thread starts last, since Run uses the listener and the pipe from its first turn. The
// listener does not block, so that Accept can take connections until none is waiting.
LobbyPeer::LobbyPeer()
    : listener(Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0), "socket")) {
    port = ListenOnLoopback(listener);
    Checked(pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK), "pipe");
    worker = std::thread([this] { Run(); });
}

// The byte in the pipe ends a poll in progress at once instead of at its timeout. The sockets are
// closed after the join, because the worker may use them until then.
LobbyPeer::~LobbyPeer() {
    {
        const std::lock_guard guard(lock);
        stopping = true;
    }
    const char byte = 0;
    [[maybe_unused]] const auto written = write(wakeUp[1], &byte, 1);
    worker.join();
    for (const auto& client : clients) {
        close(client->socket);
    }
    close(listener);
    close(wakeUp[0]);
    close(wakeUp[1]);
}

// A negative mode leaves the choice to the clients' own requests.
void LobbyPeer::SetPartyMode(int wireMode) {
    const std::lock_guard guard(lock);
    partyMode = wireMode;
}

// Read when a match starts, so a change during play waits for the next match.
void LobbyPeer::SetFullHealth(std::map<std::string, float> healthByCharacter) {
    const std::lock_guard guard(lock);
    fullHealth = std::move(healthByCharacter);
}

// Shows in the next Step. MaybeStartMatch fills everyone's health anew, so a value set before play
// begins is lost. An id that is not in the room is ignored.
void LobbyPeer::SetHealth(int playerId, float health) {
    const std::lock_guard guard(lock);
    for (Participant& participant : participants) {
        if (participant.id == playerId) {
            participant.health = health;
        }
    }
}

// The next Step moves the participant on from here at its latest velocity. MaybeStartMatch gives
// out places anew, so this too is for use during play.
void LobbyPeer::SetPlace(int playerId, float x, float z) {
    const std::lock_guard guard(lock);
    for (Participant& participant : participants) {
        if (participant.id == playerId) {
            participant.x = x;
            participant.z = z;
        }
    }
}

void LobbyPeer::SetCandies(int playerId, int candies) {
    const std::lock_guard guard(lock);
    for (Participant& participant : participants) {
        if (participant.id == playerId) {
            participant.candies = candies;
        }
    }
}

// Stops the worker from stepping the match, so that its time passes through Advance alone. The
// worker goes on answering messages.
void LobbyPeer::KeepTimeByHand() {
    const std::lock_guard guard(lock);
    isTimedByHand = true;
}

// Tells whether Advance with the same time would step now, without moving the clock.
bool LobbyPeer::IsTickDue(double seconds) const {
    const std::lock_guard guard(lock);
    return isPlaying && sinceTick + std::llround(seconds * 1e6) >= kTickMicroseconds;
}

// Steps as often as the time gone by allows and keeps the rest for the next call. If a tick were
// 50000 microseconds and 30000 were left over, 0.08 seconds would make 110000: two steps, with
// 10000 kept. Returns how many of the steps reached a client. Call KeepTimeByHand first, or the
// worker steps the match as well.
int LobbyPeer::Advance(double seconds) {
    const std::lock_guard guard(lock);
    if (!isPlaying) {
        return 0;
    }
    sinceTick += std::llround(seconds * 1e6);
    int sent = 0;
    for (; sinceTick >= kTickMicroseconds; sinceTick -= kTickMicroseconds) {
        sent += Step() ? 1 : 0;
    }
    return sent;
}

void LobbyPeer::SetCancelReason(int reason) {
    const std::lock_guard guard(lock);
    cancelReason = reason;
}

// Applies to casts that are asked for afterwards. With 0 the end of a cast is not sent at all.
void LobbyPeer::SetCastTicks(int ticks) {
    const std::lock_guard guard(lock);
    castTicks = ticks;
}

// Reaches the clients that have a participant; SendToEveryone also reaches those that have not
// joined.
void LobbyPeer::Send(int type, const google::protobuf::MessageLite& payload) {
    const std::lock_guard guard(lock);
    Broadcast(type, payload.SerializeAsString());
}

void LobbyPeer::SendTo(int playerId, int type, const google::protobuf::MessageLite& payload) {
    const std::lock_guard guard(lock);
    if (Client* client = ClientOf(playerId)) {
        Write(*client, type, payload.SerializeAsString());
    }
}

// Writes the bytes as they are, without envelope or length, so a caller can send a frame in
// pieces.
void LobbyPeer::SendBytesTo(int playerId, std::string_view bytes) {
    const std::lock_guard guard(lock);
    if (Client* client = ClientOf(playerId)) {
        for (std::string_view rest = bytes; !rest.empty();) {
            const ssize_t sent = send(client->socket, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                break;
            }
            rest.remove_prefix(sent);
        }
    }
}

void LobbyPeer::SendToEveryone(int type, const std::string& payload) {
    const std::lock_guard guard(lock);
    for (const auto& client : clients) {
        Write(*client, type, payload);
    }
}

// Shuts the connection down without closing it. The worker then reads its end and closes the
// socket itself, so the number cannot pass to a new connection while the worker still watches it.
void LobbyPeer::HangUp(int playerId) {
    const std::lock_guard guard(lock);
    if (Client* client = ClientOf(playerId)) {
        shutdown(client->socket, SHUT_RDWR);
    }
}

bool LobbyPeer::HasClient(int playerId) const {
    const std::lock_guard guard(lock);
    return std::ranges::any_of(clients, [&](const std::unique_ptr<Client>& client) {
        return client->playerId == playerId && client->socket >= 0;
    });
}

// The result goes out before the room is emptied, because it lists the participants and Broadcast
// passes over clients without a playerId. The room size, the other settings and the counts of
// requests stay for the next match.
void LobbyPeer::EndMatch(int winnerTeam) {
    const std::lock_guard guard(lock);
    Proto::EndMatchResponse end;
    end.set_winnerteam(winnerTeam);
    for (const Participant& participant : participants) {
        *end.add_playerlist() = InfoOf(participant);
    }
    Broadcast(Response::ENDMATCH_RESPONSE, end.SerializeAsString());
    // The clients stay connected for their next match.
    isPlaying = false;
    participants.clear();
    velocities.clear();
    dueEvents.clear();
    // Lets a party ask for a match again; its next request would otherwise be skipped as already
    // answered.
    answeredParties.clear();
    hostId = -1;
    tick = 0;
    for (const auto& client : clients) {
        client->playerId = -1;
    }
}

// A copy, since the worker may change the list as soon as the lock is released.
std::vector<LobbyPeer::Participant> LobbyPeer::Participants() const {
    const std::lock_guard guard(lock);
    return participants;
}

std::optional<LobbyPeer::Participant> LobbyPeer::Find(int playerId) const {
    const std::lock_guard guard(lock);
    for (const Participant& participant : participants) {
        if (participant.id == playerId) {
            return participant;
        }
    }
    return std::nullopt;
}

// Checks both phases again, as what they wait for may have arrived during the old hold, with no
// further request on its way to set them off.
void LobbyPeer::HoldAt(Hold phase) {
    const std::lock_guard guard(lock);
    hold = phase;
    MaybeStartLoading();
    MaybeStartMatch();
}

// At least 1, so that an empty room does not start loading. The new size counts from the next
// check, which a bot, a ready status or HoldAt brings about.
void LobbyPeer::SetRoomSize(int count) {
    const std::lock_guard guard(lock);
    roomSize = static_cast<std::size_t>(std::max(count, 1));
}

bool LobbyPeer::IsLoading() const {
    const std::lock_guard guard(lock);
    return isLoading;
}

bool LobbyPeer::IsPlaying() const {
    const std::lock_guard guard(lock);
    return isPlaying;
}

int LobbyPeer::Tick() const {
    const std::lock_guard guard(lock);
    return tick;
}

// Counts from the server's creation, across matches. The worker holds the lock from counting a
// request until it has handled it, so a request that is counted here has also been dealt with.
int LobbyPeer::CountOf(int requestType) const {
    const std::lock_guard guard(lock);
    const auto found = counts.find(requestType);
    return found == counts.end() ? 0 : found->second;
}

std::optional<Proto::WrapMessage> LobbyPeer::Last(int requestType) const {
    const std::lock_guard guard(lock);
    const auto found = latest.find(requestType);
    return found == latest.end() ? std::nullopt : std::optional(found->second);
}

// Each turn lists the sockets under the lock, waits without it so that callers get their chance,
// and takes it again to serve what has arrived.
void LobbyPeer::Run() {
    for (;;) {
        std::vector<pollfd> watched{{.fd = listener, .events = POLLIN},
                                    {.fd = wakeUp[0], .events = POLLIN}};
        {
            const std::lock_guard guard(lock);
            if (stopping) {
                return;
            }
            for (const auto& client : clients) {
                watched.push_back({.fd = client->socket, .events = POLLIN});
            }
        }
        // The 5 milliseconds limit how long a due tick or a new client's first message waits when
        // the other sockets are quiet.
        poll(watched.data(), watched.size(), 5);
        const std::lock_guard guard(lock);
        if (watched[0].revents & POLLIN) {
            Accept();
        }
        // Clients start at 2, after the listener and the pipe, and are found again by their
        // socket. One that was accepted in this turn is not watched until the next.
        for (std::size_t i = 2; i < watched.size(); ++i) {
            if (watched[i].revents & (POLLIN | POLLHUP | POLLERR)) {
                for (const auto& client : clients) {
                    if (client->socket == watched[i].fd) {
                        Read(*client);
                        break;
                    }
                }
            }
        }
        std::erase_if(clients, [this](const std::unique_ptr<Client>& client) {
            if (client->socket >= 0) {
                return false;
            }
            // A client lost during loading or play keeps its participant in the match; in the
            // lobby its place is given up.
            if (client->playerId >= 0 && !isLoading && !isPlaying) {
                Leave(client->playerId);
            }
            return true;
        });
        // One step a turn at most. Step moves nextTick on by a single tick, so ticks that are
        // overdue are made up in the turns that follow.
        if (isPlaying && !isTimedByHand && std::chrono::steady_clock::now() >= nextTick) {
            Step();
        }
    }
}

void LobbyPeer::Accept() {
    // Ends when accept4 reports that nobody is waiting. The accepted sockets do block, as Linux
    // does not pass the listener's flag on, which is why Read uses MSG_DONTWAIT.
    for (int socket; (socket = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        auto client = std::make_unique<Client>();
        client->socket = socket;
        clients.push_back(std::move(client));
    }
}

// Takes up to 4096 bytes a turn; poll reports again if more are waiting. Handles the complete
// messages in the buffer, in order, and leaves a partial one for the next call.
void LobbyPeer::Read(Client& client) {
    char bytes[4096];
    const ssize_t got = recv(client.socket, bytes, sizeof bytes, MSG_DONTWAIT);
    if (got <= 0) {
        // 0 means that the client closed its side. Having no data at the moment is no reason to
        // close.
        if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK)) {
            // Marked, not removed: Run is walking the list of clients at this point and erases
            // this one afterwards.
            close(client.socket);
            client.socket = -1;
        }
        return;
    }
    client.buffer.append(bytes, got);
    for (;;) {
        std::size_t length = 0;
        std::size_t used = 0;
        bool complete = false;
        for (int shift = 0; used < client.buffer.size() && shift < 35; shift += 7) {
            const auto byte = static_cast<unsigned char>(client.buffer[used++]);
            length |= static_cast<std::size_t>(byte & 0x7f) << shift;
            if (!(byte & 0x80)) {
                complete = true;
                break;
            }
        }
        // The message lies between used and used + length. Unless all of it is there nothing is
        // taken from the buffer, and the next call reads the length afresh.
        if (!complete || client.buffer.size() < used + length) {
            return;
        }
        Proto::WrapMessage request;
        request.ParseFromString(client.buffer.substr(used, length));
        client.buffer.erase(0, used + length);
        ++counts[request.type()];
        latest[request.type()] = request;
        Handle(client, request);
    }
}

// Answers one request. A type without a case has no effect beyond the count and the copy that Read
// keeps.
void LobbyPeer::Handle(Client& client, const Proto::WrapMessage& request) {
    switch (request.type()) {
        case Request::PING_REQUEST:
            Write(client, Response::PING_RESPONSE, {});
            break;
        case Request::MASTER_DATA_REQUEST: {
            Proto::MasterDataResponse accepted;
            accepted.set_code(0);
            Write(client, Response::MASTER_DATA_RESPONSE, accepted.SerializeAsString());
            break;
        }
        case Request::GUEST_REGISTER_REQUEST:
            Write(client, Response::GUEST_REGISTER_RESPONSE, {});
            break;
        case Request::MATCH_REQUEST:
            Join(client, Parsed<Proto::MatchRequest>(request));
            break;
        case Request::CREATE_BOT_REQUEST: {
            const auto bot = Parsed<Proto::CreateBotRequest>(request);
            const int id = FreeId();
            // A bot is refused once loading has begun, when the ids are used up, and from a client
            // whose id is not the host's.
            if (client.playerId != hostId || id < 0 || isLoading || isPlaying) {
                break;
            }
            participants.push_back({.id = id,
                                    .name = bot.playername(),
                                    .character = bot.characterid(),
                                    .team = TeamFor(-1),
                                    .isBot = true,
                                    .isReady = true});
            Proto::MatchUpdateResponse update;
            *update.mutable_player() = InfoOf(participants.back());
            // 0 tells of an arrival or a bot added; Leave sends 1 for a departure.
            update.set_state(0);
            update.set_hostid(hostId);
            Broadcast(Response::MATCHUPDATE_RESPONSE, update.SerializeAsString());
            MaybeStartLoading();
            break;
        }
        case Request::LEAVE_REQUEST:
            if (client.playerId >= 0) {
                // The id is cleared before Leave runs, so its broadcast passes over the client
                // that is going.
                Leave(std::exchange(client.playerId, -1));
            }
            break;
        case Request::PLAYER_READY_STATUS_REQUEST:
            for (Participant& participant : participants) {
                if (participant.id == client.playerId) {
                    participant.isReady =
                        Parsed<Proto::PlayerReadyStatusRequest>(request).isready();
                    Proto::PlayerReadyStatusResponse ready;
                    *ready.mutable_player() = InfoOf(participant);
                    Broadcast(Response::PLAYER_READY_STATUS_RESPONSE, ready.SerializeAsString());
                }
            }
            MaybeStartLoading();
            break;
        case Request::SCENE_LOADED_REQUEST:
            for (Participant& participant : participants) {
                participant.hasLoaded = participant.hasLoaded || participant.id == client.playerId;
            }
            MaybeStartMatch();
            break;
        case Request::CREATE_PARTY_REQUEST:
            // Kept by socket, since a client can be in a party before it has a participant.
            partyOf[client.socket] = Parsed<Proto::CreatePartyRequest>(request).partyid();
            break;
        case Request::JOIN_PARTY_REQUEST:
            partyOf[client.socket] = Parsed<Proto::JoinPartyRequest>(request).partyid();
            break;
        case Request::LEAVE_PARTY_REQUEST:
            partyOf.erase(client.socket);
            break;
        case Request::PARTY_MATCH_REQUEST: {
            const auto party = Parsed<Proto::PartyMatchRequest>(request);
            // The first request answers for the whole party. insert fails for the same party's
            // later ones, until EndMatch clears the set.
            if (!answeredParties.insert(party.partyid()).second) {
                break;
            }
            mode = partyMode >= 0 ? partyMode : party.gamemode();
            partyOf[client.socket] = party.partyid();
            Proto::PartyMatchResponse answer;
            answer.set_matchid("party-" + party.partyid());
            answer.set_teamid(0);
            for (const auto& member : clients) {
                // The contains check keeps the [] from adding an entry for a client that is in no
                // party.
                if (partyOf.contains(member->socket) &&
                    partyOf[member->socket] == party.partyid()) {
                    Write(*member, Response::PARTY_MATCH_RESPONSE, answer.SerializeAsString());
                }
            }
            break;
        }
        case Request::CANCEL_MATCHMAKING_REQUEST: {
            Proto::CancelMatchResponse cancelled;
            cancelled.set_reason(cancelReason);
            Write(client, Response::CANCELMATCH_RESPONSE, cancelled.SerializeAsString());
            break;
        }
        case Request::MOVE_REQUEST: {
            const auto move = Parsed<Proto::MoveRequest>(request);
            // The bot id counts when it belongs to a bot in the room; otherwise the move is the
            // sender's own. If 3 is a bot, a botid of 3 steers it, while a botid of 0 moves the
            // sender when participant 0 is a human.
            const bool isBot = std::ranges::any_of(participants, [&](const Participant& p) {
                return p.isBot && p.id == move.botid();
            });
            const int who = isBot ? move.botid() : client.playerId;
            // Stays in force until the next move request, so the participant goes on at this speed
            // in each Step. The wire's y is the z of the map.
            velocities[who] = {move.veloc().x(), move.veloc().y()};
            break;
        }
        case Request::ACTION_REQUEST: {
            const auto action = Parsed<Proto::ActionRequest>(request);
            const int who = action.botid() >= 0 ? action.botid() : client.playerId;
            Proto::ActionResponse echo;
            echo.set_tick(tick);
            echo.set_playerid(who);
            echo.set_abilitytype(action.abilitytype());
            *echo.mutable_direction() = action.direction();
            *echo.mutable_endpos() = action.endpos();
            Broadcast(Response::ACTION_RESPONSE, echo.SerializeAsString());
            // An ability without a row in the table, such as 16, uses the general action codes.
            const auto codes = CAST_CODES.find(action.abilitytype());
            const auto [start, end] = codes == CAST_CODES.end()
                                          ? std::pair(Code::START_ACTION, Code::END_ACTION)
                                          : codes->second;
            // The sync of the current tick has already gone out, so the next is the earliest that
            // can carry a code. An action at tick 40 with castTicks of 5 starts in the sync of
            // tick 41 and ends in that of tick 46.
            dueEvents.emplace(tick + 1, std::pair(who, start));
            if (castTicks > 0) {
                dueEvents.emplace(tick + 1 + castTicks, std::pair(who, end));
            }
            break;
        }
        case Request::EMOTE_REQUEST: {
            const auto emote = Parsed<Proto::EmoteRequest>(request);
            Broadcast(Response::EMOTE_RESPONSE, emote.SerializeAsString());
            break;
        }
        default:
            break;
    }
}

// Gives the client the lowest free id, and makes it host if there is none. The others hear of the
// newcomer, while the newcomer gets the whole list with itself on it. The request goes unanswered
// when the client already has a participant, the room is full, or loading or play has begun.
void LobbyPeer::Join(Client& client, const Proto::MatchRequest& request) {
    const int id = FreeId();
    if (client.playerId >= 0 || id < 0 || isLoading || isPlaying) {
        return;
    }
    if (participants.empty() || request.gamemode() != 0) {
        // The first to join sets the mode, and a later request changes it if its gamemode is not
        // 0. A request with a match id takes the mode of SetPartyMode, if there is one: with
        // partyMode 3, a gamemode of 1 becomes 3.
        mode = request.matchid().empty() || partyMode < 0 ? request.gamemode() : partyMode;
    }
    client.playerId = id;
    if (hostId < 0) {
        hostId = id;
    }
    // TeamFor depends on the mode settled above, and counts the teams before the newcomer is on
    // the list.
    participants.push_back({.id = id,
                            .name = request.playername(),
                            .character = request.characterid(),
                            .skin = request.skinid(),
                            .team = TeamFor(request.reservedteamid())});
    for (const auto& other : clients) {
        if (other->playerId >= 0 && other.get() != &client) {
            Proto::MatchUpdateResponse update;
            *update.mutable_player() = InfoOf(participants.back());
            update.set_state(0);
            update.set_hostid(hostId);
            Write(*other, Response::MATCHUPDATE_RESPONSE, update.SerializeAsString());
        }
    }
    Write(client, Response::MATCH_RESPONSE, MatchAnswerFor(id).SerializeAsString());
}

// Tells the clients who left and who is host now. An id that is not in the room does nothing; a
// freed id goes to the next to join.
void LobbyPeer::Leave(int playerId) {
    const auto found = std::ranges::find(participants, playerId, &Participant::id);
    if (found == participants.end()) {
        return;
    }
    // Described before the erase, after which found is no longer valid.
    Proto::MatchUpdateResponse update;
    *update.mutable_player() = InfoOf(*found);
    participants.erase(found);
    // The first human left on the list takes over. With none left hostId stays -1, and the next
    // client to join becomes host.
    if (hostId == playerId) {
        hostId = -1;
        for (const Participant& participant : participants) {
            if (!participant.isBot) {
                hostId = participant.id;
                break;
            }
        }
    }
    update.set_state(1);
    update.set_hostid(hostId);
    Broadcast(Response::MATCHUPDATE_RESPONSE, update.SerializeAsString());
}

// Begins loading once the room has its size and each human is ready. It is called after a bot is
// added, a ready status changes or the hold is set, and does nothing while a condition is unmet.
void LobbyPeer::MaybeStartLoading() {
    const bool allReady = std::ranges::all_of(
        participants, [](const Participant& p) { return p.isBot || p.isReady; });
    if (hold == Hold::LOBBY || isLoading || isPlaying || participants.size() < roomSize ||
        !allReady) {
        return;
    }
    isLoading = true;
    Proto::StartLoadingResponse loading;
    loading.set_code(0);
    loading.set_mapname("peer");
    Broadcast(Response::START_LOADING_RESPONSE, loading.SerializeAsString());
}

// Begins play once each human has loaded; bots have no client that could report it. Sends the
// teams' signs in RPS mode, then a spawn for each participant, then the start. Steps are held off
// until isPlaying is set at the end, so they find health and places filled in.
void LobbyPeer::MaybeStartMatch() {
    const bool allLoaded = std::ranges::all_of(
        participants, [](const Participant& p) { return p.isBot || p.hasLoaded; });
    if (hold == Hold::LOADING || !isLoading || isPlaying || !allLoaded) {
        return;
    }
    if (mode == TFYServer::WireMode::RPS) {
        Proto::RPSGameValue signs;
        // Team 0 gets sign 0, team 1 sign 1 and team 2 sign 2, each with a score of 0.
        for (int team = 0; team < TEAMS[TFYServer::WireMode::RPS]; ++team) {
            signs.add_teamtypes(team);
            signs.add_teamscores(0);
        }
        Broadcast(Response::RPS_CHANGE_TEAM_RESPONSE, signs.SerializeAsString());
    }
    for (Participant& participant : participants) {
        const auto full = fullHealth.find(participant.character);
        participant.maxHealth = full == fullHealth.end() ? DEFAULT_HEALTH : full->second;
        participant.health = participant.maxHealth;
        // A row per team, four units apart about the middle.
        participant.x = static_cast<float>(participant.id) * 2 - 9;
        // Team 0 stands at -4, team 1 at 0 and team 2 at 4, and team 3 shares the row of team 0.
        // No two share a spot, since x goes by the id: -9 for id 0, up to 9 for id 9.
        participant.z = static_cast<float>(participant.team % 3 * 4 - 4);
        Proto::RespawnResponse spawn;
        spawn.set_tick(tick);
        spawn.set_playerid(participant.id);
        spawn.set_characterid(participant.character);
        spawn.set_skinid(participant.skin.empty() ? participant.character : participant.skin);
        spawn.mutable_position()->set_x(participant.x);
        spawn.mutable_position()->set_y(participant.z);
        Broadcast(Response::RESPAWN_RESPONSE, spawn.SerializeAsString());
    }
    Proto::StartGameResponse start;
    start.set_starttime(NowMillis());
    Broadcast(Response::START_GAME_RESPONSE, start.SerializeAsString());
    isLoading = false;
    isPlaying = true;
    // For the worker the first tick is due at once; a clock kept by hand has to gather a full tick
    // first.
    nextTick = std::chrono::steady_clock::now();
    sinceTick = 0;
}

// Moves everyone on by one tick, then sends the players' state and the match clock. The result
// tells whether the players' state reached a client.
bool LobbyPeer::Step() {
    ++tick;
    nextTick += std::chrono::microseconds(static_cast<int>(TICK_SECONDS * 1e6F));
    Proto::RealtimePlayerSync sync;
    sync.set_tick(tick);
    for (Participant& participant : participants) {
        // A participant that has not moved yet gets an entry with a velocity of zero.
        const auto [vx, vz] = velocities[participant.id];
        participant.x += vx * TICK_SECONDS;
        participant.z += vz * TICK_SECONDS;
        Proto::PlayerState& state = *sync.add_nearestplayer();
        state.set_playerid(participant.id);
        state.mutable_transform()->mutable_position()->set_x(participant.x);
        state.mutable_transform()->mutable_position()->set_y(participant.z);
        state.mutable_transform()->mutable_veloc()->set_x(vx);
        state.mutable_transform()->mutable_veloc()->set_y(vz);
        state.set_healthpoint(participant.health);
        state.set_orbcount(participant.candies);
        state.set_maxhealthpoint(participant.maxHealth);
        // Goes out once a match, as EndMatch sets the tick back to 0.
        if (tick == 1) {
            state.add_playereventcode(Code::DROP_FROM_PLATFORM);
        }
    }
    // Puts the codes due at this tick on the state of the participant they belong to. A code for
    // someone no longer in the room finds no state and is dropped.
    const auto [from, to] = dueEvents.equal_range(tick);
    for (auto due = from; due != to; ++due) {
        for (Proto::PlayerState& state : *sync.mutable_nearestplayer()) {
            if (state.playerid() == due->second.first) {
                state.add_playereventcode(due->second.second);
            }
        }
    }
    // Removes what was due up to and including this tick; later codes stay.
    dueEvents.erase(dueEvents.begin(), to);
    const bool isDelivered = Broadcast(Response::REALTIME_PLAYER_SYNC, sync.SerializeAsString());

    Proto::GameValueSync clock;
    clock.set_tick(tick);
    // Worked out from the tick rather than summed up, so rounding errors do not gather over a
    // match.
    clock.set_accumulatedtime(static_cast<float>(tick) * TICK_SECONDS);
    Broadcast(Response::REALTIME_GAME_VALUE_SYNC, clock.SerializeAsString());
    return isDelivered;
}

bool LobbyPeer::Broadcast(int type, const std::string& data) {
    bool isDelivered = false;
    for (const auto& client : clients) {
        if (client->playerId >= 0) {
            // With |= the write happens for each client, even after one has succeeded; a || with
            // the result in front would skip the rest.
            isDelivered |= Write(*client, type, data);
        }
    }
    return isDelivered;
}

// Returns false for a closed client or a failed send. It does not close the socket itself, but
// leaves that to Read, so callers can walk the list of clients undisturbed.
bool LobbyPeer::Write(Client& client, int type, const std::string& data) {
    if (client.socket < 0) {
        return false;
    }
    const std::string frame = RealtimePeer::FrameOf(type, data);
    for (std::string_view rest = frame; !rest.empty();) {
        const ssize_t sent = send(client.socket, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        rest.remove_prefix(sent);
    }
    return true;
}

Proto::PlayerInfo LobbyPeer::InfoOf(const Participant& participant) const {
    Proto::PlayerInfo info;
    info.set_playeridingame(participant.id);
    info.set_playername(participant.name);
    info.set_characterid(participant.character);
    info.set_isready(participant.isReady);
    info.set_team(participant.team);
    info.set_isbot(participant.isBot);
    return info;
}

// The player has to be on the list already, as Join sees to, for the answer to include it. The
// waiting time ends a minute after the call.
Proto::MatchResponse LobbyPeer::MatchAnswerFor(int playerId) const {
    Proto::MatchResponse answer;
    answer.set_code(0);
    answer.set_servertime(NowMillis());
    answer.set_playeridingame(playerId);
    answer.set_endwaitingtime(NowMillis() + 60'000);
    answer.set_matchid("peer-match");
    answer.set_hostid(hostId);
    answer.set_matchduration(150);
    answer.set_gamemode(mode);
    for (const Participant& participant : participants) {
        *answer.add_playerlist() = InfoOf(participant);
    }
    return answer;
}

// Passes over closed clients, which stay on the list until Run removes them. The pointer may be
// used while the lock is held and no longer, since the worker can erase the client afterwards.
LobbyPeer::Client* LobbyPeer::ClientOf(int playerId) {
    for (const auto& client : clients) {
        if (client->playerId == playerId && client->socket >= 0) {
            return client.get();
        }
    }
    return nullptr;
}

// The lowest id not in use, so that of someone who left is given out again; -1 when the room is
// full.
int LobbyPeer::FreeId() const {
    for (int id = 0; id < MAX_PARTICIPANTS; ++id) {
        if (std::ranges::find(participants, id, &Participant::id) == participants.end()) {
            return id;
        }
    }
    return -1;
}

// Keeps a reserved team if the mode has it, and otherwise picks the smallest. With two teams of 2
// and 1 players it returns 1, and on a tie the lower number. A mode outside the table counts as
// having two teams.
int LobbyPeer::TeamFor(int reservedTeam) const {
    const int teams = mode >= 0 && mode < 4 ? TEAMS[mode] : 2;
    if (reservedTeam >= 0 && reservedTeam < teams) {
        return reservedTeam;
    }
    std::vector<int> sizes(teams);
    for (const Participant& participant : participants) {
        // The mode can change after some have joined, and the remainder keeps their old team
        // numbers in range: team 7 of ten counts towards team 1 of two.
        ++sizes.at(participant.team % teams);
    }
    return static_cast<int>(std::ranges::min_element(sizes) - sizes.begin());
}
