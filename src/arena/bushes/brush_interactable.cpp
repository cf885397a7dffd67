#include "arena/bushes/brush_interactable.h"

#include "arena/bushes/level_obj_brush.h"
#include "arena/orbs/orb_carrier.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/player_handler_extension.h"
#include "engine/content/register.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "foundation/data/brush_data.h"
#include "foundation/objects/collider_cache.h"

REGISTER(BrushInteractable)
REGISTER(BI_Detector)

namespace {

[[maybe_unused]] const bool kShowsWhole = [] {
    BasicMovement::showWhole.Connect([](PlayerHandler& character) {
        if (const Ref<BrushInteractable> stealth = character.Get<BrushInteractable>()) {
            stealth->SetPlayerOpacity(1, 0, true);
        }
    });
    return true;
}();

}  // namespace

void BrushInteractable::OnCreate() {
    // A helper summoned in mid-match must not make everybody forget the player's team.
    if (charactersInScene++ == 0) {
        ClientTeam = 0;
    }
    playerMaterials = entity->GetAllInChildren<Drawable>(Inactive::Include);
    StartRoutine(JoinTeam());
}

void BrushInteractable::OnEnable() {
    ColliderCacheSingleton::Register<BrushInteractable>(Get<Collider>(), this);
}

void BrushInteractable::OnDisable() {
    // No exit will come, and a summoned helper is switched on again somewhere else.
    while (InBrush && IsCollidingWithBrush()) {
        Leave(CurrentBrushesInContact.back());
    }
    if (ColliderCacheSingleton::instance) {
        ColliderCacheSingleton::Unregister<BrushInteractable>(Get<Collider>());
    }
}

void BrushInteractable::OnDestroy() {
    --charactersInScene;
}

Routine BrushInteractable::JoinTeam() {
    const Ref<OrbCarrier> carrier = Get<OrbCarrier>();
    // The spawner tells a character who it is only after creating it.
    do {
        co_await NextFrame();
    } while (carrier->TeamId() < 1);
    CurrentTeam = carrier->TeamId();
    if (IsLocalPlayer()) {
        ClientTeam = CurrentTeam;
    }
    while (ClientTeam == 0) {
        co_await NextFrame();
    }
    if (CurrentTeam == ClientTeam) {
        AddDetectors();
    }
}

bool BrushInteractable::IsLocalPlayer() const {
    return PlayerHandlerExtension::GetIsLocalPlayer(Get<PlayerHandler>());
}

void BrushInteractable::AddDetectors() {
    for (const bool isRevealer : {true, false}) {
        const Ref<BI_Detector> detector =
            Instantiate(BrushInteractableDetectorTemplate, Position(), Rotation(), entity)
                ->Get<BI_Detector>();
        detector->isRevealer = isRevealer;
        detector->SetBrushInteractable(this);
        detector->SetRadius();
    }
}

void BrushInteractable::OnTriggerEnter(Ref<Collider> other) {
    const Ref<LevelObjBrush> patch = ColliderCacheSingleton::Find<LevelObjBrush>(other);
    if (!patch || std::ranges::count(CurrentBrushesInContact, patch) > 0) {
        return;
    }
    if (CurrentTeam == ClientTeam) {
        FadeTo(data->CharTranslucentVal);
    } else if (!IsCollidingWithBrush()) {
        const bool isWatched = patch->TargetAlpha() == data->BrushTranslucentVal;
        FadeTo(isWatched ? data->CharTranslucentVal : 0);
    }
    InBrush = true;
    CurrentBrushesInContact.push_back(patch);
    patch->AddPlayer(entity);
}

void BrushInteractable::OnTriggerExit(Ref<Collider> other) {
    if (const Ref<LevelObjBrush> patch = ColliderCacheSingleton::Find<LevelObjBrush>(other)) {
        Leave(patch);
    }
}

void BrushInteractable::OnPhysicsStep() {
    // A collider that is switched off, as at a knock-out, leaves its bushes without an exit.
    while (InBrush && !Get<Collider>()->IsRunning()) {
        Leave(CurrentBrushesInContact.back());
    }
}

void BrushInteractable::Leave(Ref<LevelObjBrush> patch) {
    std::erase(CurrentBrushesInContact, patch);
    if (patch) {
        patch->RemovePlayer(entity);
    }
    if (IsCollidingWithBrush()) {
        return;
    }
    InBrush = false;
    IsRevealed = false;
    FadeTo(1);
}

void BrushInteractable::ClientIsNearby() {
    if (IsHidingEnemy()) {
        FadeTo(data->CharTranslucentVal);
    }
}

void BrushInteractable::ClientOutOfRange() {
    if (IsHidingEnemy()) {
        FadeTo(0);
    }
}

void BrushInteractable::DoFadeInAnimWhenHit() {
    StopRoutine(revealRoutine);
    if (InBrush) {
        revealRoutine = StartRoutine(Reveal());
    }
}

Routine BrushInteractable::Reveal() {
    FadeTo(data->CharTranslucentVal);
    IsRevealed = true;
    co_await Seconds(data->HitRevealDuration);
    IsRevealed = false;
    if (IsHidingEnemy()) {
        FadeTo(0);
    } else {
        FadeTo(InBrush ? data->CharTranslucentVal : 1);
    }
}

