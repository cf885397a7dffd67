/*
 * Runs client sockets on one background thread that drives an asio context. The public calls post
 * their work there, so the socket, resolver and outbox are touched by that thread alone and need
 * no lock; only the atomics are shared with callers. A connection goes through `Resolve` and
 * `Connect`, after which `Write` feeds the outbox, which is sent one message at a time. Handlers
 * hold the state by shared pointer, so it outlives a destroyed `TcpSocket`.
 */
#include "services/net/tcp_socket.h"

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <atomic>
#include <deque>
#include <thread>

using asio::ip::tcp;

// The order of the members matters: the thread starts as soon as it is constructed and uses the
// context, so it comes last. The work guard keeps `run` from returning while there is nothing to
// do, as before the first connection.
struct IoThread::State {
    asio::io_context context;
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
    std::thread thread{[this] { context.run(); }};
};

IoThread::IoThread() : state(std::make_unique<State>()) {}

IoThread::~IoThread() {
    // The context must not be destroyed while the thread is still inside `run`, hence the join.
    // For the same reason the destructor must not run on the I/O thread, which cannot join itself.
    state->context.stop();
    state->thread.join();
}

void IoThread::Post(std::function<void()> work) {
    asio::post(state->context, std::move(work));
}

/// Everything but the atomics belongs to the I/O thread. Each outstanding operation keeps it alive.
struct TcpSocket::State : std::enable_shared_from_this<State> {
    using ConnectHandler = std::function<void(const std::string&)>;

    explicit State(asio::io_context& context) : context(context) {}

    void Resolve(const std::string& host, int port, ConnectHandler done) {
        resolver.async_resolve(
            host, std::to_string(port),
            [self = shared_from_this(), done = std::move(done)](
                asio::error_code error, const tcp::resolver::results_type& endpoints) {
                // A look-up that was already under way cannot be cancelled.
                if (self->isClosed) {
                    error = asio::error::operation_aborted;
                }
                if (error) {
                    done(error.message());
                    return;
                }
                self->Connect(endpoints, done);
            });
    }

    void Connect(const tcp::resolver::results_type& endpoints, ConnectHandler done) {
        asio::async_connect(socket, endpoints,
                            [self = shared_from_this(), done = std::move(done)](
                                asio::error_code error, const tcp::endpoint&) {
                                if (!error) {
                                    // Input is many tiny messages, each of which is stale a tick
                                    // later.
                                    self->socket.set_option(tcp::no_delay(true), error);
                                }
                                // Set before `done` runs, so that the callback can already write.
                                self->isWritable = !error;
                                done(error ? error.message() : "");
                            });
    }

    void Enqueue(std::string bytes) {
        outbox.push_back(std::move(bytes));
        // The front of the outbox is the message being sent, so a size of one means that nothing
        // was under way. With A in flight, B and C only queue up; `OnWritten` removes A and starts
        // B. Two writes at once could mix their bytes.
        if (outbox.size() == 1) {
            WriteOldest();
        }
    }

    void WriteOldest() {
        // asio does not copy the bytes, so the message stays in the outbox until it is written.
        // Appending to a deque leaves references to its elements valid.
        asio::async_write(socket, asio::buffer(outbox.front()),
                          [self = shared_from_this()](asio::error_code error, std::size_t) {
                              self->OnWritten(error);
                          });
    }

    void OnWritten(asio::error_code error) {
        if (error) {
            isWritable = false;
            outbox.clear();
            return;
        }
        unsentBytes -= outbox.front().size();
        outbox.pop_front();
        if (!outbox.empty()) {
            WriteOldest();
        }
    }

    asio::io_context& context;
    tcp::resolver resolver{context};
    tcp::socket socket{context};
    std::deque<std::string> outbox;
    std::atomic<std::size_t> unsentBytes = 0;
    std::atomic<bool> isWritable = false;
    std::atomic<bool> isClosed = false;
};

TcpSocket::TcpSocket(IoThread& thread) : state(std::make_shared<State>(thread.state->context)) {}

TcpSocket::~TcpSocket() {
    Close();
}

void TcpSocket::Connect(std::string host, int port, std::function<void(const std::string&)> done) {
    asio::post(state->context, [state = state, host = std::move(host), port,
                                done = std::move(done)] { state->Resolve(host, port, done); });
}

void TcpSocket::Read(std::span<char> into, std::function<void(std::size_t)> done) {
    asio::post(state->context, [state = state, into, done = std::move(done)] {
        // Completes with whatever has arrived, often less than `into` holds. The end of the stream
        // comes as an error and so becomes 0.
        state->socket.async_read_some(
            asio::buffer(into.data(), into.size()),
            [state, done](asio::error_code error, std::size_t count) { done(error ? 0 : count); });
    });
}

bool TcpSocket::Write(std::string bytes) {
    // Bytes count from this call on, even before the I/O thread queues them. With 1,048,000
    // waiting, 576 more are accepted and 577 are refused.
    if (state->isClosed || !state->isWritable ||
        state->unsentBytes + bytes.size() > MAX_UNSENT_BYTES) {
        return false;
    }
    state->unsentBytes += bytes.size();
    asio::post(state->context, [state = state, bytes = std::move(bytes)]() mutable {
        state->Enqueue(std::move(bytes));
    });
    return true;
}

void TcpSocket::Close() {
    // The flag changes at once on the caller's thread, so later writes are refused before the
    // socket is actually closed. Only the first call posts the closing, which lets the destructor
    // follow an explicit `Close`. It does not wait for the outbox to empty.
    if (state->isClosed.exchange(true)) {
        return;
    }
    asio::post(state->context, [state = state] {
        asio::error_code ignored;
        state->resolver.cancel();
        state->socket.close(ignored);
    });
}
