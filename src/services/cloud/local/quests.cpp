/*
 * Deals quests to a player, takes over the points the game reports, and pays for completed ones.
 * There are daily, weekly and special groups in one Quests record, which each operation loads,
 * changes in memory and stores again at its end. RenewQuests replaces a group when its period
 * changes, StoreQuestProgress raises points, and RerollQuest and CollectQuest reach a single quest
 * through Choose. A quest's goal is not in the record but in QuestTable, looked up by type.
 */
#include "engine/core/dates.h"
#include "engine/core/format.h"
#include "services/cloud/local/operations.h"
#include "services/cloud/local/records.h"
#include "services/cloud/local/rewards.h"
#include "services/cloud/local/tables.h"

namespace Server {
namespace {

using namespace std::chrono;
using Quest = Quests::Quest;

/// The quest page counts down to these days.
const std::vector<weekday> kWeeklyRenewals = {Wednesday, Saturday, Sunday};

// Gives the day itself if it is in the list, or else the nearest one before it. For Wednesday,
// Saturday and Sunday, a Friday goes back to Wednesday and a Tuesday to Sunday. The list must not
// be empty, or the loop would not end.
sys_days LatestOf(const std::vector<weekday>& weekdays, sys_days day) {
    while (!Contains(weekdays, weekday(day))) {
        day -= days(1);
    }
    return day;
}

/// Whether a group has to be dealt for the period that began on `start`, which is then noted.
/// An earlier period counts too, or a clock that was once years ahead would end all quests.
bool BeginPeriod(Call& call, std::string_view name, const Quests::Group& group, sys_days start) {
    const std::string note = Format("{0} quests dealt for", name);
    const std::string period = Dates::ToIsoDay(start);
    // An empty group is dealt even when its period is already noted, so a lost or missing record
    // fills up again.
    if (period == call.player.Note(note) && !group.progresses.empty()) {
        return false;
    }
    // The period is noted before any quest is dealt, so a caller that gets true has to deal and
    // store the group.
    call.player.SetNote(note, period);
    return true;
}

/// A quest that the player can earn, of a type that the group does not hold, if there is one.
std::optional<Quest> DealQuest(Call& call, const Quests::Group& group) {
    const Rules::Quests& rules = call.data.rules.quests;
    const std::vector<std::string> characters = Load<Characters>(call.player).Keys();
    const std::vector<std::string> modes = Load<GameModes>(call.player).modes;
    std::vector<std::string> types = rules.types;
    for (const auto& [type, character] : rules.characterTypes) {
        if (Contains(characters, character)) {
            types.push_back(type);
        }
    }
    // Collected quests count as held too. In a reroll, the quest to be replaced is still in the
    // group, so its own type cannot come back.
    for (const Quest& held : group.progresses) {
        std::erase(types, held.type);
    }
    if (types.empty()) {
        return std::nullopt;
    }

    const std::string type = call.Pick(types);
    // Such a type belongs to one character, so its key is fixed and no roll is made.
    if (rules.characterTypes.contains(type)) {
        return Quest{type, "Character", rules.characterTypes.at(type)};
    }
    // One roll decides between three outcomes. With chances of 0.3 and 0.2, a roll of 0.1 ties the
    // quest to a character, 0.4 to a game mode, and 0.8 to nothing. If the player has no
    // characters, 0.1 goes on to the game modes.
    const float roll = call.dice.Value();
    if (roll < rules.characterChance && !characters.empty()) {
        return Quest{type, "Character", call.Pick(characters)};
    }
    if (roll < rules.characterChance + rules.gameModeChance && !modes.empty()) {
        return Quest{type, "GameMode", call.Pick(modes)};
    }
    return Quest{type};
}

Quests::Group DealGroup(Call& call, const Rules::QuestGroup& rules) {
    Quests::Group group{.rerollsLeft = rules.rerolls};
    for (int i = 0; i < rules.count; ++i) {
        // Each deal sees the quests dealt before it, so no type appears twice. When the types run
        // out, the group stays shorter than `count`.
        if (const std::optional<Quest> quest = DealQuest(call, group)) {
            group.progresses.push_back(*quest);
        }
    }
    return group;
}

Quests::Group DealSpecialGroup(const Call& call) {
    const Rules::Quests& rules = call.data.rules.quests;
    const std::size_t steps = Read<QuestTable>(call.data).specialChestTiers.size();
    const Quest step{rules.specialType, "GameMode", rules.specialGameMode};
    // The parentheses make `steps` copies of one quest, one for each chest tier, so a quest's
    // index is also the index of its tier and its goal.
    return {.progresses = std::vector(steps, step)};
}

void TakeOverPoints(Quests::Group& group, const Quests::Group& reported) {
    // Quests are matched by position, and the two lists may differ in length, so only the shared
    // part is compared.
    const std::size_t count = std::min(group.progresses.size(), reported.progresses.size());
    for (std::size_t i = 0; i < count; ++i) {
        Quest& quest = group.progresses[i];
        const Quest& copy = reported.progresses[i];
        // The copy may be of a quest that has since been replaced or collected.
        if (copy.type == quest.type && copy.key == quest.key && !quest.isCollected) {
            // Points only rise: with 5 stored, a report of 3 leaves 5 and a report of 8 gives 8,
            // so a late report takes nothing away.
            quest.points = std::max(quest.points, copy.points);
        }
    }
}

/// The quest that the arguments "type" and "index" name.
struct Chosen {
    std::string groupName;
    // Refers into the caller's Quests, so that must outlive this and be stored after a change. A
    // const Chosen still lets Get change the quest, because const does not reach through the
    // reference.
    Quests::Group& group;
    int index;

