/*
 * Keeps a list of distinct listeners for a channel and calls them when it is raised. Registering
 * twice has no further effect, and unregistering an unknown listener does nothing.
 */
#include "foundation/objects/game_event.h"

#include <algorithm>

#include "engine/content/register.h"
#include "engine/core/log.h"

REGISTER(GameEvent, &GameEvent::Raise)
REGISTER(GameEventListener)

void GameEvent::Raise() {
    if (isDebug) {
        Log::Warning(assetName + " is raised");
    }
    // A response may switch any listener on or off, so the walk goes over a copy.
    const std::vector<Ref<GameEventListener>> listeners(eventListeners.rbegin(),
                                                        eventListeners.rend());
    for (const Ref<GameEventListener>& listener : listeners) {
        // With A, B and C registered, the order is C, B, A. If C's response unregisters B, this
        // test skips B; a listener first registered during the walk waits for the next raise.
        if (IsRegistered(listener)) {
            listener->OnEventRaised();
        }
    }
}

void GameEvent::RegisterListener(Ref<GameEventListener> listener) {
    if (!IsRegistered(listener)) {
        eventListeners.push_back(listener);
    }
}

void GameEvent::UnregisterListener(Ref<GameEventListener> listener) {
    std::erase(eventListeners, listener);
}

bool GameEvent::IsRegistered(const Ref<GameEventListener>& listener) const {
    return std::ranges::count(eventListeners, listener.Id(), &AnyRef::Id) > 0;
}
