/*
 * Sends a character to the linked portal once it has stood in this one long enough. The trigger
 * callbacks keep a list of those inside, and the frame update adds up their time, offline only. A
 * teleport puts both portals to rest, and a routine moves the traveller over several frames.
 */
#include "arena/level/portal.h"

#include "arena/level/contacts.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "engine/animation/animator.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "foundation/effects/effect_manager.h"
#include "foundation/online_match.h"

REGISTER(LevelObjPortal)

void LevelObjPortal::Interact(Callback<> onInteractionComplete) {
    onTeleported.Add(std::move(onInteractionComplete));
}

// Not on entry alone: whoever was left behind by a teleport never enters again.
void LevelObjPortal::OnTriggerStay(Ref<Collider> other) {
    const Ref<PlayerHandler> player = other->Get<PlayerHandler>();
    if (player && std::ranges::count(portalChannelings, player, &PortalChanneling::player) == 0) {
        portalChannelings.push_back({player});
    }
}

void LevelObjPortal::OnTriggerExit(Ref<Collider> other) {
    const Ref<PlayerHandler> player = other->Get<PlayerHandler>();
    std::erase_if(portalChannelings, [&](const auto& it) { return it.player == player; });
}

void LevelObjPortal::OnFrame() {
    if (OnlineMatch::IsPlayingMulti()) {
        return;
    }
    if (!isResetting) {
        Channel();
    } else if (Time::Now() >= resetEndTime) {
        // Channelling starts again in the next frame, so time spent waiting on a resting portal
        // does not count.
        SetResting(false);
        EffectManager::SpawnVFXWithLifeSpan(resetVFX, Position(), Rotation(), nullptr,
                                            resetVFXDuration);
    }
}

void LevelObjPortal::Channel() {
    // Whoever is knocked out or gone loses their progress, and cannot be picked for a teleport
    // below.
    std::erase_if(portalChannelings, [](const PortalChanneling& it) {
        return !it.player || HasVanished(it.player->GetEntity()) ||
               it.player->BasicMovement()->IsRespawning;
    });
    ShowChannelling(!portalChannelings.empty());
    for (PortalChanneling& channeling : portalChannelings) {
        channeling.channellingDuration += Time::Delta();
        if (channeling.channellingDuration >= portalChannellingDuration) {
            Teleport(channeling.player);
            // Needed here: the teleport has emptied the list that this loop walks. It also means
            // one traveller at a time, the first listed of those who are ready.
            return;
        }
    }
}

void LevelObjPortal::Teleport(Ref<PlayerHandler> player) {
    if (linkedPortal) {
        StartRoutine(Teleporting(player));
        // The exit must rest too, or it could send the traveller straight back. With a rest of 5
        // seconds and a channelling time of 2, the way back takes at least 7.
        linkedPortal->ResetPortal();
    }
    // Emptied before the callbacks run, so each serves one teleport. They run even if no portal is
    // linked.
    std::exchange(onTeleported, {}).Raise();
    ResetPortal();
}

void LevelObjPortal::ResetPortal() {
    portalChannelings.clear();
    ShowChannelling(false);
    SetResting(true);
    resetEndTime = Time::Now() + resetDuration;
    EffectManager::SpawnVFXWithLifeSpan(resetChannelingVFX, Position(), Rotation(), nullptr,
                                        resetDuration);
}

void LevelObjPortal::SetResting(bool isResting) {
    isResetting = isResting;
    if (const Ref<Animator> anim = Get<Animator>()) {
        anim->SetBool("Resting", isResting);
    }
}

void LevelObjPortal::ShowChannelling(bool isShown) {
    if (channellingVFX) {
        channellingVFX->GetEntity()->SetActive(isShown);
    }
}

// While the flag is up, neither a stun nor the end of one can take hold of the traveller halfway.
Routine LevelObjPortal::Teleporting(Ref<PlayerHandler> player) {
    const Ref<BasicMovement> body = player->BasicMovement();
    body->InteruptMovementAbility.Raise();
    body->MovementActivate(false);
    body->IsTeleporting = true;
    // The traveller or the other portal may be destroyed during either wait, so both are tested
    // again afterwards. If only the portal is gone, the traveller stays put but still gets control
    // back.
    co_await EndOfFrame();
    if (body && linkedPortal) {
        body->GetEntity()->SetPosition(linkedPortal->Position());
    }
    co_await EndOfFrame();
    if (body) {
        body->IsTeleporting = false;
        body->MovementActivate(true);
    }
}
