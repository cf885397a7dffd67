#include "engine/scene/scenes.h"

#include <algorithm>

#include "engine/content/builder.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

Event<const std::string&> Scenes::OnLoaded;
Event<const std::string&> Scenes::OnUnloaded;

namespace {

struct Request {
    bool (*run)(const std::string& name);
    std::string name;
    Callback<bool> done;
};

Scene kept{"(kept)"};
/// In load order. What is created before the first load goes into a nameless scene.
std::vector<std::unique_ptr<Scene>> loaded;
std::vector<Scene*> all{&kept};
Scene* beingEmptied = nullptr;
std::vector<Request> requests;
/// Opened in this frame, to be started before the frame is drawn.
std::vector<const Scene*> starting;

Scene& AddScene(const std::string& name) {
    all.push_back(loaded.emplace_back(new Scene{name}).get());
    return *all.back();
}

Scene& ActiveScene() {
    return loaded.empty() ? AddScene("") : *loaded.front();
}

Scene* FindScene(std::string_view name) {
    const auto found = std::ranges::find(all, name, &Scene::name);
    return found == all.end() ? nullptr : *found;
}

void TearDown(const std::vector<Scene*>& scenes) {
    beingEmptied = scenes.front();
    World::Empty(scenes);
    beingEmptied = nullptr;
    for (Scene* scene : scenes) {
        const std::string name = scene->name;
        std::erase(all, scene);
        std::erase(starting, scene);
        std::erase_if(loaded, [&](const auto& it) { return it.get() == scene; });
        Scenes::OnUnloaded.Raise(name);
    }
}

void Open(const std::string& name, BuiltScene built) {
    Log::Info("Scene loaded: " + name);
    Scene& scene = AddScene(name);
    scene.assets = std::move(built.assets);
    for (World::Tree& tree : built.trees) {
        World::Place(std::move(tree), nullptr, &scene);
    }
    World::Refresh(std::vector(scene.roots));
    if (!built.startsOnFirstFrame) {
        starting.push_back(&scene);
    }
    Scenes::OnLoaded.Raise(name);
}

bool Replace(const std::string& name) {
    // Built before anything is torn down, so that broken content leaves the old scene standing.
    BuiltScene built = BuildScene(name);
    while (!loaded.empty()) {
        TearDown({all.begin() + 1, all.end()});
    }
    Open(name, std::move(built));
    return true;
}

bool Add(const std::string& name) {
    Open(name, BuildScene(name));
    return true;
}

bool Remove(const std::string& name) {
    Scene* scene = FindScene(name);
    if (scene != nullptr) {
        TearDown({scene});
    }
    return scene != nullptr;
}

template <class Predicate>
void CollectActive(const std::vector<Entity*>& entities, Predicate matches,
                   std::vector<Ref<Entity>>& found) {
    for (Entity* entity : entities) {
        if (!entity->IsActive()) {
            continue;
        }
        if (matches(*entity)) {
            found.emplace_back(entity);
        }
        CollectActive(entity->RawChildren(), matches, found);
    }
}

template <class Predicate>
std::vector<Ref<Entity>> FindActive(Predicate matches) {
    std::vector<Ref<Entity>> found;
    for (const Scene* scene : all) {
        CollectActive(scene->roots, matches, found);
    }
    return found;
}

Ref<Entity> FirstOf(const std::vector<Ref<Entity>>& entities) {
    return entities.empty() ? nullptr : entities.front();
}

}  // namespace

namespace Scenes {

void Load(std::string_view name, Callback<bool> done) {
    requests.push_back({Replace, std::string(name), std::move(done)});
}

void LoadAdditive(std::string_view name, Callback<bool> done) {
    requests.push_back({Add, std::string(name), std::move(done)});
}

void Unload(std::string_view name, Callback<bool> done) {
    requests.push_back({Remove, std::string(name), std::move(done)});
}

bool IsLoaded(std::string_view name) {
    return FindScene(name) != nullptr;
}
bool IsBusy() {
    return !requests.empty();
}

const std::string& ActiveName() {
    static const std::string none;
    return loaded.empty() ? none : loaded.front()->name;
}

const std::vector<Scene*>& All() {
    return all;
}

}  // namespace Scenes

Ref<Entity> FindEntity(std::string_view name) {
    return FirstOf(FindActive([&](const Entity& entity) { return entity.name == name; }));
}

Ref<Entity> FindTagged(std::string_view tag) {
    return FirstOf(FindAllTagged(tag));
}

std::vector<Ref<Entity>> FindAllTagged(std::string_view tag) {
    return FindActive([&](const Entity& entity) { return entity.HasTag(tag); });
}

Scene& World::SceneForNewObjects() {
    return beingEmptied != nullptr ? *beingEmptied : ActiveScene();
}

Scene& World::KeptScene() {
    return kept;
}

void World::RunSceneRequests() {
    // What a new scene asks for in turn waits a frame, so that each scene has a first frame.
    for (const Request& request : std::exchange(requests, {})) {
        bool succeeded = false;
        Guard([&] { succeeded = request.run(request.name); });
        Guard([&] { request.done(succeeded); });
    }
    // The frame is drawn next: a screen's first picture is to show what its objects set up as
    // they start, not every panel as authored before the screen's own code has hidden some.
    if (!starting.empty()) {
        RunStartsIn(std::exchange(starting, {}));
        DestroyDue();
    }
}

void World::Clear() {
    beingEmptied = &kept;
    Empty(all);
    beingEmptied = nullptr;
    requests.clear();
    starting.clear();
    all = {&kept};
    loaded.clear();
}
