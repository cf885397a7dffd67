#pragma once

#include <vector>

#include "engine/scene/tween.h"
#include "foundation/objects/scene_singleton.h"

class CartHandler;
class SfxSO;

/// Where the server puts the cart online: between two waypoints, and with how many pushing it.
struct CartSync {
    int currPath = 0;
    int nextPath = 0;
    /// Progress from `currPath` to `nextPath`.
    float step = 0;
    int pushingAmount = 0;
};

/// Runs the cart along its track. Attackers near it roll it forward; left alone it soon rolls back,
/// but never past a checkpoint. Online it only goes where the server says.
///
/// The questions below may be asked in any scene: without a manager there is no cart and no track.
class EscortManager : public SceneSingleton<EscortManager> {
public:
    /// The track's waypoints, joined by straight lines.
    std::vector<Ref<Entity>> paths;
    /// Indices into `paths`, rising. List 0, but not the last waypoint: the stretch after the last
    /// checkpoint is the fast one, and the only one that has a sudden death.
    std::vector<int> checkPoints;
    /// The cart rolls from here to the first waypoint while the match opens.
    OptionalRef<Entity> entrancePoint;
    float entranceDuration = 0;
    Ref<Entity> kartTemplate;
    float playerDetectionRadius = 0;
    LayerMask playerLayerMask;
    /// The ring around the cart, one unit wide, as each side sees it.
    Ref<Entity> attackerIndicator;
    Ref<Entity> defenderIndicator;
    /// Units a second, and the share of that which each pusher adds.
    float baseSpeed = 0;
    float incrementPerPlayer = 0;
    float acceleration = 0;
    float backwardMaxSpeed = 0;
    /// Seconds for which the cart waits for pushers, except on the last stretch.
    float backwardDelay = 0;
    OptionalRef<SfxSO> checkpointSFX;
    /// Pushers who are not there.
    int cheatPlayerCount = 0;
    FIELDS(paths, checkPoints, entrancePoint, entranceDuration, kartTemplate, playerDetectionRadius,
           playerLayerMask, attackerIndicator, defenderIndicator, baseSpeed, incrementPerPlayer,
           acceleration, backwardMaxSpeed, backwardDelay, checkpointSFX, cheatPlayerCount)

    /// Creates the cart. The local player's side must be known by then.
    static void _InitEscort() { Instance()->InitEscort(); }
    static void _SpawnIndicator() { Instance()->SpawnIndicator(); }
    /// The online cart. A place that is not on the track is warned about and ignored.
    static void _NetworkSync(const CartSync& value);

    static Ref<Entity> CartObj() { return instance ? instance->kartObj : nullptr; }
    static Ref<::CartHandler> CartHandler() { return instance ? instance->cartHandler : nullptr; }
    /// The attackers who are pushing.
    static int CurrPlayerCount() { return instance ? instance->currPlayerCount : 0; }
    static std::vector<int> CheckPoints();
    static bool IsGameEnded() { return instance && instance->isGameEnded; }
    /// The cart stops for good.
    static void SetIsGameEnded(bool isEnded);
    /// The local player's side.
    static bool IsAttacker();
    static bool IsLastCheckPoint();
    static bool IsWithinEscortRange(Vec3 pos);
    /// For an attacker, fewer than `value` seconds are left; for a defender, more than that share
    /// of the track is covered.
    static bool IsOpponentWinning(bool isAtk, float value);

    /// Along the track, from its start to the waypoint with this index.
    static float _CheckPointDistance(int index);
    static float TotalDistance();
    static float CurrentDistance();
    /// From 0 to 1.
    static float DistanceProgression();

    void Validate() const override;

private:
    void OnCreate() override { BecomeInstanceOrDestroy(this); }
    void OnFrame() override;

    void InitEscort();
    void EndEntrance();
    void SpawnIndicator();
    void NetworkSync(const CartSync& value);

    void ShowCountdown();
    void CountPushers();
    void KartAcceleration();
    void KartUpdate();
    void CheckPoint();
    void SetKartPos(float step);
    void Arrive();

    Vec3 Waypoint(int index) const { return paths.at(index)->Position(); }
    bool HasTrackAhead() const { return nextPath < std::ssize(paths); }
    Quat Heading() const;
    /// The waypoint's place in `checkPoints`, or -1.
    int CheckPointNumber(int waypoint) const;

    /// The cart is `currSteps` of the way from waypoint `currPath` to waypoint `nextPath`.
    Vec3 currPos{0};
    int currPath = 0;
    int nextPath = 1;
    float currSteps = 0;
    /// The waypoint of the last checkpoint reached.
    int currCheckPoint = 0;
    int currPlayerCount = 0;
    /// Negative while rolling back.
    float currSpeed = 0;
    float backwardStartTime = 0;

    Ref<Entity> kartObj;
    Ref<::CartHandler> cartHandler;
    Ref<Entity> groundIndicator;
    TweenId turning = 0;
    bool isEntranceSequence = false;
    bool isCountdownStarted = false;
    bool isGameEnded = false;
};
