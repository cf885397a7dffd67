#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// A loaded scene: the objects at its top, in order.
class Scene {
public:
    std::string name;
    std::vector<Entity*> roots;
    /// The assets written in place in the scene's file, freed with the scene.
    std::vector<std::unique_ptr<Object>> assets;
};

/// Loading finishes at the end of the frame, in the order asked for. `done` is told whether it
/// worked; a scene that cannot be loaded is a fault and leaves the present ones standing.
namespace Scenes {
/// Tears down every loaded scene, then builds this one and makes it the active scene.
void Load(std::string_view name, Callback<bool> done = {});
/// Builds the scene on top of the others.
void LoadAdditive(std::string_view name, Callback<bool> done = {});
/// Unloads the earliest loaded scene of this name; with none, `done` is told false.
void Unload(std::string_view name, Callback<bool> done = {});

bool IsLoaded(std::string_view name);
/// Whether any load or unload is still waiting.
bool IsBusy();
/// The scene that new objects go into.
const std::string& ActiveName();
/// First the holder of the objects kept across scenes, then the loaded scenes in load order.
const std::vector<Scene*>& All();

/// Raised with the scene's name, after its objects' created and enabled hooks.
extern Event<const std::string&> OnLoaded;
extern Event<const std::string&> OnUnloaded;
}  // namespace Scenes

/// Every T on an active object, in scene and tree order. This walks everything: not for each frame.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    for (const Scene* scene : Scenes::All()) {
        for (const Entity* root : scene->roots) {
            if (inactive == Inactive::Include || root->IsActiveSelf()) {
                const std::vector<Ref<T>> below = root->GetAllInChildren<T>(inactive);
                found.insert(found.end(), below.begin(), below.end());
            }
        }
    }
    return found;
}

template <class T>
Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
    const std::vector<Ref<T>> found = FindAll<T>(inactive);
    return found.empty() ? nullptr : found.front();
}

/// The first active object with this name or tag, and all with the tag.
Ref<Entity> FindEntity(std::string_view name);
Ref<Entity> FindTagged(std::string_view tag);
std::vector<Ref<Entity>> FindAllTagged(std::string_view tag);

/// Copies a template or a live object with its authored fields. References within the tree lead to
/// the copies, all others are shared. The copy keeps the original's name and local pose, and its
/// created and enabled hooks run before this returns.
Ref<Entity> Instantiate(Ref<Entity> original, Ref<Entity> parent = nullptr);
/// The same at a place in the world.
Ref<Entity> Instantiate(Ref<Entity> original, Vec3 position, Quat rotation,
                        Ref<Entity> parent = nullptr);

/// The component of `copy` that stands where `original` stands on its own object.
Component& Counterpart(const Component& original, const Entity& copy);

/// Copies the component's whole object and gives the copy's component.
template <std::derived_from<Component> T, class... Placement>
Ref<T> Instantiate(const Ref<T>& original, const Placement&... placement) {
    const Ref<Entity> copy = Instantiate(original->GetEntity(), placement...);
    return static_cast<T*>(&Counterpart(*original, *copy));
}
