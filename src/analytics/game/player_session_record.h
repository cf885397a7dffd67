#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "foundation/values/scriptable_value.h"

/// One room slot's match, for the result screens. Spawners fill in who it is.
struct PlayerSessionRecord {
    std::string displayName;
    std::string posableName;
    bool isMVP = false;
    int mmr = 0;
    int power = 0;
    int orbCount = 0;
    int killCount = 0;
    int deathCount = 0;
    float healthRegenerated = 0;
    float timeEscortingInSeconds = 0;
    bool isFinalBlow = false;
    float damageDealt = 0;
    float damageTaken = 0;
    FIELDS(displayName, posableName, isMVP, mmr, power, orbCount, killCount, deathCount,
           healthRegenerated, timeEscortingInSeconds, isFinalBlow, damageDealt, damageTaken)
};

class PlayerSessionRecordValue : public ScriptableValue<PlayerSessionRecord> {
public:
    void Reset() { value = {}; }
};

/// The records by room slot. Match and result scenes share "values/player_session_records".
class PlayerSessionRecordValues
    : public ScriptableValue<std::vector<Ref<PlayerSessionRecordValue>>> {
public:
    void Reset();
    /// Makes up a finished match, to look at a result screen without playing.
    void QuickFill();
};

namespace PlayerSessionRecordValueExtension {
/// Marks the best of one team and unmarks the rest. `key` is "Orb Rush", "Payload_ESCORT",
/// "Payload_DEFENDER" or "RPS Mode"; any other only logs a warning.
void AssignMVP(std::vector<Ref<PlayerSessionRecordValue>> records, std::string_view key);
}  // namespace PlayerSessionRecordValueExtension
