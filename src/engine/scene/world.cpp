/*
 * Carries entities and components from creation to destruction and decides when their hooks run.
 * Place and AddComponent only link objects up; Refresh then works out what is active and running,
 * calls the create, enable and disable hooks, and enlists components for their turns. RunHook
 * first starts whatever waits, then walks the list of one hook. DestroyLater queues objects, and
 * DestroyDue disables them, runs their destruction hooks and frees them. State flags change before
 * the matching hook is called, so a hook that leads back here finds them settled and is not
 * repeated.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <array>

#include "engine/scene/scheduler.h"

namespace {

/// Two destruction hooks can create each other's objects for ever; after this many rounds what is
/// left goes without hooks.
constexpr int kMostTeardownRounds = 8;

// Without a delay `due` is 0, which has come by the next DestroyDue; a delay of 2 at time 10 makes
// it 12.
struct Doomed {
    Ref<Object> object;
    double due;
};

std::uint64_t treeVersion = 0;
std::vector<Doomed> doomed;
// May hold dead or stopped components, and the same one twice if it was disabled and enabled again
// before starting. RunStarts skips the former, and the `started` flag stops a second start.
std::vector<Ref<Component>> unstarted;
std::array<std::vector<Ref<Component>>, 3> hookLists;
/// Whether a hook's list holds an entry to drop: a component that stopped running (as every
/// destroyed one has) or met a hook it does not take. Only then is the list swept after its turn.
std::array<bool, 3> hasLeavers{};

/// Like `Guard`, but the fault tells which component it came from.
template <class Action>
void GuardHook(Component& component, Action action) {
    try {
        action();
    } catch (const std::exception& error) {
        Faults::Report(NameOf(typeid(component)) + " on " + component.GetEntity()->Path() + ": " +
                       error.what());
    }
}

std::vector<Ref<Entity>> RootsOf(const std::vector<Scene*>& scenes) {
    std::vector<Ref<Entity>> roots;
    for (const Scene* scene : scenes) {
        roots.insert(roots.end(), scene->roots.begin(), scene->roots.end());
    }
    return roots;
}

}  // namespace

std::uint64_t Entity::TreeVersion() {
    return treeVersion;
}

void World::NoteTreeChange() {
    ++treeVersion;
}

World::Tree World::NewTree(std::string name, bool activeSelf) {
    Tree tree(new Entity);
    tree->name = std::move(name);
    tree->activeSelf = activeSelf;
    return tree;
}

Entity& World::AddChild(Entity& parent, Tree child) {
    return Place(std::move(child), &parent, nullptr);
}

Component& World::AddComponent(Entity& entity, std::unique_ptr<Component> component) {
    NoteTreeChange();
    component->entity = &entity;
    // A bit survives only while every component added so far leaves that contact unused.
    entity.untakenContacts &= component->unusedContacts;
    ++entity.componentChanges;
    return *entity.components.emplace_back(std::move(component));
}

Entity& World::Place(Tree tree, Entity* parent, Scene* scene) {
    NoteTreeChange();
    // Ownership moves from the smart pointer to the raw list of the parent or scene. Detach takes
    // it back, so dropping its result frees the entity.
    Entity& entity = *tree.release();
    entity.parent = parent;
    (parent != nullptr ? parent->children : scene->roots).push_back(&entity);
    SetScene(entity, parent != nullptr ? parent->scene : scene);
    entity.MarkMoved();
    return entity;
}

World::Tree World::Detach(Entity& entity) {
    NoteTreeChange();
    std::erase(entity.parent != nullptr ? entity.parent->children : entity.scene->roots, &entity);
    entity.parent = nullptr;
    return Tree(&entity);
}

void World::SetScene(Entity& entity, Scene* scene) {
    // Stopping here relies on a whole tree sharing one scene.
    if (std::exchange(entity.scene, scene) == scene) {
        return;
    }
    for (Entity* child : entity.children) {
        SetScene(*child, scene);
    }
}

void World::UpdateActive(Entity& entity, std::vector<Ref<Component>>& affected) {
    const bool active = entity.activeSelf && !entity.dying && entity.scene != nullptr &&
                        (entity.parent == nullptr || entity.parent->active);
    // An entity's state depends on its own flags and its parent's state, so when it has not
    // changed, nothing below it can have changed through it. Parents are settled before their
    // children, which read `parent->active`.
    if (std::exchange(entity.active, active) == active) {
        return;
    }
    for (const std::unique_ptr<Component>& component : entity.components) {
        affected.emplace_back(component.get());
        if (!active && std::exchange(component->hasRoutines, false)) {
            Scheduler::StopRoutinesOf(*component);
        }
    }
    for (Entity* child : entity.children) {
        UpdateActive(*child, affected);
    }
}

void World::Refresh(const std::vector<Entity*>& roots) {
    NoteTreeChange();
    // Every object takes its new state before any hook runs, so that hooks can find them all.
    std::vector<Ref<Component>> affected;
    for (Entity* root : roots) {
        UpdateActive(*root, affected);
    }
    for (const Ref<Component>& component : affected) {
        Refresh(*component);
    }
}

// Creation needs only an active entity, so a component with `enabled` off gets OnCreate but not
// OnEnable. Its running state is worked out after OnCreate, which may itself have switched the
// component off.
void World::Refresh(Component& component) {
    if (component.entity->active && !component.created && !component.dying) {
        component.created = true;
        GuardHook(component, [&] { component.OnCreate(); });
    }
    const bool running = component.entity->active && component.enabled && !component.dying;
    if (std::exchange(component.running, running) == running) {
        return;
    }
    NoteTreeChange();
    if (running) {
        Enlist(component);
    } else {
        hasLeavers.fill(true);
    }
    GuardHook(component, [&] { running ? component.OnEnable() : component.OnDisable(); });
}

void World::Enlist(Component& component) {
    if (!component.started) {
        unstarted.emplace_back(&component);
    }
    for (int hook = 0; hook < kHookCount; ++hook) {
        // With listed bits 001 and unused bits 100, only hook 1 is added. The listed bit prevents
        // a double entry when a component stops and runs again before its list is swept.
        if (((component.listedHooks | component.unusedHooks) & (1 << hook)) == 0) {
            component.listedHooks |= 1 << hook;
            hookLists[hook].emplace_back(&component);
        }
    }
}

void World::RunStarts() {
    // Starts may enable more components, which land in the emptied list and are taken by the next
    // pass. One that is not running is dropped, and enlisted again when it is next enabled.
    while (!unstarted.empty()) {
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            if (component && component->running && !std::exchange(component->started, true)) {
                GuardHook(*component, [&] { component->OnStart(); });
            }
        }
    }
}

// Repeats until a pass starts nothing, so components enabled by a start in these scenes are
// started too. Those in other scenes are put back on every pass.
void World::RunStartsIn(const std::vector<const Scene*>& scenes) {
    for (bool isStarting = true; isStarting;) {
        isStarting = false;
        std::vector<Ref<Component>> waiting;
        for (const Ref<Component>& component : std::exchange(unstarted, {})) {
            if (component &&
                std::ranges::find(scenes, component->GetEntity()->GetScene()) == scenes.end()) {
                waiting.push_back(component);
            } else if (component && component->running &&
                       !std::exchange(component->started, true)) {
                isStarting = true;
                GuardHook(*component, [&] { component->OnStart(); });
            }
        }
        // Ahead of what the starts have enlisted meanwhile, in the order they came.
        unstarted.insert(unstarted.begin(), waiting.begin(), waiting.end());
    }
}

void World::RunHook(Hook hook, void (Component::*method)()) {
    RunStarts();
    std::vector<Ref<Component>>& list = hookLists[hook];
    // By index: a hook may enable more components, and those wait for the next turn.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Component* component = list[i].Get();
        // A component can be listed from earlier and be enabled again during this turn without
        // having started. It then waits, because OnStart must come before its other turns.
        if (component != nullptr && component->running && component->started) {
            GuardHook(*component, [&] { (component->*method)(); });
        }
    }
    if (!std::exchange(hasLeavers[hook], false)) {
        return;
    }
    const int bit = 1 << hook;
    std::erase_if(list, [bit](const Ref<Component>& component) {
        // A live leaver loses its listed bit along with its entry; otherwise Enlist would take it
        // as still listed and it would never get this hook again.
        if (component && (!component->running || (component->unusedHooks & bit) != 0)) {
            component->listedHooks &= ~bit;
        }
        return !component || (component->listedHooks & bit) == 0;
    });
}

void World::NoteUnused(Hook hook) {
    hasLeavers[hook] = true;
}

void World::RunPhysicsStep() {
    RunHook(kPhysicsStep, &Component::OnPhysicsStep);
}
void World::RunFrame() {
    RunHook(kFrame, &Component::OnFrame);
}
void World::RunLateFrame() {
    RunHook(kLateFrame, &Component::OnLateFrame);
}

template <class Action>
void World::Broadcast(Action action) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        GuardHook(*component, [&] { action(*component); });
    }
}

// Every component hears of the focus before any hears of the pause, with opposite values:
// suspending sends OnFocus(false), then OnPause(true).
void World::Suspend(bool suspended) {
    Broadcast([&](Component& component) { component.OnFocus(!suspended); });
    Broadcast([&](Component& component) { component.OnPause(suspended); });
}

void World::Quit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

void World::DestroyLater(Ref<Object> entityOrComponent, float delay) {
    doomed.push_back({entityOrComponent, delay > 0 ? Time::PreciseNow() + delay : 0});
}

void World::DestroyDue() {
    // By index: destruction hooks may doom more objects, which go in the same frame.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (!Scheduler::HasCome(doomed[i].due, Time::PreciseNow())) {
            continue;
        }
        if (const Ref<Entity> entity = doomed[i].object.As<Entity>()) {
            DestroyNow({entity});
        } else if (const Ref<Component> component = doomed[i].object.As<Component>()) {
            DestroyNow(*component);
        }
    }
    // Goes by whether the object is gone, not by whether its time came, so entries for objects
    // that went with a parent, or were doomed twice, leave too.
    std::erase_if(doomed, [](const Doomed& it) { return !it.object; });
}

// OnDestroy answers OnCreate: a component that was never active gets neither. Routines are stopped
// after the hook, which may have started some, and because a component destroyed alone may sit on
// an entity that stays active.
void World::RunDestroyHook(Component& component) {
    component.dying = true;
    if (std::exchange(component.created, false)) {
        GuardHook(component, [&] { component.OnDestroy(); });
    }
    if (component.hasRoutines) {
        Scheduler::StopRoutinesOf(component);
    }
}

void World::DestroyNow(const std::vector<Ref<Entity>>& roots) {
    // All are disabled, then all destroyed, then all freed: a hook may still use its neighbours.
    std::vector<Entity*> dying;
    for (const Ref<Entity>& root : roots) {
        root->dying = true;
        dying.push_back(root.Get());
    }
    Refresh(dying);
    for (const Ref<Entity>& root : roots) {
        // Inactive ones must be included, as the refresh above has just switched the whole tree
        // off.
        for (const auto& component : root->GetAllInChildren<Component>(Inactive::Include)) {
            RunDestroyHook(*component);
        }
    }
    for (const Ref<Entity>& root : roots) {
        // A root that a hook has moved beneath another one is freed with it and is null by now.
        if (root) {
            Detach(*root);
        }
    }
}

void World::DestroyNow(Component& component) {
    // Marked first, so that the refresh disables the component and cannot create it.
    component.dying = true;
    Refresh(component);
    RunDestroyHook(component);
    NoteTreeChange();
    ++component.entity->componentChanges;
    std::erase_if(component.entity->components,
                  [&](const std::unique_ptr<Component>& it) { return it.get() == &component; });
}

// Each round takes what the hooks of the last one created; once the scenes are empty, further
// rounds do nothing. What outlasts them is reported and freed by dropping the detached tree.
void World::Empty(const std::vector<Scene*>& scenes) {
    for (int round = 0; round < kMostTeardownRounds; ++round) {
        DestroyNow(RootsOf(scenes));
    }
    for (const Ref<Entity>& root : RootsOf(scenes)) {
        Faults::Report(root->name + " keeps being created while its scene is torn down");
        Detach(*root);
    }
}
