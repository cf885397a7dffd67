#pragma once

#include <memory>

#include "characters/character_part.h"
#include "characters/movement/knockback_data.h"
#include "engine/scene/tween.h"
#include "foundation/objects/upward_link.h"

class Animator;
class CharacterData;
class GameEvent;
class OnlineAvatar;
class ParticleSystem;
class SfxSO;
struct BattleRoyaleValue;

/// Whether and how a character may move, and everything that is done to it against its will:
/// stuns, pushes (knockback.cpp), damage and being knocked out (respawn.cpp).
class BasicMovement : public CharacterPart {
public:
    /// The flight of a knock-out: its eases along the ground and upwards, its height and reach in
    /// units. Too high or far and the flight leaves the camera's view; too low or short and a
    /// knock-out reads as an ordinary push.
    Ease pushbackTweenType = Ease::Linear;
    Ease upTweenType = Ease::Linear;
    float respawnHeight = 0;
    float respawnDistanceAway = 0;
    OptionalRef<ParticleSystem> smokedTrail;
    OptionalRef<ParticleSystem> respawnVFX;
    OptionalRef<ParticleSystem> wallSpark;
    /// The trails of pushed allies and of pushed enemies.
    OptionalRef<ParticleSystem> kbTrails;
    OptionalRef<ParticleSystem> enemyKbTrail;
    /// Seconds from the arrival at the respawn point to its effect, and that the effect lasts: too
    /// late and the character pops up unannounced, too long and the effect hides it.
    float respawnVFXDelay = 0.5F;
    float respawnVFXLifetime = 2;
    /// Seconds of hit-stop: on an ordinary hit, and before the flight of a knock-out. Too long and
    /// every hit stalls the fight; too short and hits have no weight. The second also lengthens
    /// the time out of a knock-out.
    float staggerDuration = 0.1F;
    float deathStaggerduration = 0.3F;
    /// The bounce off a wall.
    Ref<WallKnockbackSO> wallKnockback;
    /// The local player is knocked out, or knocks somebody out.
    OptionalRef<GameEvent> OnPlayerDies;
    OptionalRef<GameEvent> OnPlayerKills;
    FIELDS(pushbackTweenType, upTweenType, respawnHeight, respawnDistanceAway, smokedTrail,
           respawnVFX, wallSpark, kbTrails, enemyKbTrail, respawnVFXDelay, respawnVFXLifetime,
           staggerDuration, deathStaggerduration, wallKnockback, OnPlayerDies, OnPlayerKills)

    /// These four keep movement from being switched on.
    bool IsStunned = false;
    bool IsTeleporting = false;
    bool IsLaunching = false;
    bool IsRespawning = false;
    /// These two keep abilities from being ready.
    bool IsFeared = false;
    bool IsOnSpawnPlatform = false;
    /// Safe from stuns, pushes, poison and damaging areas.
    bool IsInvincible = false;
    /// Whoever pushes checks this first.
    bool IsCCImmune = false;
    bool IsHidden = false;
    /// Held by a trap.
    bool IsCapture = false;
    /// Walking does not turn the model.
    bool FreezeRotation = false;
    /// Out of a battle royale for good.
    bool isKnockedOut = false;
    float OrbMoveSpeedMod = 1;

    Event<> OnUltimateCharges;
    /// Raised to cut a running dash or leap short.
    Event<> InteruptMovementAbility;
    /// Raised at a knock-out in Orb Rush.
    Event<> OnStunned;
    Ref<OnlineAvatar> networkController;

    BasicMovement();
    ~BasicMovement() override;

    Ref<Entity> Model() const;
    Ref<Entity> JointRoot() const;
    Vec3 ModelForward() const { return Model()->Forward(); }
    Ref<Animator> Anim() const;
    Ref<::CharacterData> CharacterData() const;
    float MoveSpeed() const;
    float MoveSpeedMod() const { return moveSpeedMod; }
    /// Switched on, and not held by a status effect.
    bool IsMovementActivate() const;

    /// Pushes the character; does nothing online or while it is respawning or invincible. Hitting
    /// a stunning wall hurts unless `isDamageDisabled`, and bounces while budget is left: 100 with
    /// `wallKnockbackEnabled`, else `pe`. Each bounce costs 20.
    virtual void KnockBack(const KnockbackData& data, bool wallKnockbackEnabled,
                           bool isDamageDisabled, KillCallback onKilled, float pe);
    /// Ends a running push where the character is, without its impact, for an ability that moves
    /// the character itself: the two would else each move it along their own axes.
    void LeavePush();
    /// Slows and boosts add their share when they start, and take it back when they end.
    virtual void MoveSpeedUpdate(float mod) { moveSpeedMod += mod; }
    /// The floor's own factor.
    virtual void SetConstantSpeedMod(float mod) { constantSpeedMod = mod; }
    /// Switching on fails silently while anything else holds the character.
    virtual void MovementActivate(bool isActivate);
    /// A moment's freeze, which gives a hit its weight.
    virtual void StaggerMovement();
    /// Knocks the character out. It flies away from `direction`, the place of the attacker, or
    /// homewards if that is zero. `position` is where the server lets it come back.
    virtual void Respawn(float duration, Vec3 position, Vec3 direction);
    /// Ends a stun early.
    virtual void Wake();

