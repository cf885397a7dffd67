/*
 * Carries envelopes between a socket served by an I/O thread and a caller that polls. Bytes are
 * read into the connection's buffer, cut and parsed into envelopes, and queued under msgLocker
 * until TakeMessage fetches them. When the queue is full, reading pauses, and TakeMessage resumes
 * it once enough has been taken. Open, Close, Send and TakeMessage use the connection pointer
 * without a common lock, so they belong on one thread.
 */
#include "realtime/net/envelope_link.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "services/net/tcp_socket.h"

namespace TFYServer {

namespace {
constexpr int MAX_PORT = 65535;
}

/// One socket with a buffer of its own, so that a late read on a closed connection has nothing of
/// the next one to spoil.
struct EnvelopeLink::Connection {
    enum class Stop { NeedsBytes, BacklogFull, Garbage };

    explicit Connection(IoThread& thread) : socket(thread) {}

    /// Moves complete envelopes from the buffer to `batch` while there is room for them.
    Stop Decode(Room room, std::vector<Received>& batch) {
        std::string_view unparsed(buffer.data(), receivedByte);
        const Stop stop = DecodeFrom(unparsed, room, batch);
        if (unparsed.size() != receivedByte) {
            // Moves the unfinished tail to the front, so that the next read appends to it. The two
            // ranges may overlap, which memmove allows and memcpy does not.
            std::memmove(buffer.data(), unparsed.data(), unparsed.size());
            receivedByte = unparsed.size();
        }
        return stop;
    }

    static Stop DecodeFrom(std::string_view& unparsed, Room room, std::vector<Received>& batch) {
        std::size_t bytes = 0;
        // Room is tested before each envelope, so the last one may overshoot the byte limit: with
        // room for 100 bytes and envelopes of 60, two are taken, 120 bytes in all. The envelope
        // count is never exceeded.
        while (batch.size() < room.envelopes && bytes < room.bytes) {
            const FrameCut cut = CutFrame(unparsed);
            if (cut.status == FrameCut::Status::Incomplete) {
                return Stop::NeedsBytes;
            }
            WrapMessage message;
            if (cut.status == FrameCut::Status::Malformed ||
                !message.ParseFromArray(cut.body.data(), static_cast<int>(cut.body.size()))) {
                // Envelopes decoded before the bad one stay in the batch, and Deliver still queues
                // them.
                return Stop::Garbage;
            }
            batch.push_back({std::move(message), cut.size});
            bytes += cut.size;
            unparsed.remove_prefix(cut.size);
        }
        return Stop::BacklogFull;
    }

    TcpSocket socket;

    // The I/O thread's own.
    std::vector<char> buffer = std::vector<char>(BUFFER_SIZE);
    std::size_t receivedByte = 0;

