/*
 * Turns blueprints into live entities in two passes: `Create` builds the trees, registers their
 * names and adds the components, and `LoadFields` then fills in the components' fields and
 * validates them. Between the passes the builder holds plain pointers to the components, so the
 * trees must stay alive until `LoadFields` is done. `BuildScene` runs both passes over the objects
 * of a scene, and `BlameOn` gives an error its place in content.
 */
#include "engine/content/builder.h"

#include <bit>

#include "engine/content/files.h"
#include "engine/content/library.h"
#include "engine/content/merge.h"
#include "engine/content/register.h"
#include "engine/core/format.h"

namespace {

void SetProperty(Entity& entity, std::string_view key, const Node& value) {
    if (key == "position") {
        entity.SetLocalPosition(ValueOf<Vec3>(value));
    } else if (key == "rotation") {
        entity.SetLocalRotation(FromEuler(ValueOf<Vec3>(value)));
    } else if (key == "scale") {
        entity.SetLocalScale(ValueOf<Vec3>(value));
    } else if (key == "active") {
        entity.SetActive(value.Bool());
    } else if (key == "layer") {
        // The name is wrapped in a list of one and read as a mask with a single bit, whose index
        // is the layer: 0b1000 gives 3. Inside a list, `all` is looked up as a layer's name and
        // not taken as the whole mask.
        entity.layer = std::countr_zero(ValueOf<LayerMask>(value.WithItems({value})).value);
    } else {
        LoadValue(value.IsText() ? value.WithItems({value}) : value, entity.tags);
    }
}

std::unique_ptr<Component> NewComponent(std::string_view key, const Node& where) {
    // A key such as `Mover second` asks for the class `Mover`; what follows the space is not
    // looked at here.
    const std::string_view name = key.substr(0, key.find(' '));
    std::unique_ptr<Object> object = Registry::ClassNamed(name, where).create();
    if (dynamic_cast<Component*>(object.get()) == nullptr) {
        where.Fail(Format("{0} is not a component", name));
    }
    return std::unique_ptr<Component>(static_cast<Component*>(object.release()));
}

}  // namespace

World::Tree Builder::Create(const Blueprint& blueprint) {
    World::Tree tree = World::NewTree(blueprint.name);
    CreateInto(*tree, blueprint);
    return tree;
}

void Builder::CreateInto(Entity& entity, const Blueprint& blueprint) {
    names.Add(entity, blueprint.aliases);
    for (const auto& [key, value] : blueprint.properties) {
        SetProperty(entity, key, value);
    }
    for (const auto& [key, fields] : blueprint.components) {
        // The fields are copied, since the blueprint may be gone by `LoadFields`:
        // `Content::Template` passes a temporary.
        components.emplace_back(&World::AddComponent(entity, NewComponent(key, fields)), fields);
    }
    for (const Blueprint& child : blueprint.children) {
        CreateInto(World::AddChild(entity, World::NewTree(child.name)), child);
    }
}

void Builder::LoadFields() {
    TellingEveryUnknownKey([&] {
        for (const auto& [component, authored] : components) {
            const FieldList fields = FieldsOf(*component);
            // `enabled` is applied here and taken out of the map, or it would be looked up among
            // the class's own fields.
            const Node& enabled = authored["enabled"];
            component->SetEnabled(ValueOf(enabled, true));
            ::LoadFields(enabled ? Without(authored, {"enabled"}) : authored, fields,
                         {&names, component->GetEntity().Get()});
            FieldLoading::RequireRefs(fields, authored);
        }
    });
    // A loop of its own, so that `Validate` runs when the fields of all components are set. An
    // unknown key has thrown before this.
    for (const auto& entry : components) {
        BlameOn(entry.second, [&] { entry.first->Validate(); });
    }
}

BuiltScene BuildScene(std::string_view name) {
    const Blueprint scene = BlueprintReader().ReadScene(ContentFiles::PathOfScene(name));
    BuiltScene built;
    built.startsOnFirstFrame = scene.startsOnFirstFrame;
    // Each load of a scene makes these anew, so they must not outlive it.
    const ContentLibrary::InPlaceAssets owner(built.assets);
    Builder builder;
    for (const Blueprint& object : scene.children) {
        built.trees.push_back(builder.Create(object));
    }
    builder.LoadFields();
    return built;
}

void BlameOn(const Node& where, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        // A message such as `ui/shop.yaml:12: ...` already has its place, nearer to the mistake
        // than `where`.
        if (std::string_view(error.what()).find(".yaml:") != std::string_view::npos) {
            throw;
        }
        where.Fail(error.what());
    }
}
