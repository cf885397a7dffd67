/*
 * Holds the checks and small helpers with which the backend serves a call. The argument readers go
 * through `RequireValid` and `Require` to `Refuse`, whose exception ends the call, so code after a
 * check can rely on it.
 */
#include "services/cloud/local/call.h"

#include <limits>

#include "engine/core/format.h"

namespace Server {

void Refuse(CloudErrorCode code, std::string reason) {
    throw Refusal{{code, std::move(reason)}};
}

void Require(bool isMet, std::string_view reason) {
    if (!isMet) {
        Refuse(CloudErrorCode::LogicError, std::string(reason));
    }
}

void RequireValid(bool isValid, std::string_view argument) {
    if (!isValid) {
        Refuse(CloudErrorCode::BadParameters, Format("Missing or invalid \"{0}\"", argument));
    }
}

int Call::IntArgument(std::string_view name) const {
    const Bundle& argument = arguments[name];
    // Compares the argument with its own reading as an integer, so a number such as 2.5 is refused
    // rather than cut to 2.
    RequireValid(argument == argument.AsInt(), name);
    return argument.AsInt();
}

std::string Call::TextArgument(std::string_view name) const {
    std::string text = arguments[name].AsString();
    RequireValid(!text.empty(), name);
    return text;
}

const Bundle& Call::ObjectArgument(std::string_view name) const {
    RequireValid(arguments[name].IsObject(), name);
    return arguments[name];
}

Account Call::AccountArgument(std::string_view name) const {
    Account account(database, TextArgument(name));
    Require(account.Exists(), "No such player!");
    return account;
}

bool Call::IsWeekend() const {
    // `Today` cuts the time to a UTC day, so the weekend starts and ends at midnight UTC.
    const std::chrono::weekday day(Today());
    return day == std::chrono::Saturday || day == std::chrono::Sunday;
}

Bundle Done() {
    return Bundle::Of({{"done", true}});
}

int AddClamped(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // 2147483647 + 1 is formed in 64 bits and clamped back to 2147483647.
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace Server
