#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tween.h"

class BrushData;
class CanvasGroup;
class Drawable;
class LevelObjBrush;

/// How much the local player sees of a character in a bush. The player's team shows see-through;
/// an enemy vanishes unless one of that team is near, or it has just been hit.
class BrushInteractable : public Component {
public:
    /// How many a typical map holds, for the cache from colliders.
    static constexpr size_t colliderCacheCapacity = 8;
    /// The local player's team; 0 until it is known.
    static inline int ClientTeam = 0;

    /// Carries a `BI_Detector` and a sphere trigger.
    Ref<Entity> BrushInteractableDetectorTemplate;
    Ref<BrushData> data;
    /// These fade with the character, unless it is the local player's.
    std::vector<Ref<CanvasGroup>> uiList;
    FIELDS(BrushInteractableDetectorTemplate, data, uiList)

    int CurrentTeam = 0;
    bool InBrush = false;
    /// Enemies close enough to be seen in a bush. Only the local player's team keeps this.
    std::vector<Ref<BrushInteractable>> EnemiesInRange;

    bool IsCollidingWithBrush() const { return !CurrentBrushesInContact.empty(); }
    /// The opacity it shows or is fading to.
    float TargetAlpha() const { return targetAlpha; }
    float GetPlayerOpacity() const;
    /// A fade to 0 waits a moment first, unless `ignoreDelay`.
    void SetPlayerOpacity(float alpha, float fadeDuration, bool ignoreDelay);
    /// Gives a character in a bush away for a moment.
    void DoFadeInAnimWhenHit();
    /// An ability takes the opacity over, and gives it back to the bushes.
    void SetOverrideOpacity(float alpha, float duration);
    void RemoveOverrideOpacity(float alpha, float duration);
    void ClientIsNearby();
    void ClientOutOfRange();

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;
    Routine JoinTeam();
    void Leave(Ref<LevelObjBrush> patch);
    Routine Reveal();
    bool IsLocalPlayer() const;
    bool IsHidingEnemy() const { return CurrentTeam != ClientTeam && IsCollidingWithBrush(); }
    void AddDetectors();
    void FadeTo(float alpha);
    void ShowOpacity(float alpha);
    void FinishFade();

    static inline int charactersInScene = 0;

    std::vector<Ref<LevelObjBrush>> CurrentBrushesInContact;
    std::vector<Ref<Drawable>> playerMaterials;
    float targetAlpha = 1;
    bool IsRevealed = false;
    bool isOverride = false;
    /// What the bushes have asked for while an ability holds the opacity.
    float pendingOpacityValue = 1;
    TweenId opacityTweenID = 0;
    RoutineId revealRoutine = 0;
};

/// One of two spheres around each character of the local player's team. What enters the revealer
/// is shown; it is hidden again when it leaves the wider hider.
class BI_Detector : public Component {
public:
    Ref<BrushData> data;
    FIELDS(data)

    bool isRevealer = false;

    /// Also has it pair with characters and bushes alone, the only colliders that it acts on.
    void SetBrushInteractable(Ref<BrushInteractable> owner);
    void SetRadius();

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerStay(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

private:
    Ref<BrushInteractable> clientBrushInteractable;
};
