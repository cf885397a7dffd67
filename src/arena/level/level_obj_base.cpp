#include "arena/level/level_obj_base.h"

#include "engine/content/register.h"
#include "engine/physics/collider.h"

REGISTER(LevelObjBase)
REGISTER(LevelObjDestructibleBlocker)
REGISTER(ModifierManager)

void LevelObjBase::SetChildrenColliders() {
    for (const Ref<Collider>& collider : entity->GetAllInChildren<Collider>()) {
        collider->SetTrigger(!isCollideable);
    }
}

void LevelObjBase::OnStart() {
    CurrentInnerState = InnerState::ENTER;
    SetChildrenColliders();
    InitLevelObj();
}
