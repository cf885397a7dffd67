#pragma once

#include <vector>

#include "engine/content/asset.h"
#include "engine/content/calls.h"
#include "engine/scene/component.h"

class GameEventListener;

/// A channel between whoever announces something, such as a hit, and the objects of the scene that
/// react to it. Neither side knows the other.
class GameEvent : public Asset {
public:
    /// Logs every raise.
    bool isDebug = false;
    FIELDS(isDebug)

    /// Runs the listeners' responses, from the last registered to the first.
    void Raise();
    void RegisterListener(Ref<GameEventListener> listener);
    void UnregisterListener(Ref<GameEventListener> listener);

private:
    bool IsRegistered(const Ref<GameEventListener>& listener) const;

    std::vector<Ref<GameEventListener>> eventListeners;
};

/// Answers a channel with authored calls for as long as it is enabled.
class GameEventListener : public Component {
public:
    Ref<GameEvent> Event;
    Calls Response;
    FIELDS(Event, Response)

    void OnEventRaised() { Response.Invoke(); }

private:
    void OnEnable() override { Event->RegisterListener(this); }
    void OnDisable() override { Event->UnregisterListener(this); }
};
