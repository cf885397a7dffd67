#pragma once

#include "engine/scene/component.h"

class Drawable;
class Material;

/// The ring under a character, which tells whose side it is on.
class GroundIndicator : public Component {
public:
    enum class State { SELF, ALLY, ENEMY, ENEMY_INVULNERABLE };

    /// The ring, `anchor`, turns with this.
    OptionalRef<Entity> target;
    Ref<Entity> anchor;
    Ref<Drawable> meshRender;
    /// One for each state.
    std::vector<Ref<Material>> materials;
    FIELDS(target, anchor, meshRender, materials)

    void SetRoomPlayerID(int roomPlayerID, int localPlayer_roomPlayerID);
    void SetSelf() { SetMaterial(State::SELF); }
    void SetMaterial(State state);
    void ActivateIndicator(bool activate);

private:
    void OnFrame() override;
};
