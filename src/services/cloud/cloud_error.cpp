/*
 * Turns a backend failure into the forms that logs and HTTP-style replies need: a name, a status
 * and a body.
 */
#include "services/cloud/cloud_error.h"

#include "engine/core/format.h"

std::string_view ToString(CloudErrorCode code) {
    switch (code) {
        case CloudErrorCode::Unreachable:
            return "Unreachable";
        case CloudErrorCode::LogicError:
            return "LogicError";
        case CloudErrorCode::NotLoggedIn:
            return "NotLoggedIn";
        case CloudErrorCode::BadParameters:
            return "BadParameters";
        // Breaks out to the shared return, which also covers a value outside the enum.
        case CloudErrorCode::ServerError:
            break;
    }
    return "ServerError";
}

int CloudError::HttpStatus() const {
    switch (code) {
        case CloudErrorCode::Unreachable:
            return 503;
        case CloudErrorCode::LogicError:
            return 409;
        case CloudErrorCode::NotLoggedIn:
            return 401;
        case CloudErrorCode::BadParameters:
            return 400;
        case CloudErrorCode::ServerError:
            break;
    }
    return 500;
}

// Carries the code's number, where the log lines carry its name: a LogicError has 2003 as its
// "code" here, while `HttpStatus` gives 409.
Bundle CloudError::Body() const {
    return Bundle::Of({{"code", static_cast<int>(code)}, {"message", information}});
}

std::string CloudError::WithInformation() const {
    return Format("{0} ({1})", ToString(code), information);
}

std::string CloudError::WithHttpStatus() const {
    return Format("{0} ({1})", ToString(code), HttpStatus());
}
