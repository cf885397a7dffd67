/*
 * Shoots a line that either drags a caught character to the caster or swings the caster to
 * whatever else it caught. OnFrame advances the tip and looks for a collider; Catch then picks
 * PullCharacter or PullCaster. Tip is the one source of the line's far end, and reads the flight,
 * the held character or the anchor depending on the state. A miss, a finished pull and an accepted
 * interruption all end in AbilityEnd, which resets that state for the next cast.
 */
#include "abilities/grabs/web.h"

#include "abilities/ability_settings.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "engine/render/line_renderer.h"
#include "foundation/effects/effect_manager.h"

REGISTER(WebSO)

namespace {

/// How far apart the two ends of the line come to rest.
constexpr float kRestingDistance = 2;
constexpr float kWallProbeRadius = 0.3F;
constexpr float kCatchEffectLifeSpan = 1;

}  // namespace

void WebSO::InitializeAbility(AbilityHandler& handler) {
    handler.Install<Web>(this);
}

void Web::SetDataSO(Ref<AbilitySO> so) {
    webSO = so.As<WebSO>();
    webRenderer = entity->Add<LineRenderer>([this](LineRenderer& line) {
        line.material = webSO->webMaterial;
        line.startWidth = webSO->lineRendererStartWidth;
        line.endWidth = webSO->lineRendererEndWidth;
    });
    webRenderer->SetEnabled(false);
}

bool Web::Execute(Vec3 aim, bool) {
    if (!IsReady()) {
        return false;
    }
    MarkCast();
    caster.Hold();
    caster.Turn(aim);
    PlayCastAnimation();
    caster.Announce(webSO->shotSFX);
    currTargetPointOrigin = Position();
    // Both ends of the flight are fixed at the cast, so the tip's path does not bend if the caster
    // is moved.
    currTargetVector = Position() + Normalized(WithY(aim)) * webSO->webDistance;
    webRenderer->border = caster.ForSide(webSO->friendlyColor, webSO->hostileColor);
    webRenderer->SetEnabled(true);
    DrawLine();
    return true;
}

float Web::GetAbilityDistanceWithWallCollision(Vec3 direction) const {
    return Distance(Position(), FreePointAlong(direction * webSO->webDistance));
}

void Web::OnFrame() {
    if (!IsCasting) {
        return;
    }
    // A share of the way and not units: a webTravelSpeed of 2 crosses the full distance in half a
    // second, however long webDistance is.
    currStep += webSO->webTravelSpeed * Time::Delta();
    // Drawn before the early return, so the line keeps following both ends during a pull.
    DrawLine();
    if (isTargetHit) {
        return;
    }
    for (const Ref<Collider>& collider :
         Physics::OverlapSphere(Tip(), webSO->detectionSphereRadius, webSO->mask)) {
        // The sphere starts at the caster, whose own collider would otherwise be caught at once.
        // What else can be caught is left to the mask.
        if (collider->GetEntity() != GetEntity()) {
            Catch(*collider);
            return;
        }
    }
    if (currStep >= 1) {
        AbilityEnd();
    }
}

Vec3 Web::Tip() const {
    if (currTarget) {
        return currTarget->Position();
    }
    return isTargetHit ? currTargetVector : Lerp(currTargetPointOrigin, currTargetVector, currStep);
}

void Web::DrawLine() {
    const Vec3 lift = kUp * webSO->webOffset;
    webRenderer->points = {Tip() + lift, Position() + lift};
}

void Web::Catch(const Collider& collider) {
    isTargetHit = true;
    currTarget = collider.Get<PlayerHandler>();
    caster.Play(webSO->catchSFX);
    if (currTarget) {
        AttachEffect(*currTarget, webSO->catchVFX, kCatchEffectLifeSpan);
        PullCharacter();
        return;
    }
    // From here on the field holds the anchor instead of the end of the flight. It is the point of
    // the collider's bounds nearest the caster, so it can differ from where the tip touched.
    currTargetVector = collider.WorldBounds().ClosestPoint(Position());
    EffectManager::SpawnVFXWithLifeSpan(webSO->catchVFX, currTargetVector, Rotation(), nullptr,
                                        kCatchEffectLifeSpan);
    PullCaster();
}

void Web::PullCharacter() {
    BasicMovement& target = *currTarget->BasicMovement();
    if (!target.IsInvincible && !target.IsRespawning) {
        target.Pull(FreePointAlong(caster.Model().Forward() * kRestingDistance),
                    webSO->pullingDuration, webSO->tweenType);
    }
    // Runs even when the target could not be pulled, so the web stays on it for the same time.
    endRoutine = StartRoutine(AbilityEndDelay(webSO->pullingDuration));
}

void Web::PullCaster() {
    const Vec3 toAnchor = WithY(currTargetVector - Position());
    // An anchor 7 units away gives a swing of 5. One only 1 unit away gives an offset of 1 unit
    // backwards, which also leaves the two ends 2 apart.
    swingTween = caster.Travel(FreePointAlong(toAnchor - Normalized(toAnchor) * kRestingDistance),
                               webSO->pullingDuration, webSO->tweenType, {this, &Web::AbilityEnd});
}

// Both pulls ignore collision, and could otherwise end inside a wall.
Vec3 Web::FreePointAlong(Vec3 offset) const {
    const Vec3 direction = Normalized(offset);
    return Position() + direction * caster.FreeDistance(direction, kWallProbeRadius, Length(offset),
                                                        LayerMask::Of({"Obstacle"}));
}

Routine Web::AbilityEndDelay(float duration) {
    co_await Seconds(duration);
    AbilityEnd();
}

void Web::Interupted() {
    // While the line flies or holds a character, only a knock-out ends the cast; during a swing
    // every interruption does.
    if (swingTween != 0 || caster.IsKnockedOut()) {
        AbilityEnd();
    }
}

void Web::AbilityEnd() {
    // The id is zeroed as it is cancelled, since Interupted takes a nonzero one to mean that a
    // swing is under way.
    Tween::Cancel(std::exchange(swingTween, 0));
    StopRoutine(endRoutine);
    // Clearing currTarget also matters to Tip, which would otherwise start the next line at the
    // old victim.
    if (const Ref<PlayerHandler> held = std::exchange(currTarget, nullptr)) {
        held->BasicMovement()->MovementActivate(true);
    }
    webRenderer->SetEnabled(false);
    isTargetHit = false;
    currStep = 0;
    caster.Release();
    Abilities::AbilityEnd();
}