    Quest& Get() const { return group.progresses[index]; }
    bool IsSpecial() const { return groupName == "special"; }
};

Chosen Choose(const Call& call, Quests& quests) {
    const std::map<std::string, Quests::Group*> groups = {
        {"daily", &quests.daily}, {"weekly", &quests.weekly}, {"special", &quests.special}};
    const std::string name = call.TextArgument("type");
    RequireValid(groups.contains(name), "type");
    Chosen chosen{name, *groups.at(name), call.IntArgument("index")};
    // The index has to be checked before Get is first used, on the next line.
    RequireValid(IsIndexOf(chosen.group.progresses, chosen.index), "index");
    Require(!chosen.Get().isCollected, "Quest already collected");
    return chosen;
}

bool IsCompleted(const QuestTable& table, const Chosen& chosen) {
    const Quest& quest = chosen.Get();
    const auto entry = std::ranges::find(table.entries, quest.type, &QuestTable::Entry::type);
    // A type that the table does not list has no goal and can never be completed.
    if (entry == table.entries.end()) {
        return false;
    }
    const QuestTable::Goals& goals = entry->pointsNeeded;
    // Special quests have a goal for each step: with goals of 5, 10 and 20, index 1 needs 10
    // points. A step without a goal is not completed. The other groups have one goal for each
    // type.
    if (chosen.IsSpecial()) {
        return IsIndexOf(goals.special, chosen.index) &&
               quest.points >= goals.special[chosen.index];
    }
    return quest.points >= (chosen.groupName == "daily" ? goals.daily : goals.weekly);
}

Bundle PayChest(Call& call, const QuestTable& table, const Chosen& chosen) {
    const int tier = table.specialChestTiers.at(chosen.index);
    // Indexes start at 0 but the label at 1, so the first chest is "Special quest 1".
    const Bundle chest = OpenChest(call, tier, Format("Special quest {0}", chosen.index + 1));
    return Bundle::Of({{"type", "Chest"}, {"tier", tier}, {"Gacha", chest}});
}

Bundle PaySeasonPoints(Call& call, const QuestTable& table, const Chosen& chosen) {
    // The badge counts every quest whose points reach its goal, collected or not.
    chosen.Get().points = 0;
    const int points =
        chosen.groupName == "daily" ? table.dailySeasonPoints : table.weeklySeasonPoints;
    AddSeasonPoints(call, points);
    return Bundle::Of({{"type", "SeasonPoints"}, {"seasonPoints", points}});
}

Bundle QuestsAnswer(const Call& call) {
    return Bundle::Of({{Quests::kKey, call.player.Value(Quests::kKey)}});
}

}  // namespace

void RenewQuests(Call& call) {
    const Rules::Quests& rules = call.data.rules.quests;
    auto quests = Load<Quests>(call.player);
    // Each group has its own period. On a Thursday, the daily one began that day, the weekly one
    // on Wednesday and the special one on the Saturday before.
    if (BeginPeriod(call, "daily", quests.daily, call.Today())) {
        quests.daily = DealGroup(call, rules.daily);
    }
    if (BeginPeriod(call, "weekly", quests.weekly, LatestOf(kWeeklyRenewals, call.Today()))) {
        quests.weekly = DealGroup(call, rules.weekly);
    }
    if (BeginPeriod(call, "special", quests.special, LatestOf({Saturday}, call.Today()))) {
        quests.special = DealSpecialGroup(call);
    }
    Store(call.player, quests);
}

void StoreQuestProgress(Call& call, const Bundle& reported) {
    // Only points are taken from the reported copy; types, rerolls and collected marks stay as
    // stored.
    const auto copy = FromBundle<Quests>(reported);
    auto quests = Load<Quests>(call.player);
    TakeOverPoints(quests.daily, copy.daily);
    TakeOverPoints(quests.weekly, copy.weekly);
    TakeOverPoints(quests.special, copy.special);
    Store(call.player, quests);
}

Bundle FetchQuests(Call& call) {
    RenewQuests(call);
    return QuestsAnswer(call);
}

Bundle RerollQuest(Call& call) {
    auto quests = Load<Quests>(call.player);
    const Chosen chosen = Choose(call, quests);
    Require(chosen.group.rerollsLeft > 0 && !chosen.IsSpecial(), "No rerolls left");
    Require(!IsCompleted(Read<QuestTable>(call.data), chosen), "Quest already completed");
    // Drawn before anything changes, so a player for whom no other type is left keeps both the
    // quest and the reroll.
    const std::optional<Quest> replacement = DealQuest(call, chosen.group);
    Require(replacement.has_value(), "There is no other quest to offer");

    // The whole quest is replaced, so points earned on the old one do not carry over.
    chosen.Get() = *replacement;
    --chosen.group.rerollsLeft;
    Store(call.player, quests);
    return QuestsAnswer(call);
}

Bundle CollectQuest(Call& call) {
    const auto table = Read<QuestTable>(call.data);
    auto quests = Load<Quests>(call.player);
    const Chosen chosen = Choose(call, quests);
    // This has to come before paying, since PaySeasonPoints sets the points to 0 and the quest
    // would no longer count as completed.
    Require(IsCompleted(table, chosen), "Quest not completed yet");
    // Special chests open in order. Index 0 is tested first because it has no earlier quest to
    // look at.
    Require(!chosen.IsSpecial() || chosen.index == 0 ||
                chosen.group.progresses[chosen.index - 1].isCollected,
            "Collect the earlier chests first");

    // The quest page adds the points to the record it is answered, so that must not hold them yet.
    const Bundle seasonsBefore = call.player.Value(Seasons::kKey);
    Bundle answer =
        chosen.IsSpecial() ? PayChest(call, table, chosen) : PaySeasonPoints(call, table, chosen);
    // From now on Choose refuses this quest, so it pays once, and TakeOverPoints passes it over,
    // so a late report cannot bring back the points that were set to 0.
    chosen.Get().isCollected = true;
    chosen.group.completedCount = AddClamped(chosen.group.completedCount, 1);
    Store(call.player, quests);
    return answer.Set(Quests::kKey, ToBundle(quests)).Set(Seasons::kKey, seasonsBefore);
}

}  // namespace Server
