/*
 * Plays the server's end of a link over plain blocking sockets. The constructor listens on a free
 * loopback port, `Accept` takes one client at a time, and sending and receiving work on that
 * client. On the wire a message is a protobuf envelope after its length as a varint, which
 * `FrameOf` writes and `Receive` reads. A socket call that fails or runs out of time throws
 * through `Checked`.
 */
#include "support/realtime_peer.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <system_error>
#include <thread>

namespace {

constexpr std::chrono::seconds PATIENCE{30};

template <class Result>
Result Checked(Result result, const char* what) {
    if (result < 0) {
        throw std::system_error(errno, std::generic_category(), what);
    }
    return result;
}

}  // namespace

RealtimePeer::RealtimePeer()
    : listener(Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket")) {
    // Accepted sockets inherit these.
    const timeval timeout{.tv_sec = PATIENCE.count()};
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    setsockopt(listener, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    setsockopt(listener, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

    // The address names no port, so the system picks a free one, and `getsockname` reads it back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    Checked(bind(listener, reinterpret_cast<sockaddr*>(&address), size), "bind");
    Checked(listen(listener, SOMAXCONN), "listen");
    Checked(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    port = ntohs(address.sin_port);
}

RealtimePeer::~RealtimePeer() {
    HangUp();
    close(listener);
}

void RealtimePeer::Accept() {
    HangUp();
    client = Checked(accept4(listener, nullptr, nullptr, SOCK_CLOEXEC), "accept");
}

void RealtimePeer::HangUp() {
    if (client >= 0) {
        close(client);
        // Makes a second call do nothing, as when the destructor follows a hang-up by hand.
        client = -1;
    }
}

void RealtimePeer::SendBytes(std::string_view bytes) {
    while (!bytes.empty()) {
        // `send` may take only part of the bytes; the rest goes in the next round. With
        // MSG_NOSIGNAL a closed client gives an error, not a signal that ends the process.
        bytes.remove_prefix(
            Checked(send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL), "send"));
    }
}

void RealtimePeer::Send(int type, const google::protobuf::MessageLite& payload) {
    SendBytes(FrameOf(type, payload.SerializeAsString()));
}

std::optional<Proto::WrapMessage> RealtimePeer::Receive() {
    std::size_t length = 0;
    // Seven bits to a byte, lowest first, and the top bit says that more follow: 0xC8 0x01 is 72 +
    // (1 << 7) = 200.
    for (int shift = 0, more = 1; more; shift += 7) {
        const std::optional<std::string> byte = ReceiveBytes(1);
        if (!byte) {
            return std::nullopt;
        }
        length |= static_cast<std::size_t>(byte->front() & 0x7f) << shift;
        more = byte->front() & 0x80;
    }
    Proto::WrapMessage envelope;
    // A client that closes before or within the length gives nothing, but one that closes within
    // the envelope makes `value` throw.
    if (!envelope.ParseFromString(ReceiveBytes(length).value())) {
        throw std::runtime_error("the client sent something that is not an envelope");
    }
    return envelope;
}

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

std::string RealtimePeer::FrameOf(int type, std::string_view data) {
    Proto::WrapMessage envelope;
    envelope.set_type(type);
    if (!data.empty()) {
        envelope.set_data(std::string(data));
    }
    std::string frame;
    std::size_t length = envelope.ByteSizeLong();
    for (; length > 0x7f; length >>= 7) {
        // The cast keeps the low eight bits: 300 goes out as 0xAC, then 0x02.
        frame += static_cast<char>(length | 0x80);
    }
    frame += static_cast<char>(length);
    return frame + envelope.SerializeAsString();
}

void AwaitInRealTime(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("gave up waiting");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}