void BrushInteractable::SetOverrideOpacity(float alpha, float duration) {
    if (!isOverride) {
        pendingOpacityValue = targetAlpha;
    }
    isOverride = false;
    SetPlayerOpacity(alpha, duration, true);
    isOverride = true;
}

void BrushInteractable::RemoveOverrideOpacity(float alpha, float duration) {
    if (std::exchange(isOverride, false)) {
        SetPlayerOpacity(pendingOpacityValue,
                         pendingOpacityValue == alpha ? duration : data->FadeDuration, true);
    }
}

void BrushInteractable::FadeTo(float alpha) {
    SetPlayerOpacity(alpha, data->FadeDuration, false);
}

void BrushInteractable::SetPlayerOpacity(float alpha, float fadeDuration, bool ignoreDelay) {
    if (isOverride) {
        pendingOpacityValue = alpha;
        return;
    }
    if (IsRevealed || alpha == targetAlpha) {
        return;
    }
    // Dust and auras would give a hidden character away.
    for (const auto& effect : entity->GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        effect->SetEnabled(alpha != 0);
    }
    Tween::Cancel(opacityTweenID, Tween::Completion::Run);
    // Not bound to the character, whose tweens every push cancels.
    opacityTweenID =
        Tween::Value(targetAlpha, alpha, fadeDuration, {this, &BrushInteractable::ShowOpacity})
            .Eased(data->FadeTweenType)
            .Delayed(alpha == 0 && !ignoreDelay ? data->HideDelayDuration : 0)
            .OnComplete({this, &BrushInteractable::FinishFade});
    targetAlpha = alpha;
}

void BrushInteractable::ShowOpacity(float alpha) {
    for (const Ref<Drawable>& renderer : playerMaterials) {
        if (renderer) {
            renderer->SetFloat(MaterialProperty::kOpacity, alpha);
        }
    }
    if (IsLocalPlayer()) {
        return;
    }
    for (const Ref<CanvasGroup>& group : uiList) {
        group->alpha = alpha;
    }
}

void BrushInteractable::FinishFade() {
    ShowOpacity(targetAlpha);
    for (const Ref<Drawable>& renderer : playerMaterials) {
        if (renderer) {
            renderer->castsShadow = targetAlpha != 0;
        }
    }
}

float BrushInteractable::GetPlayerOpacity() const {
    for (const Ref<Drawable>& renderer : playerMaterials) {
        if (renderer && renderer->HasProperty(MaterialProperty::kOpacity)) {
            return renderer->GetFloat(MaterialProperty::kOpacity);
        }
    }
    return 0;
}

void BI_Detector::SetBrushInteractable(Ref<BrushInteractable> owner) {
    clientBrushInteractable = owner;
    // A revealer's reach takes in dozens of walls and props, which it would meet every step for
    // nothing. Every character is on the layer of its form, and a map's bushes are all there is
    // from its start.
    LayerMask layers{1U << owner->GetEntity()->layer};
    for (const Ref<LevelObjBrush>& patch : FindAll<LevelObjBrush>(Inactive::Include)) {
        layers.value |= 1U << patch->GetEntity()->layer;
    }
    Get<Collider>()->SetMeets(layers);
}

void BI_Detector::SetRadius() {
    Get<SphereCollider>()->SetRadius(isRevealer ? data->RevealRadius : data->HiderRadius);
}

// Each detector is one of two kinds for the whole of its life, and each kind hears only some
// contacts: the default hook takes it off the rest, so that no step sends them again.
void BI_Detector::OnTriggerEnter(Ref<Collider> other) {
    if (!isRevealer) {
        Component::OnTriggerEnter(other);
        return;
    }
    if (!other->HasTag("Player")) {
        return;
    }
    const Ref<BrushInteractable> seen = ColliderCacheSingleton::Find<BrushInteractable>(other);
    std::vector<Ref<BrushInteractable>>& enemies = clientBrushInteractable->EnemiesInRange;
    // A character that has only just been summoned has a team before its `CurrentTeam` says so.
    const int team = LevelObjBrush::GetPlayerTeam(other->GetEntity());
    if (seen && team != clientBrushInteractable->CurrentTeam &&
        std::ranges::count(enemies, seen) == 0) {
        enemies.push_back(seen);
    }
}

void BI_Detector::OnTriggerStay(Ref<Collider> other) {
    if (!isRevealer) {
        Component::OnTriggerStay(other);
        return;
    }
    // Characters first: most maps have no bushes, and no collider is both.
    if (const auto seen = ColliderCacheSingleton::Find<BrushInteractable>(other)) {
        seen->ClientIsNearby();
    } else if (const Ref<LevelObjBrush> patch =
                   ColliderCacheSingleton::Find<LevelObjBrush>(other)) {
        patch->ClientWithinRange();
    }
}

void BI_Detector::OnTriggerExit(Ref<Collider> other) {
    if (isRevealer) {
        Component::OnTriggerExit(other);
        return;
    }
    if (const Ref<LevelObjBrush> patch = ColliderCacheSingleton::Find<LevelObjBrush>(other)) {
        patch->ClientOutOfRange();
    } else if (const auto seen = ColliderCacheSingleton::Find<BrushInteractable>(other)) {
        seen->ClientOutOfRange();
        std::erase(clientBrushInteractable->EnemiesInRange, seen);
    }
}
