#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/bundle.h"

enum class CloudErrorCode {
    Unreachable = 2000,    ///< The backend could not be opened or did not answer in time.
    ServerError = 2001,    ///< The backend could not do it: a full party, or a fault of its own.
    LogicError = 2003,     ///< A rule forbids it: too few gems, a reward claimed twice.
    NotLoggedIn = 2102,    ///< No session, or credentials that fit no account.
    BadParameters = 2104,  ///< The request makes no sense: an unknown batch, a missing member.
};

/// The code's name as the log shows it, such as "LogicError".
std::string_view ToString(CloudErrorCode code);

/// Why a backend call failed. A failed call has changed nothing.
struct CloudError {
    CloudErrorCode code = CloudErrorCode::ServerError;
    /// A reason that can be shown to the player. Never holds a secret or a token.
    std::string information;

    int HttpStatus() const;
    /// {"code", "message"}
    Bundle Body() const;

    /// "LogicError (Not enough gems)": the tail of most error lines in the log.
    std::string WithInformation() const;
    /// "NotLoggedIn (401)": the tail of the error lines about logging in.
    std::string WithHttpStatus() const;
};

/// Every backend call ends in exactly one of its two callbacks, on the main loop and on a later
/// frame than the call, so a caller may retry from its failure callback. Either may be empty.
using CloudAnswer = std::function<void(const Bundle&)>;
using CloudFailure = std::function<void(const CloudError&)>;
