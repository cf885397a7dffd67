#pragma once

#include "abilities/abilities.h"

class LineRenderer;
class Material;

class WebSO : public AbilitySO {
public:
    /// Units of the web's reach: too far and it catches from off the screen, too short and the
    /// caster must walk into harm first.
    float webDistance = 0;
    /// Full lengths a second: too fast and it cannot be dodged, too slow and everybody can.
    float webTravelSpeed = 0;
    /// Seconds of the pull, of the victim or of the caster: too long and the pulled one is a
    /// sitting target, too short and the pull is a jump cut.
    float pullingDuration = 0;
    Ease tweenType = Ease::Linear;
    /// Units: the radius of the tip. At the character's own radius or more, it catches on a wall
    /// alongside; too small and it slips past what it touched.
    float detectionSphereRadius = 0;
    /// What the tip sticks to: characters and obstacles.
    LayerMask mask;

    /// The line: its height over both ends, and its look from the tip to the caster, in units. Too
    /// high or wide and it hides those it passes; too thin and it cannot be seen.
    float webOffset = 0;
    OptionalRef<Material> webMaterial;
    float lineRendererStartWidth = 0;
    float lineRendererEndWidth = 0;
    Color friendlyColor = kWhite;
    Color hostileColor{1, 0, 0, 1};
    OptionalRef<ParticleSystem> catchVFX;
    OptionalRef<SfxSO> shotSFX;
    OptionalRef<SfxSO> catchSFX;
    FIELDS_WITH_BASE(AbilitySO, webDistance, webTravelSpeed, pullingDuration, tweenType,
                     detectionSphereRadius, mask, webOffset, webMaterial, lineRendererStartWidth,
                     lineRendererEndWidth, friendlyColor, hostileColor, catchVFX, shotSFX, catchSFX)

    void InitializeAbility(AbilityHandler& handler) override;
};

/// A harmless line that reels in the first character it meets, friend or foe, or reels the caster
/// to the first obstacle. It reports no range, so a tap goes straight ahead; the server never
/// hears of it.
class Web : public Abilities {
public:
    bool Execute(Vec3 aim, bool isTap) override;
    void AbilityEnd() override;
    void SetDataSO(Ref<AbilitySO> so) override;
    float GetAbilityDistanceWithWallCollision(Vec3 direction) const override;

private:
    void Init() override { ListenForInterruptions(); }
    void Interupted() override;
    void OnFrame() override;

    Vec3 Tip() const;
    void DrawLine();
    void Catch(const Collider& collider);
    void PullCharacter();
    void PullCaster();
    /// That far from the caster, or less where a wall is in the way.
    Vec3 FreePointAlong(Vec3 offset) const;
    Routine AbilityEndDelay(float duration);

    Ref<WebSO> webSO;
    Ref<LineRenderer> webRenderer;
    Ref<PlayerHandler> currTarget;
    /// The tip's way, and how much of it lies behind.
    Vec3 currTargetPointOrigin{0};
    Vec3 currTargetVector{0};
    float currStep = 0;
    bool isTargetHit = false;
    /// Set while the caster is reeled to an obstacle.
    TweenId swingTween = 0;
    RoutineId endRoutine = 0;
};
