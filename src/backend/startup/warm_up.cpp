#include "backend/startup/warm_up.h"

#include <chrono>
#include <deque>
#include <functional>
#include <utility>

#include "engine/content/builder.h"
#include "engine/content/register.h"
#include "engine/ui/sprite.h"
#include "foundation/data/character_entries.h"
#include "foundation/data/game_mode_data.h"
#include "foundation/values/sprite_array.h"

REGISTER(WarmUp)

namespace {

/// Each step is one frame's work at most, so that the animations of the start-up screens go on
/// between them.
std::deque<std::function<void()>>& Steps() {
    static std::deque<std::function<void()>> steps;
    return steps;
}

bool isPlanned = false;

/// Steps follow one another in a frame until they have held it this long, so that the many small
/// ones are done while the logo holds still rather than over the login's frames.
constexpr std::chrono::milliseconds kWorkPerFrame{20};

}  // namespace

int WarmUp::Pending() {
    return static_cast<int>(Steps().size());
}

void WarmUp::OnStart() {
    if (!std::exchange(isPlanned, true)) {
        Plan();
    }
    StartRoutine(Work());
}

void WarmUp::Plan() const {
    for (const std::string& scene : scenes) {
        // Built and dropped: what is kept is the files read and the assets loaded on the way.
        Steps().emplace_back([scene] { BuildScene(scene); });
    }
    for (const Picture& picture : pictures) {
        Steps().emplace_back([picture] { picture.sprite->Prepare(picture.size); });
    }
    // The first map of every mode comes first: the one that a mission is played on.
    std::vector<Ref<Sprite>> thumbnails;
    for (size_t index = 0;; ++index) {
        const size_t before = thumbnails.size();
        for (const GameModeData& mode : gameModes->values) {
            if (index < mode.maps.size() && mode.maps[index].thumbnail) {
                thumbnails.push_back(mode.maps[index].thumbnail);
            }
        }
        if (thumbnails.size() == before) {
            break;
        }
    }
    for (const Ref<Sprite>& thumbnail : thumbnails) {
        Steps().emplace_back([thumbnail, size = thumbnailSize] { thumbnail->Prepare(size); });
    }
    for (const CharacterEntries::Entry& entry : roster->entries) {
        if (entry.portrait) {
            Steps().emplace_back([portrait = Ref<Sprite>(entry.portrait), size = portraitSize] {
                portrait->Prepare(size);
            });
        }
    }
    for (const Ref<Sprite>& icon : icons->sprites) {
        Steps().emplace_back([icon, size = iconSize] { icon->Prepare(size); });
    }
}

Routine WarmUp::Work() {
    // The first frames of a scene are long enough already.
    co_await NextFrame();
    co_await RealSeconds(delay);
    while (!Steps().empty()) {
        const auto start = std::chrono::steady_clock::now();
        do {
            const std::function<void()> step = std::move(Steps().front());
            Steps().pop_front();
            step();
        } while (!Steps().empty() && std::chrono::steady_clock::now() - start < kWorkPerFrame);
        co_await NextFrame();
    }
}
