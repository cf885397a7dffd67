/*
 * Books the end of a match. The report is read and checked first, and the rewards come from the
 * rules table by game mode and placement, not from amounts in the call. After that the selected
 * character, the win records, the season and milestone points, the quests and the mission counters
 * are updated in turn. The answer tells the game what changed.
 */
#include "engine/core/dates.h"
#include "services/cloud/local/operations.h"
#include "services/cloud/local/records.h"

namespace Server {
namespace {

// The match as read from the call, joined with what the rules grant for it. It is complete before
// anything is stored, so later steps can change the records without affecting it.
struct MatchReport {
    std::string gameMode;
    int mapId = 0;
    bool isWin = false;
    bool isMission = false;
    bool isMultiplayer = false;
    Rules::Placement earned;
    /// The selected hero, where this is the player's first Orb Rush match and played offline.
    std::string firstMatchHero;
};

struct RatingChange {
    int offset = 0;
    bool isRankUp = false;
};

struct MissionCounters {
    std::vector<int> orbRush;
    std::vector<int> battleRoyale;
    FIELDS(orbRush, battleRoyale)
};

/// The first Orb Rush match, which the game plays at the highest level.
std::string FirstMatchHero(const Call& call, const std::string& gameMode, bool isMultiplayer) {
    const auto owned = Load<Characters>(call.player);
    const bool isFirst =
        gameMode == "Orb Rush" && !isMultiplayer &&
        std::ranges::all_of(owned.characters, [](const Characters::Character& character) {
            return character.orbRush.played == 0;
        });
    // This has to be asked before UpdateCharacter counts the match, since from then on a character
    // has played and the answer would be empty.
    return isFirst ? owned.selected : "";
}

MatchReport ReadReport(const Call& call) {
    const std::string gameMode = call.TextArgument("gameMode");
    const auto& placements = call.data.rules.match.placements;
    RequireValid(placements.contains(gameMode), "gameMode");
    const std::vector<Rules::Placement>& rows = placements.at(gameMode);
    const int placement = call.IntArgument("placement");
    const bool isMultiplayer = call.arguments["isMultiplayer"].AsBool();
    // Placement 1 reads row 0, and a placement past the table reads its last row: with 10 rows,
    // placement 12 gives row 9. Each mode needs at least one row for the clamp to be valid.
    return {
        .gameMode = gameMode,
        .mapId = call.IntArgument("mapID"),
        .isWin = placement <= 1,
        .isMission = call.arguments["isMission"].AsBool(),
        .isMultiplayer = isMultiplayer,
        .earned = rows.at(std::clamp(placement, 1, static_cast<int>(rows.size())) - 1),
        .firstMatchHero = FirstMatchHero(call, gameMode, isMultiplayer),
    };
}

RatingChange UpdateCharacter(Call& call, const MatchReport& report) {
    auto owned = Load<Characters>(call.player);
    Characters::Character* character = owned.Find(owned.selected);
    // With no owned character selected, rating and rank stay as they are, but the rest of the
    // match is still booked.
    if (!character) {
        return {};
    }
    // The stored rating is clamped too, so that the offset returned below is the change really
    // made. At a rating of 5, a loss of 8 ends at 0 and is reported as -5.
    const int before = std::clamp(character->mmr, 0, kMaxRating);
    character->mmr = std::clamp(before + report.earned.rating, 0, kMaxRating);

    // The result page can show only one rank-up, so a second waits for the next match.
    const int nextRank = AddClamped(character->rank, 1);
    const bool isRankUp = nextRank <= kMaxRank && IsIndexOf(call.data.mmrToRank, nextRank) &&
                          character->mmr >= call.data.mmrToRank[nextRank].value;
    // Adds 1 or 0. The rank only rises here; a falling rating does not take it back.
    character->rank += isRankUp;

    if (Characters::Games* games = character->GamesIn(report.gameMode)) {
        games->played = AddClamped(games->played, 1);
        games->wins = AddClamped(games->wins, report.isWin);
    }
    Store(call.player, owned);
    return {character->mmr - before, isRankUp};
}

/// The rule by which the mode buttons promise the bonus: another map than the last win's, or a
/// whole day between that win and the start of today.
bool IsFirstWinAvailable(const Call& call, const Bundle& lastWin, int mapId) {
    const std::optional<DateTime> won = Dates::Parse(lastWin["dateStr"].AsString());
    if (!won || lastWin["mapID"] != mapId) {
        return true;
    }
    // A win at 15:00 yesterday lies nine hours before the start of today, which is no whole day,
    // so the same map gives no bonus yet. A win at that hour the day before does.
    return Dates::WholeDaysBetween(*won, call.Today()) != 0;
}

/// Returns whether the match earns the first-win bonus.
bool UpdateRecords(Call& call, const MatchReport& report) {
    Bundle records = call.player.Value(kRecordsKey);
    bool isFirstWin = false;
    if (report.isWin && !report.isMission) {
        // The last win is kept for each game mode by itself. Missions neither earn the bonus nor
        // replace it.
        Bundle& lastWin = records.Edit("lastWins").Edit(report.gameMode);
        // The old win must be compared before the next line overwrites it. It is overwritten even
        // without a bonus, so wins on maps 1, 2 and 1 in one day all count as first wins.
        isFirstWin = IsFirstWinAvailable(call, lastWin, report.mapId);
        lastWin = Bundle::Of({{"dateStr", Dates::ToHttp(call.now)}, {"mapID", report.mapId}});
    }
    records.Set("multiplayerPlayed",
                AddClamped(records["multiplayerPlayed"].AsInt(), report.isMultiplayer));
    if (!report.firstMatchHero.empty()) {
        records.Set("firstMatchHero", report.firstMatchHero);
    }
    call.player.SetValue(kRecordsKey, records);
    return isFirstWin;
}

/// Returns the new total.
int AddMilestonePoints(Call& call, int points) {
    auto milestones = Load<Milestones>(call.player);
    milestones.points = AddClamped(milestones.points, points);
    Store(call.player, milestones);
    return milestones.points;
}

}  // namespace

Bundle GameEnd(Call& call) {
    const MatchReport report = ReadReport(call);
    const auto missions = FromBundle<MissionCounters>(call.ObjectArgument("gameModeProgression"));
    const Bundle& quests = call.ObjectArgument(Quests::kKey);

    const RatingChange rating = UpdateCharacter(call, report);
    const bool isFirstWin = UpdateRecords(call, report);
    const Rules::Match& rules = call.data.rules.match;
    const int factor = call.IsWeekend() ? rules.weekendSeasonPointsFactor : 1;
    // The weekend factor applies to the earned points only, not to the bonus. With 10 points, a
    // factor of 2 and a bonus of 30, the sum is 50.
    const int seasonPoints =
        report.earned.seasonPoints * factor + (isFirstWin ? rules.firstWinSeasonPoints : 0);
    AddSeasonPoints(call, seasonPoints);
    const int milestonePoints = AddMilestonePoints(call, report.earned.milestonePoints);
    StoreQuestProgress(call, quests);
    call.player.SetValue(kMissionsKey, ToBundle(missions));

    // The rating and the season points are those of this match, while milestonePoints is the
    // player's new total.
    return Bundle::Of({{"mmr", rating.offset},
                       {"seasonPoints", seasonPoints},
                       {"milestonePoints", milestonePoints},
                       {"isRankUp", rating.isRankUp},
                       {"isDoubleCandy", call.IsWeekend()},
                       {"isFirstWin", isFirstWin ? 1 : 0}});
}

}  // namespace Server
