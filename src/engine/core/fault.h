#pragma once

#include <string>
#include <string_view>
#include <utility>

/// A fault is an exception that left a callback. It is logged and counted, and the frame goes on.
namespace Faults {
void Report(std::string_view what);
/// Reports the exception being handled.
void ReportCurrent();
int Count();
/// The text of the first fault since the last reset, which usually caused the others.
const std::string& First();
void Reset();
}  // namespace Faults

/// Runs `action`, turning an exception into a fault.
template <class Action>
void Guard(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Faults::ReportCurrent();
    }
}
