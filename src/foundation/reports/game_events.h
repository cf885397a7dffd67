/*
 * Defines the telemetry records as plain structs and turns a filled one into a property list.
 * EventData walks the record's FIELDS list and adds each value under its member's name. The event
 * name is a separate constant that does not enter the properties. Records that share fields
 * inherit them, together with the list, from a base that has no eventName.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/fields.h"
#include "services/telemetry/properties.h"

// The catalogue of the game's events. A field's name is its key, and dashboards depend on every
// name here as it is spelt.

/// A record with an `eventName` and a `FIELDS` list.
template <class T>
concept IAnalyticsEvent = HasFields<T> && std::convertible_to<decltype(T::eventName), std::string>;

/// The record's fields, in the order of its list.
template <HasFields Record>
Properties EventData(Record record) {
    Properties data;
    // ListFields passes the names as one text and the fields as a pack. The comma fold runs from
    // left to right, so each TakeFieldName call must yield the name that belongs to the field
    // being added. A ChestEvent thus gives isFree, reason and chest_type, in that order.
    auto add = [&](std::string_view names, const auto&... fields) {
        (data.Add(std::string(TakeFieldName(names)), fields), ...);
    };
    record.ListFields(add);
    return data;
}

struct GameLevelStartedEvent {
    static constexpr const char* eventName = "GAME_LEVEL_STARTED";
    std::string mode;
    int level_id = 0;
    int matchmaking_time = 0;
    /// Whether the chosen character could be upgraded right now.
    bool upgrade_available = false;
    std::string character;
    // A member left out of this list still compiles but never reaches the properties, so a new
    // field has to be added in both places.
    FIELDS(mode, level_id, matchmaking_time, upgrade_available, character)
};

// Members that the caller does not set are reported with their defaults, so a 0 or false here
// cannot be told from a value that was never filled in.
struct GameLevelCompletedEvent {
    static constexpr const char* eventName = "GAME_LEVEL_COMPLETED";
    std::string mode;
    int level_id = 0;
    /// "win" or "lose".
    std::string result;
    std::string reason;
    int normal_skills = 0;
    int super_skills = 0;
    bool sudden_death = false;
    /// Whole seconds, the introduction included.
    int length = 0;
    int powerups_picked = 0;
    int kills = 0;
    int deaths = 0;
    bool is_multiplayer = false;
    bool is_event = false;
    int team_id = 0;
    int checkpoints_reached = 0;
    std::int64_t average_ping = 0;
    std::string character;
    FIELDS(mode, level_id, result, reason, normal_skills, super_skills, sudden_death, length,
           powerups_picked, kills, deaths, is_multiplayer, is_event, team_id, checkpoints_reached,
           average_ping, character)
};

// The fields common to the chest events. Without an eventName it does not satisfy IAnalyticsEvent;
// the derived records supply one. Copy returns this base type, so a copy made from a derived
// record no longer carries its event name.
struct ChestEvent {
    bool isFree = false;
    std::string reason;
    /// The name of the chest's tier.
    std::string chest_type;
    // The member names are the keys, so changing isFree to match the style of chest_type would
    // change the reported key.
    FIELDS(isFree, reason, chest_type)

    ChestEvent Copy() const { return *this; }
};

struct ChestNewGainedEvent : ChestEvent {
    static constexpr const char* eventName = "CHEST_NEW_GAINED";
};

struct ChestNewOpenedEvent : ChestEvent {
    static constexpr const char* eventName = "CHEST_NEW_OPENED";
};

/// A tier of a reward road that the player has just reached.
struct TierUnlockedEvent {
    int tier = 0;
    FIELDS(tier)
};

// Adds no field of its own: the event name alone tells this road's tier from one of the trophy
// road.
struct BattlePassTierUnlockedEvent : TierUnlockedEvent {
    static constexpr const char* eventName = "BATTLEPASS_TIER_UNLOCKED";
};

struct TrophyRoadTierUnlockedEvent : TierUnlockedEvent {
    static constexpr const char* eventName = "TROPHYROAD_TIER_UNLOCKED";
};

struct CharacterUpgradedEvent {
    static constexpr const char* eventName = "CHARACTER_UPGRADED";
    std::string character;
    int rank = 0;
    int level = 0;
    FIELDS(character, rank, level)
};

struct GoldCandyMadnessCollectedEvent {
    // The doubled D differs from the type's name but is part of the reported name, so the two must
    // not be brought into line.
    static constexpr const char* eventName = "GOLD_CANDY_MADDNESS_COLLECTED";
    int coins = 0;
    FIELDS(coins)
};

struct MultiplayerGameSuccessEvent {
    static constexpr const char* eventName = "MULTIPLAYER_GAME_SUCCESS";
    bool multiplayer_success = false;
    FIELDS(multiplayer_success)
};

struct ServerPlayInitiatedEvent {
    static constexpr const char* eventName = "SERVER_PLAY_INITIATED";
    // A number here, whereas the level events report their mode as text, so the two cannot be
    // compared directly.
    int gameMode = 0;
    FIELDS(gameMode)
};

struct ServerPlayReturnedEvent {
    static constexpr const char* eventName = "SERVER_PLAY_RETURNED";
    int responseCode = 0;
    FIELDS(responseCode)
};

struct PopupShownEvent {
    // The repeated POPUP belongs to the name, as it does in the pressed event.
    static constexpr const char* eventName = "POPUP_POPUP_SHOWN";
    std::string type;
    FIELDS(type)
};

struct PopupPressedEvent {
    static constexpr const char* eventName = "POPUP_POPUP_PRESSED";
    std::string type;
    /// The button that closed it.
    std::string result;
    FIELDS(type, result)
};

struct QuestCompletedEvent {
    static constexpr const char* eventName = "QUEST_QUEST_COMPLETE";
    std::string quest_progression_type;
    std::string quest_type;
    std::string quest_category;
    FIELDS(quest_progression_type, quest_type, quest_category)
};

struct QuestModeCompletedEvent {
    static constexpr const char* eventName = "QUEST_MODE_COMPLETED";
    std::string game_mode_id;
    /// The objective's index.
    int number = 0;
    FIELDS(game_mode_id, number)
};

struct TutorialStageCompletedEvent {
    static constexpr const char* eventName = "TUTORIAL_STAGE_COMPLETED";
    // Both ids are text and start as "0" rather than empty, so an unfilled record reports stage 0
    // of tutorial 0.
    std::string tutorial_id = "0";
    std::string stage_id = "0";
    FIELDS(tutorial_id, stage_id)
};

struct VictoryChallengeCollectedEvent {
    static constexpr const char* eventName = "VICTORY_CHALLENGE_COLLECTED";
    int day = 0;
    FIELDS(day)
};

struct WelcomeChallengeCollectedEvent {
    static constexpr const char* eventName = "WELCOME_CHALLENGE_COLLECTED";
    std::string challenge;
    /// The stage before collecting.
    int stage = 0;
    FIELDS(challenge, stage)
};

// Has a field list but no eventName, so EventData accepts it while IAnalyticsEvent does not.
struct CurrencySoftGainedEvent {
    int value = 0;
    std::string type;
    bool isFree = false;
    std::string reason;
    FIELDS(value, type, isFree, reason)
};
