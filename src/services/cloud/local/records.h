#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/bundle_fields.h"
#include "services/cloud/local/account.h"
#include "services/cloud/user_season_record.h"

// The player's stored values as the backend reads them. The game keeps copies and later writes
// some of them back whole, so a batch must change them exactly as its caller changes its copy.

namespace Server {

inline constexpr int kMaxRating = 4505;
inline constexpr int kMaxRank = 20;
/// Chests hold no shards for a character with this much experience.
inline constexpr int kMaxExp = 4340;

struct Characters {
    static constexpr const char* kKey = "USER_CHARACTERS";
    struct Games {
        int played = 0;
        int wins = 0;
        FIELDS(played, wins)
    };
    struct Character {
        std::string key;
        int exp = 0;
        int level = 1;
        int mmr = 0;
        int rank = 1;
        Games orbRush;
        Games battleRoyale;
        Games payload;
        Games rpsMode;

        /// Null for a name that is no game mode.
        Games* GamesIn(std::string_view gameMode);

        /// Spelled out, because the stored members are named after the modes.
        template <class Visitor>
        void ListFields(Visitor& visit) {
            visit("key, exp, level, mmr, rank", key, exp, level, mmr, rank);
            visit("Orb Rush", orbRush);
            visit("Battle Royale", battleRoyale);
            visit("Payload", payload);
            visit("RPS Mode", rpsMode);
        }
    };

    std::string selected;
    std::vector<Character> characters;
    FIELDS(selected, characters)

    /// Null when the player does not own it.
    Character* Find(std::string_view key);
    std::vector<std::string> Keys() const;
};

struct GameModes {
    static constexpr const char* kKey = "USER_GAMEMODES";
    std::string selected;
    std::vector<std::string> modes;
    FIELDS(selected, modes)
};

struct Seasons {
    static constexpr const char* kKey = "USER_SEASONS";
    std::vector<UserSeasonRecord> seasons;
    FIELDS(seasons)

    /// The record of that season, added when the player has none yet.
    UserSeasonRecord& Of(int id);
};

struct Milestones {
    static constexpr const char* kKey = "USER_MILESTONES";
    int points = 0;
    /// The unscaled points of each collected reward.
    std::vector<int> collected;
    FIELDS(points, collected)
};

struct Quests {
    static constexpr const char* kKey = "USER_QUESTS";
    struct Quest {
        std::string type;
        std::string category = "Generic";
        std::string key;
        int points = 0;
        bool isCollected = false;
        FIELDS(type, category, key, points, isCollected)
    };
    struct Group {
        int completedCount = 0;
        int rerollsLeft = 0;
        std::vector<Quest> progresses;
        FIELDS(completedCount, rerollsLeft, progresses)
    };

    Group daily;
    Group weekly;
    Group special;
    FIELDS(daily, weekly, special)
};

struct WeekChests {
    static constexpr const char* kKey = "USER_WEEKCHESTS";
    static constexpr int kDays = 7;
    std::string startDay;
    std::vector<int> collected = std::vector<int>(kDays);
    FIELDS(startDay, collected)
};

struct Offers {
    static constexpr const char* kKey = "USER_OFFERS";
    struct Entry {
        std::string key;
        std::string seenDate;
        FIELDS(key, seenDate)
    };

    std::vector<Entry> entries;
    FIELDS(entries)
};

struct Skins {
    static constexpr const char* kKey = "USER_SKINS";
    struct Choice {
        std::string character;
        std::string skin;
        FIELDS(character, skin)
    };

    std::vector<std::string> own;
    std::vector<Choice> loadout;
    FIELDS(own, loadout)
};

struct Emotes {
    static constexpr const char* kKey = "USER_EMOTES";
    static constexpr const char* kLocked = "<LOCKED>";
    struct AutoSlots {
        std::string kill = kLocked;
        std::string death = kLocked;
        std::string victory = kLocked;
        std::string defeat = kLocked;
        FIELDS(kill, death, victory, defeat)
    };
    struct Loadout {
        std::vector<std::string> activeSlots;
        AutoSlots autoSlots;
        FIELDS(activeSlots, autoSlots)
    };

    bool isMuted = false;
    std::vector<std::string> own;
    Loadout loadout;
    FIELDS(isMuted, own, loadout)
};

/// "USER_RECORDS" is changed member by member, since the game owns some of them.
inline constexpr const char* kRecordsKey = "USER_RECORDS";
inline constexpr const char* kMissionsKey = "USER_GAMEMODEPROGRESSION";

/// Members that are absent or of the wrong shape read as their defaults.
template <class Record>
Record Load(const Account& account) {
    return FromBundle<Record>(account.Value(Record::kKey));
}

template <class Record>
void Store(const Account& account, const Record& record) {
    account.SetValue(Record::kKey, ToBundle(record));
}

/// The game marks a menu tutorial as seen in its copy only, so the batch that ends it stores it.
void MarkTutorialDone(const Account& account, const std::string& tutorial);

}  // namespace Server
