/*
 * Collects actions under a mutex for the loop to run in batches, beside a quit flag and a frame
 * rate that the mutex does not cover.
 */
#include "engine/core/main_loop.h"

#include <mutex>
#include <vector>

#include "engine/core/event.h"

namespace MainLoop {
namespace {
constexpr int kDefaultFrameRate = 60;

std::mutex postedLock;
std::vector<Callback<>> posted;
bool quitting = false;
int frameRate = kDefaultFrameRate;

std::vector<Callback<>> TakePosted() {
    const std::scoped_lock lock(postedLock);
    // Swapping the list out lets actions run without the lock, so they may call `Post` themselves;
    // what they add waits for the next `RunPosted`.
    return std::exchange(posted, {});
}
}  // namespace

void Post(Owner owner, std::function<void()> action) {
    const std::scoped_lock lock(postedLock);
    posted.emplace_back(owner, std::move(action));
}

void Quit() {
    quitting = true;
}

bool IsQuitting() {
    return quitting;
}

void SetTargetFrameRate(int framesPerSecond) {
    frameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

int TargetFrameRate() {
    return frameRate;
}

void RunPosted() {
    for (const Callback<>& action : TakePosted()) {
        Guard(action);
    }
}

void Reset() {
    TakePosted();
    quitting = false;
    frameRate = kDefaultFrameRate;
}

}  // namespace MainLoop
