/*
 * Clones an entity tree in two passes. The first builds a copy of each object and component and
 * records which original id became which copy; the second rewrites the references in the copied
 * fields through that record. The finished tree is then placed in the world, given a world pose if
 * one was asked for, and refreshed last.
 */
#include <algorithm>
#include <unordered_map>

#include "engine/content/register.h"
#include "engine/scene/world.h"

namespace {

/// Copies one tree, then points the references within it at the copies.
class Copier {
public:
    World::Tree Copy(const Entity& original) {
        World::Tree copy = CopyTree(original);
        const RefVisitor redirect = [this](AnyRef& ref, bool) {
            // A reference to something outside the tree has no entry here and keeps its target.
            if (const auto found = copies.find(ref.Id()); found != copies.end()) {
                ref.Redirect(*found->second);
            }
        };
        // Waits until the whole tree exists, since a field on the root may refer to a component of
        // its last child, which has no entry before then.
        for (const Field& field : copiedFields) {
            field.type->visitRefs(field.value, redirect);
        }
        return copy;
    }

private:
    World::Tree CopyTree(const Entity& original) {
        World::Tree copy = World::NewTree(original.name, original.IsActiveSelf());
        copies[original.Id()] = copy.get();
        copy->layer = original.layer;
        copy->tags = original.tags;
        copy->SetLocalPosition(original.LocalPosition());
        copy->SetLocalRotation(original.LocalRotation());
        copy->SetLocalScale(original.LocalScale());
        for (const std::unique_ptr<Component>& component : original.Components()) {
            CopyComponent(*component, *copy);
        }
        for (const Entity* child : original.RawChildren()) {
            World::AddChild(*copy, CopyTree(*child));
        }
        return copy;
    }

    void CopyComponent(Component& original, Entity& onto) {
        const ClassInfo& info = Registry::ClassOf(typeid(original));
        Component& copy = World::AddComponent(
            onto, std::unique_ptr<Component>(static_cast<Component*>(info.create().release())));
        copies[original.Id()] = &copy;
        copy.SetEnabled(original.IsEnabled());
        const FieldList from = info.listFields(original);
        const FieldList to = info.listFields(copy);
        // Pairs the fields by position, so a class must list the same fields in the same order for
        // each of its objects.
        for (std::size_t i = 0; i < to.size(); ++i) {
            to[i].type->assign(to[i].value, from[i].value);
        }
        copiedFields.insert(copiedFields.end(), to.begin(), to.end());
    }

    std::unordered_map<ObjectId, Object*> copies;
    FieldList copiedFields;
};

Entity& PlaceCopy(const Entity& original, Entity* parent) {
    return World::Place(Copier().Copy(original), parent, &World::SceneForNewObjects());
}

}  // namespace

Ref<Entity> Instantiate(Ref<Entity> original, Ref<Entity> parent) {
    Entity& copy = PlaceCopy(*original, parent.Get());
    World::Refresh({&copy});
    return &copy;
}

Ref<Entity> Instantiate(Ref<Entity> original, Vec3 position, Quat rotation, Ref<Entity> parent) {
    Entity& copy = PlaceCopy(*original, parent.Get());
    // These are world values, so the copy must already hang under its parent.
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    World::Refresh({&copy});
    return &copy;
}

Component& Counterpart(const Component& original, const Entity& copy) {
    const auto& siblings = original.GetEntity()->Components();
    const auto place = std::ranges::find(siblings, &original, &std::unique_ptr<Component>::get);
    // Relies on the copy keeping the order of components: the original's third maps to index 2.
    // `at` throws if the copy has too few.
    return *copy.Components().at(static_cast<std::size_t>(place - siblings.begin()));
}
