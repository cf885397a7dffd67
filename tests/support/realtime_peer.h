#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "realtime/net/realtime.pb.h"

/// The server's end of the realtime link, on loopback, for a test to work by hand. It shares no
/// socket or framing code with the client. A call that would wait for ever throws in its place.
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

/// Polls `condition` in real time, for what another thread or process brings about.
void AwaitInRealTime(const std::function<bool()>& condition);
