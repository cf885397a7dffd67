#include "engine/render/kept_targets.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/main_loop.h"
#include "engine/core/time.h"

namespace KeptTargets {
namespace {

struct Kept {
    gl::RenderTarget target;
    int samples = 0;
    int context = 0;
    /// The last frame in which it may be taken, or, for one made ahead, the real time until which.
    int lastFrame = 0;
    float until = 0;
    bool isAhead = false;

    bool HasExpired() const {
        return context != gl::ContextId() ||
               (isAhead ? Time::UnscaledNow() > until : Time::FrameCount() > lastFrame);
    }
};

std::vector<Kept> kept;
int made = 0;
/// The frame in which a look at what has expired was last asked for, if one is waiting.
int lookPostedIn = -1;

void DropExpired() {
    std::erase_if(kept, [](const Kept& one) { return one.HasExpired(); });
}

/// Looks again at the start of each frame while anything is kept.
void LookEachFrame() {
    // A look asked for long ago was lost with the posts of a main loop that has been reset.
    if (lookPostedIn >= 0 && lookPostedIn >= Time::FrameCount() - 1) {
        return;
    }
    lookPostedIn = Time::FrameCount();
    MainLoop::Post(Owner::App(), [] {
        lookPostedIn = -1;
        DropExpired();
        if (!kept.empty()) {
            LookEachFrame();
        }
    });
}

void Add(Kept one) {
    DropExpired();
    kept.push_back(std::move(one));
    LookEachFrame();
}

}  // namespace

gl::RenderTarget Take(glm::ivec2 size, int samples) {
    DropExpired();
    const auto found = std::ranges::find_if(
        kept, [&](const Kept& one) { return one.target.Size() == size && one.samples == samples; });
    if (found == kept.end()) {
        ++made;
        return gl::RenderTarget(size, samples);
    }
    gl::RenderTarget target = std::move(found->target);
    kept.erase(found);
    return target;
}

void Keep(gl::RenderTarget target, int samples) {
    Add({.target = std::move(target),
         .samples = samples,
         .context = gl::ContextId(),
         .lastFrame = Time::FrameCount() + 1});
}

void KeepAhead(gl::RenderTarget target, int samples, float seconds) {
    Add({.target = std::move(target),
         .samples = samples,
         .context = gl::ContextId(),
         .until = Time::UnscaledNow() + seconds,
         .isAhead = true});
}

void Clear() {
    kept.clear();
}

int Count() {
    DropExpired();
    return static_cast<int>(kept.size());
}

int Made() {
    return made;
}

}  // namespace KeptTargets
