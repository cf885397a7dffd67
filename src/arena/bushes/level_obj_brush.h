#pragma once

#include "arena/level/level_obj_base.h"

class BrushData;

/// One patch of bush. It turns see-through while the local player's team is near.
class LevelObjBrush : public LevelObjBase {
public:
    /// How many a typical map holds, for the cache from colliders.
    static constexpr size_t colliderCacheCapacity = 64;
    LevelObjBrush() { TypeID = ObjectTypeID::BRUSH; }

    /// Patches within this distance are its neighbours.
    float Range = 0;
    /// The material property that holds the opacity.
    std::string AlphaHashCodeV3 = "Vector1_935F616C";
    Ref<BrushData> data;
    FIELDS_WITH_BASE(LevelObjBase, Range, AlphaHashCodeV3, data)

    /// Its neighbours and itself; known half a second after the start.
    std::vector<Ref<LevelObjBrush>> BrushesList;
    /// The characters and orbs in it.
    std::vector<Ref<Entity>> ObjectList;

    bool IsPlayerIn() const;
    void AddPlayer(Ref<Entity> obj);
    void RemovePlayer(Ref<Entity> obj) { std::erase(ObjectList, obj); }

    /// The opacity it shows or is fading to.
    float TargetAlpha() const { return targetAlpha; }
    float GetOpacity() const;
    void SetBrushOpacity(float alpha);
    void SetSurroundingBrushesOpacity(float alpha);
    void ClientWithinRange();
    void ClientOutOfRange() { SetBrushOpacity(1); }

    /// Whether the local player stands in this patch or a neighbour.
    bool IsClientWithinRange() const;
    /// Reveals the other characters in this patch and its neighbours.
    void ClientEnterBrush();
    /// -1 for anything but a character.
    static int GetPlayerTeam(Ref<Entity> obj);

private:
    void OnStart() override;
    Routine FindNeighbours();
    std::vector<Ref<Entity>> NearbyOccupants() const;
    void ShowOpacity(float alpha);

    float targetAlpha = 1;
};

/// Keeps the bush that an orb lies in see-through.
class OrbBrushInteractable : public Component {
public:
    std::vector<Ref<LevelObjBrush>> CurrentBrushesInContact;

    /// The orb no longer counts as lying in its bushes.
    void IsNotCollectible();
    void OnTriggerEnter(Ref<Collider> other) override;
};
