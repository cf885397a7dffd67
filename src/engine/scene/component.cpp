/*
 * Passes a component's requests on to `World`, which refreshes and destroys it, and to
 * `Scheduler`, which keeps its routines and timers. The default hooks at the end note that they
 * were reached, in bit masks with one bit for each kind of hook or contact.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

void Component::SetEnabled(bool enable) {
    // A component still waiting for its created hook takes the new state when its turn comes.
    if (std::exchange(enabled, enable) != enable && created) {
        World::Refresh(*this);
    }
}

void Component::DestroyComponent() {
    World::DestroyLater(this, 0);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!entity->IsActive()) {
        Log::Warning("A routine cannot start on the inactive object " + entity->Path());
        return 0;
    }
    // Set first, since the routine already runs up to its first wait inside the call below.
    hasRoutines = true;
    return Scheduler::StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
    Scheduler::StopRoutine(id);
}
void Component::StopAllRoutines() {
    Scheduler::StopRoutinesOf(*this);
}
bool Component::IsRoutineRunning(RoutineId id) const {
    return Scheduler::IsRoutineRunning(id);
}

RoutineId Component::StartTimer(float delay, float interval, std::function<void()> action) {
    return Scheduler::StartTimer({this, std::move(action)}, delay, interval);
}

void Component::StopTimer(RoutineId id) {
    Scheduler::StopTimer(id);
}
void Component::StopAllTimers() {
    Scheduler::StopTimersOf(this);
}
void Component::WatchMoves() {
    // The flag belongs to the entity, so `OnMoved` then reaches its other components too, even
    // those that did not ask.
    entity->watchedForMoves = true;
}
void Component::OnPhysicsStep() {
    unusedHooks |= 1 << World::kPhysicsStep;
    World::NoteUnused(World::kPhysicsStep);
}
void Component::OnFrame() {
    unusedHooks |= 1 << World::kFrame;
    World::NoteUnused(World::kFrame);
}
void Component::OnLateFrame() {
    unusedHooks |= 1 << World::kLateFrame;
    World::NoteUnused(World::kLateFrame);
}
void Component::TakeNoMore(Contact contact) {
    unusedContacts |= 1 << contact;
    // Starts with all bits set, and a bit survives only if every component has it. Masks 0b0101
    // and 0b0100 leave 0b0100: the object still takes `kTriggerEnter`, which the second component
    // wants, but no longer `kTriggerExit`.
    std::uint8_t untaken = 0xFF;
    for (const std::unique_ptr<Component>& component : entity->components) {
        untaken &= component->unusedContacts;
    }
    entity->untakenContacts = untaken;
}
void Component::OnTriggerEnter(Ref<Collider>) {
    TakeNoMore(kTriggerEnter);
}
void Component::OnTriggerStay(Ref<Collider>) {
    TakeNoMore(kTriggerStay);
}
void Component::OnTriggerExit(Ref<Collider>) {
    TakeNoMore(kTriggerExit);
}
void Component::OnCollisionEnter(Ref<Collider>) {
    TakeNoMore(kCollisionEnter);
}
