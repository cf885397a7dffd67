/*
 * Gives a new quest record its placeholder quests, and derives names and keys from the quests
 * held.
 */
#include "backend/records/user_quest.h"

#include "backend/records/game_mode.h"
#include "engine/content/register.h"
#include "engine/core/enum_names.h"

REGISTER(ProcessedQuestProgressSet)

std::string QuestProgress::type() const {
    return std::string(EnumName(typeIndex));
}

std::string QuestProgress::category() const {
    return std::string(EnumName(categoryIndex));
}

UserQuest::UserQuest() {
    using enum QuestType;
    using enum QuestCategory;
    daily.rerollsLeft = 1;
    // Each row fills type, category, key and points in declaration order, and the remaining fields
    // keep their defaults. Reordering the fields of QuestProgress would therefore change what
    // these rows mean.
    daily.progresses = {{Damage, Generic, "", 0},
                        {Knockout, Character, "Tumbo", 1},
                        {Knock, GameMode, GameModeKeys::ORB_RUSH, 2}};
    weekly.rerollsLeft = 1;
    weekly.progresses = {{Heal, Generic, "", 0},
                         {Win, Character, "Velka", 10},
                         {Play_Again, GameMode, GameModeKeys::BATTLE_ROYALE, 3}};
    // This group sets no rerolls, so it keeps the default of 0.
    special.progresses = {{Win, GameMode, GameModeKeys::PAYLOAD, 2},
                          {Win, GameMode, GameModeKeys::PAYLOAD, 1},
                          {Win, GameMode, GameModeKeys::PAYLOAD, 0}};
    special.progresses.front().isCollected = true;
}

std::set<std::string> UserQuest::GetKeys() const {
    // The set merges repeated keys: the three special placeholders share one key and add one
    // entry. Generic quests put their keys in too, so a caller must expect entries that name no
    // character or mode.
    std::set<std::string> keys;
    for (const QuestProgressGroup* group : {&daily, &weekly, &special}) {
        for (const QuestProgress& quest : group->progresses) {
            keys.insert(quest.key);
        }
    }
    return keys;
}
