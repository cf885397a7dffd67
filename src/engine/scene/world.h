#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scenes.h"

/// The life cycle of objects: who owns them, and when their hooks run. For the engine only.
class World {
public:
    /// A tree outside every scene: a template, or a scene's objects before they join it.
    using Tree = std::unique_ptr<Entity>;

    static Tree NewTree(std::string name, bool activeSelf = true);
    static Entity& AddChild(Entity& parent, Tree child);
    static Component& AddComponent(Entity& entity, std::unique_ptr<Component> component);
    /// Puts the tree under `parent`, or at the top of `scene`, without running any hook.
    static Entity& Place(Tree tree, Entity* parent, Scene* scene);
    /// Takes the entity out of its parent or scene, without running any hook.
    static Tree Detach(Entity& entity);
    /// Runs the hooks that have become due in these trees.
    static void Refresh(const std::vector<Entity*>& roots);
    static void Refresh(Component& component);

    static void DestroyLater(Ref<Object> entityOrComponent, float delay);
    static void DestroyDue();
    /// Destroys the scenes' objects, and whatever their hooks create meanwhile.
    static void Empty(const std::vector<Scene*>& scenes);

    static void RunPhysicsStep();
    static void RunFrame();
    static void RunLateFrame();
    static void Suspend(bool suspended);
    static void Quit();

    static void NoteTreeChange();

    /// Where objects without a parent go.
    static Scene& SceneForNewObjects();
    static Scene& KeptScene();
    static void RunSceneRequests();
    /// Destroys everything, kept objects included.
    static void Clear();

private:
    friend class Component;
    enum Hook : std::uint8_t { kPhysicsStep, kFrame, kLateFrame, kHookCount };

    static void SetScene(Entity& entity, Scene* scene);
    static void UpdateActive(Entity& entity, std::vector<Ref<Component>>& affected);
    static void Enlist(Component& component);
    static void RunStarts();
    /// Starts only what is in these scenes; the others wait for the next hook.
    static void RunStartsIn(const std::vector<const Scene*>& scenes);
    static void RunHook(Hook hook, void (Component::*method)());
    /// A component met a hook that it does not take.
    static void NoteUnused(Hook hook);
    static void RunDestroyHook(Component& component);
    static void DestroyNow(const std::vector<Ref<Entity>>& roots);
    static void DestroyNow(Component& component);
    template <class Action>
    static void Broadcast(Action action);
};
