#pragma once

#include <exception>
#include <memory>

#include "engine/scene/routine.h"

namespace Corvex::Analytics {

/// A signal that is given once, for routines to wait on. Main loop only.
class TaskCompletionSource {
public:
    bool IsCompleted() const { return state->isCompleted; }

    /// Ends once the signal is given, and throws if it was failed or cancelled. It may be awaited
    /// after this object is gone.
    Routine task() const;

    /// These report whether the signal was still open.
    bool TrySetCompleted();
    bool TrySetException(std::exception_ptr error);
    bool TrySetCanceled();

    /// These throw `std::logic_error` if it was not.
    void SetCompleted();
    void SetException(std::exception_ptr error);
    void SetCanceled();

private:
    struct State {
        bool isCompleted = false;
        std::exception_ptr error;
    };
    static Routine Await(std::shared_ptr<const State> state);

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace Corvex::Analytics
