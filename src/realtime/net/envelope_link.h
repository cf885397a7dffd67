#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "realtime/net/framing.h"
#include "realtime/net/network_listener.h"
#include "realtime/net/realtime.pb.h"

class IoThread;

namespace TFYServer {

/// How a connection attempt ended, on its way from the I/O thread to the main loop.
enum class NetworkResult { NONE, CONNECTED, FAILED };

/// The threaded half of the realtime connection: an I/O thread cuts the stream into envelopes,
/// and the main loop, which makes every call here, collects them. It knows nothing of the game.
///
/// A stream that ends or stops making sense simply yields no more envelopes. The keep-alive
/// notices that, as it does a peer that has gone silent.
class EnvelopeLink {
public:
    static constexpr std::size_t BUFFER_SIZE = MAX_FRAME_BYTES;
    /// Reading pauses at either bound and TCP holds the sender back, so a flood loses nothing.
    static constexpr std::size_t MAX_BACKLOG = 1024;
    static constexpr std::size_t MAX_BACKLOG_BYTES = 4 << 20;

    struct ConnectOutcome {
        NetworkResult result = NetworkResult::NONE;
        std::string error;
    };

    EnvelopeLink();
    ~EnvelopeLink();

    /// Starts a connection, with an empty buffer, in place of any earlier one. Throws
    /// `std::invalid_argument` for an empty host or an impossible port.
    void Open(const std::string& host, int port);
    /// Envelopes already received can still be taken; nothing more arrives.
    void Close();

    /// True from `Open` to `Close`, even when the attempt failed.
    bool HasSocket() const { return connection != nullptr; }
    bool IsConnected() const { return isConnected; }

    /// False when the write cannot start.
    bool Send(const WrapMessage& message);

    /// How the latest attempt ended; reported once, and `NONE` at every other time.
    ConnectOutcome TakeConnectOutcome();
    std::optional<WrapMessage> TakeMessage();
    std::size_t Backlog() const;

private:
    struct Connection;
    struct Received {
        WrapMessage message;
        std::size_t size = 0;
    };
    struct Room {
        std::size_t envelopes = 0;
        std::size_t bytes = 0;
    };

    // These run on the I/O thread.
    void OnConnectFinished(const std::shared_ptr<Connection>& source, const std::string& error);
    void Read(const std::shared_ptr<Connection>& source);
    void Deliver(const std::shared_ptr<Connection>& source);
    Room FreeRoom() const;

    /// Guards the four fields below it and the flags of a `Connection`.
    mutable std::mutex msgLocker;
    std::deque<Received> messages;
    std::size_t backlogBytes = 0;
    ConnectOutcome outcome;
    std::atomic<bool> isConnected = false;

    /// Started by the first `Open`: a game without a server has no thread.
    std::unique_ptr<IoThread> ioThread;
    std::shared_ptr<Connection> connection;
};

}  // namespace TFYServer
