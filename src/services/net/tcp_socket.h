#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>

/// The thread on which sockets do their work and report it. It must outlive its sockets.
class IoThread {
public:
    IoThread();
    /// Drops whatever is still outstanding; no completion runs after this returns.
    ~IoThread();

    void Post(std::function<void()> work);

private:
    friend class TcpSocket;
    struct State;
    std::unique_ptr<State> state;
};

/// A TCP client socket, good for one connection. Calls never block and may come from any thread;
/// completions run on the I/O thread.
class TcpSocket {
public:
    /// A peer that lets this much pile up unread is not coming back.
    static constexpr std::size_t MAX_UNSENT_BYTES = 1 << 20;

    explicit TcpSocket(IoThread& thread);
    ~TcpSocket();
    TcpSocket(const TcpSocket&) = delete;
    TcpSocket& operator=(const TcpSocket&) = delete;

    /// `host` is a name or a numeric address. `done` gets an empty text on success.
    void Connect(std::string host, int port, std::function<void(const std::string& error)> done);

    /// Reads whatever arrives next. `done` gets 0 once the stream has ended or failed. One read at
    /// a time, and `into` must stay valid until `done` has run or been destroyed.
    void Read(std::span<char> into, std::function<void(std::size_t count)> done);

    /// Queues bytes to go out whole and in order. False when the socket is not connected, an
    /// earlier write has failed, or too much is already waiting.
    bool Write(std::string bytes);

    /// Ends the connection. Whatever is outstanding completes as a failure.
    void Close();

private:
    struct State;
    std::shared_ptr<State> state;
};
