/*
 * Puts a model into the draw list, one entry for each part that shows. CreateParts mirrors the
 * model's part tree as child entities and keeps them in partObjects in the order of model->parts.
 * Draw then asks PoseOf for each part's matrix by that shared index, so the two lists have to stay
 * in step.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/content/register.h"
#include "engine/render/draw_list.h"
#include "engine/render/model.h"
#include "engine/ui/sprite.h"

REGISTER(MeshRenderer)

namespace {

Ref<Entity> ChildNamed(const Entity& parent, const std::string& name) {
    const auto found = std::ranges::find(parent.RawChildren(), name, &Entity::name);
    return found == parent.RawChildren().end() ? nullptr : *found;
}

}  // namespace

bool MeshRenderer::HasProperty(std::string_view name) const {
    return Surface::Has(name);
}

void MeshRenderer::CreateParts() {
    // A second call finds the list filled and returns, so an explicit call and the created hook
    // can both happen.
    if (!partObjects.empty() || !model) {
        return;
    }
    partObjects.emplace_back(entity);
    // Part 0 is the entity itself, so the loop starts at 1. The parent's object must already be in
    // the list, which holds because a parent comes before its children.
    for (const Model::Part& part : std::span(model->parts).subspan(1)) {
        // The copy of a live object brings its parts along.
        Ref<Entity> object = ChildNamed(*partObjects[part.parent], part.name);
        if (!object) {
            object = Entity::Create(part.name, partObjects[part.parent]);
            object->SetLocalPosition(part.position);
            object->SetLocalRotation(part.rotation);
            object->SetLocalScale(part.scale);
            object->SetActive(!part.hidden);
        }
        partObjects.push_back(object);
    }
}

/// Empty for a part that does not show. A template has no part objects and shows the rest pose.
std::optional<Mat4> MeshRenderer::PoseOf(int index) const {
    if (index == 0) {
        return entity->WorldMatrix();
    }
    if (index < std::ssize(partObjects)) {
        const Entity* object = partObjects[index].Get();
        return object && object->IsActive() ? std::optional(object->WorldMatrix()) : std::nullopt;
    }
    const std::optional<Mat4> rest = model->RestPoseOf(index);
    return rest ? std::optional(entity->WorldMatrix() * *rest) : std::nullopt;
}

void MeshRenderer::Draw(DrawList& list) const {
    const Surface& surface = GetSurface();
    const Color tint = Tinted(color);
    // The absolute value lets a mirrored entity count by its size: a scale of (-3, 1, 2) gives 3,
    // so the detail suits the most stretched axis.
    const Vec3 scale = glm::abs(entity->WorldScale());
    const float largestScale = std::max({scale.x, scale.y, scale.z});
    if (!model || tint.a <= 0 || largestScale <= 0) {
        return;
    }

    const float pixelsPerUnit = list.PixelsPerUnitAt(Position()) * largestScale;
    for (int part = 0; part < std::ssize(model->parts); ++part) {
        if (const std::optional<Mat4> pose = PoseOf(part)) {
            // The entry holds plain pointers to the model and the surface, so both must outlive
            // the list's use of it.
            list.meshes.push_back({model.Get(), part, *pose, pixelsPerUnit, tint, &surface});
        }
    }
    if (castsShadow) {
        list.AddShadow(*model, entity->WorldMatrix(), tint.a);
    }
}
