#pragma once

#include <string_view>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/object.h"

class Entity;
struct Action;

/// A list of calls written in content, to actions that classes offer through `REGISTER`:
///
///     onClick: [{on: Page, call: Close}, {on: Camera, call: PlayFX, with: feedback/heavy}]
///
/// `on` is an object or an asset, by default the caller's own object. One call needs no brackets,
/// and `onClick: Close` is short for `{call: Close}`.
struct Calls {
    struct Call {
        Ref<Object> target;
        const Action* action = nullptr;
        Node argument;
    };
    std::vector<Call> list;

    /// Skips calls whose target is gone.
    void Invoke() const;
};

/// Calls the action of this name on each component of `entity` that offers it; false if none does.
bool SendAction(Entity& entity, std::string_view name, const Node& argument = {});
/// Whether any class offers an action of this name.
bool IsKnownAction(std::string_view name);
