/*
 * Picks the MVP of a team by the rule of its game mode, and clears or makes up the records it
 * judges. AssignMVP finds the rule by key, turns each record into a row of three numbers and marks
 * the record with the highest row. A later number in a row counts only when the earlier ones are
 * equal.
 */
#include "analytics/game/player_session_record.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/content/register.h"
#include "engine/core/format.h"
#include "foundation/game_mode_keys.h"
#include "foundation/helpers/array_extensions.h"

REGISTER(PlayerSessionRecordValue)
REGISTER(PlayerSessionRecordValues)

namespace {

/// Compared from the left; more is better.
using Merit = std::array<double, 3>;

Merit OrbRushMerit(const PlayerSessionRecord& player) {
    // The two numbers left out are zero, so equal orb counts are a tie.
    return {static_cast<double>(player.orbCount)};
}

Merit EscortMerit(const PlayerSessionRecord& player) {
    return {player.timeEscortingInSeconds, static_cast<double>(player.killCount)};
}

Merit DefenderMerit(const PlayerSessionRecord& player) {
    // Deaths are negated because more is better: at equal kills, -1 beats -4.
    return {static_cast<double>(player.killCount), static_cast<double>(-player.deathCount),
            player.healthRegenerated};
}

Merit RpsMerit(const PlayerSessionRecord& player) {
    constexpr double KILL = 5;
    constexpr double FINAL_BLOW = 10;
    constexpr double DEATH = -2;
    // Three kills, two deaths and the final blow make 15 - 4 + 10 = 21.
    const double points =
        KILL * player.killCount + DEATH * player.deathCount + (player.isFinalBlow ? FINAL_BLOW : 0);
    return {points, player.damageDealt, player.damageTaken};
}

struct Ranking {
    Merit (*merit)(const PlayerSessionRecord&);
    /// Otherwise the first of equals wins.
    bool drawsLots = false;
};

const std::map<std::string_view, Ranking> sortingMethods = {
    {GameModeKeys::ORB_RUSH, {OrbRushMerit}},
    {"Payload_ESCORT", {EscortMerit}},
    {"Payload_DEFENDER", {DefenderMerit}},
    {GameModeKeys::RPS_MODE, {RpsMerit, true}},
};

}  // namespace

void PlayerSessionRecordValues::Reset() {
    for (const Ref<PlayerSessionRecordValue>& record : value) {
        record->Reset();
    }
}

void PlayerSessionRecordValues::QuickFill() {
    static constexpr std::array debugCharacterNames = {
        "Tumbo", "Velka", "Boo", "Lick", "Spider", "Hedgeward", "Blue", "Tumbo", "Tumbo", "Tumbo"};
    for (int i = 0; i < std::ssize(value); ++i) {
        PlayerSessionRecord& record = value[i]->value;
        record.displayName = std::to_string(i);
        // at() throws for an eleventh slot, so the list may hold ten at most. Slot 3 becomes "3",
        // playing Lick, with 3 in each count.
        record.posableName = debugCharacterNames.at(i);
        record.mmr = record.power = record.orbCount = record.killCount = record.deathCount = i;
        record.healthRegenerated = record.timeEscortingInSeconds = static_cast<float>(i);
    }
}

void PlayerSessionRecordValueExtension::AssignMVP(
    std::vector<Ref<PlayerSessionRecordValue>> records, std::string_view key) {
    const auto found = sortingMethods.find(key);
    if (found == sortingMethods.end()) {
        Log::Warning(Format("No rule picks the MVP of \"{0}\"", key));
        // Marks from an earlier call stay as they were.
        return;
    }
    const Ranking& ranking = found->second;
    if (ranking.drawsLots) {
        // max_element returns the first of equals, so the shuffle is what makes a tie random. The
        // vector is this function's own copy, and the caller's order does not change.
        ArrayExtensions::Shuffle(records);
    }
    const auto best = std::ranges::max_element(
        records, {}, [&](const auto& record) { return ranking.merit(record->value); });
    // For an empty team `best` is the end iterator, but then the loop body never dereferences it.
    for (const Ref<PlayerSessionRecordValue>& record : records) {
        record->value.isMVP = record == *best;
    }
}