    void Stun(float duration);
    void StunEnd();
    /// A stun ordered by the server.
    Routine AnimateStun(float duration);
    void Pull(Vec3 target, float duration, Ease ease);
    /// Makes the character walk this way whatever its player wants.
    void SetSteering(Vec3 direction, float duration);
    void RemoveSteering() { isSteering = false; }
    /// Final: the character cheers or sulks and never moves again.
    void EndGameState(bool isVictory);
    Routine AnimationStop(float duration);
    static void ActivateVFX(Ref<ParticleSystem> vfx);
    /// A watchdog for whoever runs it each frame: frees a character held for far too long.
    void StuckHack();
    /// A free spawn point for a character of this team that is knocked out offline, or null; the
    /// map's spawn points connect it as the program starts.
    static inline constinit UpwardLink<Ref<Entity> (*)(int team)> respawnPoints{
        "a respawn point in a program without the map's spawn points"};
    /// Shows the character whole as it flies off, even from inside a bush; the bushes connect it
    /// as the program starts.
    static inline constinit UpwardLink<void (*)(::PlayerHandler& character)> showWhole{
        "a character shown whole as it flies off, in a program without the bushes"};
    /// Counts the character in with the mode, as it comes into the match.
    void EnterMode();
    /// The mode's entry for the character, which the mode's rules make as it enters.
    std::shared_ptr<BattleRoyaleValue> battleRoyaleValue;

    /// Shows a push that the server has decided; the position follows the server's states.
    void AnimateKnockBack(Vec3 direction, float duration, bool isWallKnockback);

    /// These tell whether the damage knocked the character out. Hazards have no source.
    bool ReduceHealth(float duration, float damage, bool isAttackerTheClient,
                      Ref<::PlayerHandler> source);
    bool ReduceHealthPercentageBase(float duration, float fraction, bool isAttackerTheClient,
                                    Ref<::PlayerHandler> source, bool isWallDamage);
    bool PostReduceHealth(float duration, Ref<::PlayerHandler> source, bool isWallDamage);
    void Suicide();
    void PlayNormalHitSpark();

    /// Gives control back, with a spell of invincibility that the first cast ends.
    void ResetAfterRespawn();
    void EndInvinsible();

protected:
    void OnStart() override { EnterMode(); }

    float moveSpeedMod = 1;
    float constantSpeedMod = 1;
    bool isSteering = false;
    float remainingSteerDuration = 0;
    Vec3 steerDirection{0};
    bool gameEnded = false;

private:
    friend class KnockbackEffect;

    bool BeginStun();
    Routine EndStunAfter(float duration);
    void EndStagger();
    void EndPull();
    void StopWalkingEffect();
    void PlaySound(Ref<SfxSO> sound) const;
    void PlaySounds(const std::vector<Ref<SfxSO>>& sounds) const;

    void ShowHit();
    void ShowWallSpark(Vec3 wallPoint);
    void TurnToFace(Vec3 direction, float seconds, Ease ease);
    void TurnToFacePush(Vec3 pushDirection);
    bool IsOnLocalTeam() const;
    void ShowTrails(float seconds);
    void HideTrail();
    void HideTrailSoon();
    void BeginPushPose();
    void EndPushPose();
    Routine KnockbackComplete(float delay);

    bool IsHumanLocalPlayer() const;
    void Vanish();
    void AnnounceKnockOut();
    void Collapse();
    Routine Respawning(Ref<Entity> spawnPoint, Vec3 direction);
    void FlyOff(Vec3 target);
    float FlightSeconds() const;
    void Reappear(Vec3 spawnPoint);
    void FollowWithCamera();
    Routine Invinsible();

    bool isMovementActivate = false;
    bool isMovementStagger = false;
    /// Set from the start of a pull until movement has been given back.
    TweenId pullTween = -1;
    Ref<ParticleSystem> trailFX;
    TweenId trailTween = -1;
    TweenId staggerMoveTween = -1;
    TweenId turnTween = -1;
    RoutineId stunRoutine = 0;
    RoutineId respawningRoutine = 0;
    RoutineId invincibleRoutine = 0;
    RoutineId kbCompleteRoutine = 0;
    float respawningAccumulateDuration = 0;
    float knockbackAccumulateDuration = 0;
};