    // Under `msgLocker`.
    bool isRetired = false;
    // Set when decoding stopped for lack of room; no read is pending then, and TakeMessage has to
    // start the work again.
    bool isPaused = false;
};

EnvelopeLink::EnvelopeLink() = default;

EnvelopeLink::~EnvelopeLink() {
    Close();
    // Completions use the fields, so the thread has to end before any of them does.
    ioThread.reset();
}

void EnvelopeLink::Open(const std::string& host, int port) {
    // Checked before Close, so a bad address throws and leaves the present connection as it was.
    if (host.empty() || port <= 0 || port > MAX_PORT) {
        throw std::invalid_argument("No realtime server at \"" + host + "\", port " +
                                    std::to_string(port));
    }
    Close();
    if (!ioThread) {
        ioThread = std::make_unique<IoThread>();
    }
    connection = std::make_shared<Connection>(*ioThread);
    // The lambda holds a share of the connection, which keeps its socket and buffer alive for late
    // completions after Close has let go of it.
    connection->socket.Connect(host, port, [this, source = connection](const std::string& error) {
        OnConnectFinished(source, error);
    });
}

void EnvelopeLink::Close() {
    if (!connection) {
        return;
    }
    {
        const std::lock_guard lock(msgLocker);
        // Completions test this flag under the same lock, so after this block a late one can
        // neither queue messages nor report a result. Messages that are already queued stay for
        // TakeMessage.
        connection->isRetired = true;
        isConnected = false;
        outcome = {};
    }
    connection->socket.Close();
    connection.reset();
}

bool EnvelopeLink::Send(const WrapMessage& message) {
    return connection && connection->socket.Write(Frame(message.SerializeAsString()));
}

EnvelopeLink::ConnectOutcome EnvelopeLink::TakeConnectOutcome() {
    const std::lock_guard lock(msgLocker);
    // Hands each result out once; later calls get the empty outcome until another attempt
    // finishes.
    return std::exchange(outcome, {});
}

std::optional<WrapMessage> EnvelopeLink::TakeMessage() {
    const std::lock_guard lock(msgLocker);
    // Waiting for half the room makes each wake-up of the I/O thread worth its while.
    const bool hasRoom =
        messages.size() <= MAX_BACKLOG / 2 && backlogBytes <= MAX_BACKLOG_BYTES / 2;
    // The exchange clears the flag, so a pause is resumed by one Post only. Deliver is posted, not
    // called, because the buffer belongs to the I/O thread.
    if (hasRoom && connection && std::exchange(connection->isPaused, false)) {
        ioThread->Post([this, source = connection] { Deliver(source); });
    }
    if (messages.empty()) {
        return std::nullopt;
    }
    Received oldest = std::move(messages.front());
    messages.pop_front();
    backlogBytes -= oldest.size;
    return std::move(oldest.message);
}

std::size_t EnvelopeLink::Backlog() const {
    const std::lock_guard lock(msgLocker);
    return messages.size();
}

void EnvelopeLink::OnConnectFinished(const std::shared_ptr<Connection>& source,
                                     const std::string& error) {
    const std::lock_guard lock(msgLocker);
    if (source->isRetired) {
        return;
    }
    if (!error.empty()) {
        outcome = {NetworkResult::FAILED, error};
        return;
    }
    isConnected = true;
    outcome = {NetworkResult::CONNECTED};
    Read(source);
}

void EnvelopeLink::Read(const std::shared_ptr<Connection>& source) {
    const std::span<char> freeSpace = std::span(source->buffer).subspan(source->receivedByte);
    source->socket.Read(freeSpace, [this, source](std::size_t count) {
        // A count of 0 starts no further read, which ends reading on this connection.
        if (count > 0) {
            source->receivedByte += count;
            Deliver(source);
        }
    });
}

void EnvelopeLink::Deliver(const std::shared_ptr<Connection>& source) {
    std::vector<Received> batch;
    // Parsing happens outside the lock, so the polling thread is not held up by it. The room
    // measured beforehand remains valid, because meanwhile the other side can only take messages
    // away.
    const Connection::Stop stop = source->Decode(FreeRoom(), batch);

    const std::lock_guard lock(msgLocker);
    if (source->isRetired) {
        return;
    }
    for (Received& received : batch) {
        backlogBytes += received.size;
        messages.push_back(std::move(received));
    }
    source->isPaused = stop == Connection::Stop::BacklogFull;
    // Only a need for bytes leads to another read. After BacklogFull the buffer may still hold
    // whole envelopes, which the resumed Deliver decodes first; after Garbage, reading stops.
    if (stop == Connection::Stop::NeedsBytes) {
        Read(source);
    }
}

EnvelopeLink::Room EnvelopeLink::FreeRoom() const {
    const std::lock_guard lock(msgLocker);
    // The byte total can stand above its limit after an overshoot, and the unsigned subtraction
    // would then wrap to a huge room; std::min makes it 0. The envelope count needs no such guard,
    // as Decode stops exactly at it.
    return {.envelopes = MAX_BACKLOG - messages.size(),
            .bytes = MAX_BACKLOG_BYTES - std::min(backlogBytes, MAX_BACKLOG_BYTES)};
}

}  // namespace TFYServer
