#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/scene/entity.h"
#include "engine/scene/routine.h"

class Collider;

/// Behaviour attached to an entity. Declare authored fields with `FIELDS`, and `REGISTER` the class
/// in its source file so that content can name it and templates can copy it. A constructor only
/// sets defaults: neither the entity nor the authored fields are there yet.
class Component : public Object {
public:
    template <class Visitor>
    void ListFields(Visitor&) {}

    Ref<Entity> GetEntity() const { return entity; }
    const std::string& Name() const { return entity->name; }
    Vec3 Position() const { return entity->Position(); }
    Quat Rotation() const { return entity->Rotation(); }
    Vec3 Forward() const { return entity->Forward(); }
    /// A component of the same object.
    template <class T>
    Ref<T> Get() const {
        return entity->Get<T>();
    }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool enable);
    /// Between the enabled and the disabled hook: enabled, on an active object.
    bool IsRunning() const { return running; }
    /// Removes this component alone, at the end of the frame.
    void DestroyComponent();

    /// Runs the routine up to its first wait. It survives this component being disabled and ends
    /// when the object is deactivated; on an inactive object it does not start.
    RoutineId StartRoutine(Routine routine);
    /// A routine may stop itself; it then ends at its next wait.
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    /// Calls `action` after `delay` scaled seconds, and then every `interval` if that is above 0.
    /// Timers survive deactivation and end with the component.
    RoutineId StartTimer(float delay, float interval, std::function<void()> action);
    void StopTimer(RoutineId id);
    void StopAllTimers();

    /// Contacts, sent to the components of both colliders' own objects, enabled or not. Like the
    /// frame hooks, the defaults take the component off that kind of contact, so an override must
    /// not call them.
    enum Contact : std::uint8_t { kTriggerEnter, kTriggerStay, kTriggerExit, kCollisionEnter };
    virtual void OnTriggerEnter(Ref<Collider>);
    virtual void OnTriggerStay(Ref<Collider>);
    virtual void OnTriggerExit(Ref<Collider>);
    virtual void OnCollisionEnter(Ref<Collider>);
    /// False once the default has run: the contact would do nothing.
    bool TakesContact(Contact contact) const { return (unusedContacts & (1 << contact)) == 0; }

    /// Called once the authored fields of the whole file are set; throw to reject them. The error
    /// is reported with the file and line.
    virtual void Validate() const {}

protected:
    /// When the object is first active, even if this component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before this component's first physics step or frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` has run.
    virtual void OnDestroy() {}
    /// The app was suspended or resumed.
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

    /// Asks for `OnMoved`, which comes at the first change of the world pose since it was last
    /// read. It may only take note: the tree is being walked.
    void WatchMoves();
    virtual void OnMoved() {}

    /// Outlives this component.
    Entity* entity = nullptr;

private:
    friend class World;
    friend class Entity;

    // These defaults take the component off the hook's list, so that idle components cost nothing.
    // That is why they are private: an override must not call them.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();
    /// What the contact hooks' defaults do: this component, and its object once none of its
    /// components takes that kind, are sent no more of it.
    void TakeNoMore(Contact contact);

    bool enabled = true;
    bool running = false;
    bool created = false;
    bool started = false;
    bool dying = false;
    bool hasRoutines = false;
    std::uint8_t unusedHooks = 0;
    std::uint8_t listedHooks = 0;
    std::uint8_t unusedContacts = 0;
};
