#pragma once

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

    /// Requests are served, and answered, in the order they were sent. A "group" request holds
    /// {"requests": [{"operation", "arguments"}]}, which are served as one transaction: see
    /// docs/backend.md.
    virtual void Send(CloudRequest request, CloudAnswer onAnswer, CloudFailure onFailure) = 0;

    /// The messages that have arrived for the session's gamer since the last call, oldest first.
    virtual Bundle::List TakeMessages(const std::string& session) = 0;

    /// While wanted, what an answer's callback asks next may be answered in the same frame, where
    /// the backend can: a chain of steps that each wait for the one before then takes one frame.
    virtual void AnswerFollowUpsAtOnce(bool isWanted) { (void)isWanted; }
};
