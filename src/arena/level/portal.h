#pragma once

#include "arena/level/level_obj_base.h"

class ParticleSystem;
class PlayerHandler;

struct PortalChanneling {
    Ref<PlayerHandler> player;
    float channellingDuration = 0;
};

/// Sends the first character that has stood in it long enough to its twin, and then both rest.
/// Offline only. Its animator, if any, has the flag "Resting".
class LevelObjPortal : public LevelObjBase, public ILevelObjInteractable {
public:
    OptionalRef<LevelObjPortal> linkedPortal;
    float portalChannellingDuration = 2;
    /// Switched on while anybody channels.
    OptionalRef<ParticleSystem> channellingVFX;
    float resetDuration = 0;
    /// Templates: for the end of a rest, and for the whole of it.
    OptionalRef<ParticleSystem> resetVFX;
    float resetVFXDuration = 0;
    OptionalRef<ParticleSystem> resetChannelingVFX;
    FIELDS_WITH_BASE(LevelObjBase, linkedPortal, portalChannellingDuration, channellingVFX,
                     resetDuration, resetVFX, resetVFXDuration, resetChannelingVFX)

    /// The callback runs at the next teleport from here, whoever is sent.
    void Interact(Callback<> onInteractionComplete) override;
    ObjectTypeID GetObjectType() const override { return TypeID; }
    void Teleport(Ref<PlayerHandler> player);
    /// Begins a rest, after which whoever stands here starts over.
    void ResetPortal();

    void OnTriggerStay(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

private:
    void OnFrame() override;
    void Channel();
    void SetResting(bool isResting);
    void ShowChannelling(bool isShown);
    Routine Teleporting(Ref<PlayerHandler> player);

    std::vector<PortalChanneling> portalChannelings;
    Event<> onTeleported;
    bool isResetting = false;
    float resetEndTime = 0;
};
