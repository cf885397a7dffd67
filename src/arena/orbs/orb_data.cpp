#include "arena/orbs/orb_data.h"

#include "engine/content/register.h"
#include "engine/scene/tween.h"

REGISTER(OrbData)

void DropHop::Throw(Ref<Entity> object, Vec3 landing, Callback<> onLanded) const {
    // One tween carries the whole arc, so that the object is on the floor when it is told so.
    const auto fly = [hop = *this, object, start = object->Position(), landing](float progress) {
        const float y = progress < 0.5F
                            ? glm::mix(start.y, hop.height, Eased(hop.up, 2 * progress))
                            : glm::mix(hop.height, 0.0F, Eased(hop.down, 2 * progress - 1));
        object->SetPosition(WithY(glm::mix(start, landing, Eased(hop.along, progress)), y));
    };
    Tween::Value(0.0F, 1.0F, duration, {object, fly}).BoundTo(object).OnComplete(onLanded);
}
