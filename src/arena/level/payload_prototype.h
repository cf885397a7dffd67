#pragma once

#include "engine/scene/component.h"

/// A plain cart for trying out tracks; Payload has its own. It rolls while one team's escorts stand
/// in its trigger, and rolls back when left alone. Keypad plus and minus add and remove an escort.
class LevelObjPayloadPROTOTYPE : public Component {
public:
    float moveSpeed = 0;
    /// For each escort beyond the first.
    float moveSpeedIncrementPerPlayer = 0;
    float backwardsSpeed = 0;
    /// Seconds alone before it rolls back.
    float backwardsIdleDuration = 3;
    std::vector<Ref<Entity>> waypoints;
    /// Team 1 escorts; otherwise team 2.
    bool isPlayerEscort = true;
    FIELDS(moveSpeed, moveSpeedIncrementPerPlayer, backwardsSpeed, backwardsIdleDuration, waypoints,
           isPlayerEscort)

    void OnTriggerEnter(Ref<Collider> other) override;
    void OnTriggerExit(Ref<Collider> other) override;

private:
    void OnFrame() override;
    bool IsEscort(const Collider& other) const;
    void AddEscorts(int count) { noOfEscorts = std::max(noOfEscorts + count, 0); }
    /// Whether it has arrived.
    bool RollTowards(int waypoint, float speed);

    /// The waypoint ahead.
    int currentWPIndex = 0;
    int noOfEscorts = 0;
    float idleDuration = 0;
};
