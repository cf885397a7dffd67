#include "engine/render/kept_targets.h"

#include <algorithm>
#include <map>
#include <string>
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
/// The sizes and samples of each scene's pictures.
struct Noted {
    std::vector<std::pair<glm::ivec2, int>> sizes;
    bool isGuess = true;
};
std::map<std::string, Noted, std::less<>> noted;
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

void NoteFor(std::string_view scene, glm::ivec2 size, int samples, bool isGuess) {
    Noted& sizes = noted[std::string(scene)];
    if (isGuess && !sizes.isGuess) {
        return;
    }
    if (!isGuess && std::exchange(sizes.isGuess, false)) {
        sizes.sizes.clear();
    }
    if (std::ranges::find(sizes.sizes, std::pair(size, samples)) == sizes.sizes.end()) {
        sizes.sizes.emplace_back(size, samples);
    }
}

void MakeAheadFor(std::string_view scene, float seconds) {
    const auto found = noted.find(scene);
    if (found == noted.end()) {
        return;
    }
    for (const auto& [size, samples] : found->second.sizes) {
        ++made;
        KeepAhead(gl::RenderTarget(size, samples), samples, seconds);
    }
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
