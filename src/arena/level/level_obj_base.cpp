/*
 * Gives map objects their common start-up and tells the knockback code which of them stun whoever
 * is pushed into them.
 */
#include "arena/level/level_obj_base.h"

#include "characters/movement/knockback_effect.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"

REGISTER(LevelObjBase)
REGISTER(LevelObjDestructibleBlocker)
REGISTER(ModifierManager)

namespace {

// The variable exists for its initialiser, which connects the rule at program start. An obstacle
// without a `LevelObjBase` answers no.
[[maybe_unused]] const bool pushedInto = [] {
    KnockbackEffect::stunsWhenPushedInto.Connect([](const Entity& obstacle) {
        const auto mapObject = obstacle.Get<LevelObjBase>();
        return mapObject && mapObject->StunnedWhenPushed;
    });
    return true;
}();

}  // namespace

void LevelObjBase::SetChildrenColliders() {
    for (const Ref<Collider>& collider : entity->GetAllInChildren<Collider>()) {
        collider->SetTrigger(!isCollideable);
    }
}

void LevelObjBase::OnStart() {
    CurrentInnerState = InnerState::ENTER;
    // Comes before `InitLevelObj`, so a subclass finds its colliders already set.
    SetChildrenColliders();
    InitLevelObj();
}
