#pragma once

#include <algorithm>
#include <string>

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "services/cloud/cloud_error.h"
#include "services/cloud/local/account.h"
#include "services/cloud/local/backend_data.h"

/// The inside of the local backend. Nothing here is for game code.
namespace Server {

/// Thrown to end a call without effect: its transaction is rolled back.
struct Refusal {
    CloudError error;
};

[[noreturn]] void Refuse(CloudErrorCode code, std::string reason);
/// Refuses the call, with a reason that the player may be shown, unless a rule is met.
void Require(bool isMet, std::string_view reason);
/// Refuses the call unless the named argument makes sense.
void RequireValid(bool isValid, std::string_view argument);

/// One request being served, inside its transaction.
struct Call {
    Database& database;
    const BackendData& data;
    Dice& dice;
    DateTime now;
    const Bundle& arguments;
    /// Who asks. Has no id in the calls that need no login.
    Account player;

    /// These refuse the call when the argument is absent or of another kind.
    int IntArgument(std::string_view name) const;
    std::string TextArgument(std::string_view name) const;
    const Bundle& ObjectArgument(std::string_view name) const;
    /// The account whose gamer id the argument is; refuses the call when there is none.
    Account AccountArgument(std::string_view name) const;

    std::chrono::sys_days Today() const { return std::chrono::floor<std::chrono::days>(now); }
    bool IsWeekend() const;

    /// One of `choices`, which must not be empty.
    template <class T>
    T Pick(const std::vector<T>& choices) const {
        return choices.at(dice.Range(0, static_cast<int>(choices.size())));
    }
};

/// The answer of a call that has nothing to tell.
Bundle Done();

/// A sum that stops at the ends of `int`: stored numbers come from the client and may be anything.
int AddClamped(int a, int b);

bool Contains(const auto& items, const auto& item) {
    return std::ranges::find(items, item) != std::end(items);
}

bool IsIndexOf(const auto& items, int index) {
    return index >= 0 && index < std::ssize(items);
}

}  // namespace Server
