#pragma once

#include <optional>

#include "characters/team_member.h"
#include "engine/scene/component.h"

/// The object to switch on again when a carrier's character comes back.
class ObjectDespawner : public Component {
public:
    void EntitySetActive(bool isActive) { entity->SetActive(isActive); }
};

/// A character's team and the orbs it carries. Outside the safety zone the orbs drain away.
class OrbCarrier : public TeamMember {
public:
    int initialAmount = 1;
    bool isAI = false;
    FIELDS(initialAmount, isAI)

    /// Raised with the new count, whenever that differs from the old.
    Event<Ref<OrbCarrier>, int> OnOrbCountChangedEvent;
    /// Raised with -1.
    Event<int> OnOrbDrained;

    bool isSafe = true;
    /// Has left the zone; and has been outside long enough to be losing orbs.
    bool isDebuff = false;
    bool isDanger = false;

    int OrbCount() const { return orbCount; }
    /// Never goes below 0.
    void SetOrbCount(int value);
    int TeamId() const final { return teamId; }
    void SetTeamID(int id) { teamId = id; }
    /// Takes the team of a room slot.
    void SetRoomPlayerID(int roomPlayerID);
    /// No value for a carrier without hit points.
    std::optional<bool> IsLocalPlayer() const;
    Ref<ObjectDespawner> MyObjectDespawner() const;
    void RespawnCharacter();
    void IsSafeCheck();
    void DrainOrb();

private:
    void OnCreate() override { SetOrbCount(initialAmount); }
    void OnFrame() override { IsSafeCheck(); }
    Routine Debuffing(float delay, float interval);

    int orbCount = 0;
    int teamId = -1;
    RoutineId DangerZoneDraining = 0;
};
