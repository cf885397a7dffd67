/*
 * Keeps a two-level cache: a collider list for each member's object, and one joined list over
 * them. Joining, leaving or a changed component count marks the joined list stale, and the next
 * request rebuilds it.
 */
#include "arena/level/collider_roster.h"

#include <algorithm>

#include "engine/physics/collider.h"

void ColliderRoster::Join(const Component& member) {
    members.push_back({.component = &member, .object = member.GetEntity().Get()});
    isAllTaken = false;
}

void ColliderRoster::Leave(const Component& member) {
    std::erase_if(members, [&](const Member& each) { return each.component == &member; });
    // The joined list may still hold the leaver's colliders, so it must be rebuilt before it is
    // handed out again.
    isAllTaken = false;
}

const std::vector<const Collider*>& ColliderRoster::Colliders() {
    for (Member& each : members) {
        const Entity& object = *each.object;
        // isTaken is needed because takenAt starts at 0, which would match an object whose change
        // count is 0.
        if (!each.isTaken || each.takenAt != object.ComponentChanges()) {
            each.colliders.clear();
            for (const std::unique_ptr<Component>& component : object.Components()) {
                if (const auto* collider = dynamic_cast<const Collider*>(component.get())) {
                    each.colliders.push_back(collider);
                }
            }
            each.takenAt = object.ComponentChanges();
            each.isTaken = true;
            isAllTaken = false;
        }
    }
    if (!isAllTaken) {
        all.clear();
        for (const Member& each : members) {
            all.insert(all.end(), each.colliders.begin(), each.colliders.end());
        }
        isAllTaken = true;
    }
    return all;
}
