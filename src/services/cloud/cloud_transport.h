#pragma once

#include <memory>
#include <string>

#include "services/cloud/cloud_error.h"

struct CloudRequest {
    /// Such as "ledger.post" or "batch.GameEnd"; docs/backend.md lists them.
    std::string operation;
    /// The token that a login answered; empty for the calls that need no gamer.
    std::string session;
    Bundle arguments;
};

/// All that a backend has to offer for `Cloud`, `Gamer` and `CloudMatch` to work on it.
class CloudTransport {
public:
    virtual ~CloudTransport() = default;

    /// Requests are served, and answered, in the order they were sent.
    virtual void Send(CloudRequest request, CloudAnswer onAnswer, CloudFailure onFailure) = 0;

    /// Hands each message for the session's gamer to `onMessage` once, on the main loop, for as
    /// long as the returned handle is kept.
    [[nodiscard]] virtual std::shared_ptr<void> Listen(const std::string& session,
                                                       CloudAnswer onMessage) = 0;
};
