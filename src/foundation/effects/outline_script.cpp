/*
 * Copies the object as its own child and reduces the copy to a drawable with the outline material.
 * OnStart makes one from the fields and switches it on, while other callers of CreateOutline must
 * do that themselves.
 */
#include "foundation/effects/outline_script.h"

#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"

REGISTER(OutlineScript)

void OutlineScript::OnStart() {
    outlineRenderer = CreateOutline(outlineMaterial, outlineScaleFactor, outlineColor);
    outlineRenderer->SetEnabled(true);
}

Ref<Drawable> OutlineScript::CreateOutline(Ref<Material> material, float scaleFactor, Color color) {
    const Ref<Entity> copy = Instantiate(entity, Position(), Rotation(), entity);
    // As a child it already has this object's scale.
    copy->SetLocalScale(Vec3(1));
    // The copy carries this script too; left enabled, it would outline itself in turn, without
    // end.
    copy->Get<OutlineScript>()->SetEnabled(false);
    if (const Ref<Collider> collider = copy->Get<Collider>()) {
        collider->SetEnabled(false);
    }

    const Ref<Drawable> renderer = copy->Get<Drawable>();
    renderer->SetMaterial(material);
    renderer->SetColor(MaterialProperty::kOutlineColor, color);
    renderer->SetFloat(MaterialProperty::kOutlineScale, scaleFactor);
    renderer->castsShadow = false;
    renderer->SetEnabled(false);
    return renderer;
}
