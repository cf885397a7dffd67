/*
 * Completes a shared state at most once and lets routines poll it frame by frame. The Try methods
 * report whether they were first, and the plain setters turn a late call into an exception through
 * RequireFirst.
 */
#include "analytics/module/task_completion_source.h"

#include <stdexcept>

namespace Corvex::Analytics {

namespace {

void RequireFirst(bool wasOpen) {
    if (!wasOpen) {
        throw std::logic_error("The task has already completed");
    }
}

}  // namespace

Routine TaskCompletionSource::task() const {
    return Await(state);
}

// Static, and holding its own share of the state, so the routine never touches the source object,
// which may be destroyed while it waits.
Routine TaskCompletionSource::Await(std::shared_ptr<const State> state) {
    while (!state->isCompleted) {
        co_await NextFrame();
    }
    if (state->error) {
        std::rethrow_exception(state->error);
    }
}

bool TaskCompletionSource::TrySetCompleted() {
    // The exchange yields the old flag, so only the first call returns true.
    return !std::exchange(state->isCompleted, true);
}

bool TaskCompletionSource::TrySetException(std::exception_ptr error) {
    // Claiming completion first keeps a late error from overwriting an earlier outcome.
    if (!TrySetCompleted()) {
        return false;
    }
    state->error = std::move(error);
    return true;
}

bool TaskCompletionSource::TrySetCanceled() {
    return TrySetException(std::make_exception_ptr(std::runtime_error("The task was cancelled")));
}

void TaskCompletionSource::SetCompleted() {
    RequireFirst(TrySetCompleted());
}

void TaskCompletionSource::SetException(std::exception_ptr error) {
    RequireFirst(TrySetException(std::move(error)));
}

void TaskCompletionSource::SetCanceled() {
    RequireFirst(TrySetCanceled());
}

}  // namespace Corvex::Analytics
