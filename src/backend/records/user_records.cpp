/*
 * Converts the player's record to and from the store, and decides whether a win on a map still
 * earns the first-win bonus. Loading, saving, checking and stamping all find a mode's last win
 * through TryGetLastWin. Both conversions walk kPlayableModes, so a mode's last win is kept
 * between sessions only if the mode is in that list.
 */
#include "backend/records/user_records.h"

#include <algorithm>
#include <utility>

#include "backend/viewers/date_and_time_viewer.h"
#include "engine/core/bundle_fields.h"
#include "engine/core/dates.h"
#include "foundation/helpers/string_extensions.h"

namespace {

LastWin ReadLastWin(const Bundle& stored) {
    LastWin win{.mapID = stored["mapID"].AsInt(-1), .dateStr = stored["dateStr"].AsString()};
    // Text that cannot be parsed falls back to the current time. With a mapID of -1 the map test
    // alone still leaves the bonus open.
    win.date = Dates::Parse(win.dateStr).value_or(Clock::UtcNow());
    return win;
}

}  // namespace

UserRecords UserRecords::Load(const Bundle& store) {
    const Bundle& stored = store[KEY];
    UserRecords records{
        .nameChange = stored["nameChange"].AsInt(),
        .startVersion = stored["start_version"].AsString(),
        .multiplayerPlayed = stored["multiplayerPlayed"].AsInt(),
        .tutorialDone = FromBundle<std::vector<std::string>>(stored["tutorialDone"]),
        .firstMatchHero = stored["firstMatchHero"].AsString(),
    };
    // The slot pointer is used without a null test, here and in ToBundle, so each playable mode
    // needs its own case in TryGetLastWin.
    for (const GameMode mode : kPlayableModes) {
        *records.TryGetLastWin(mode) = ReadLastWin(stored["lastWins"][GameModeKeys::KeyOf(mode)]);
    }
    return records;
}

Bundle UserRecords::ToBundle() const {
    Bundle wins;
    for (const GameMode mode : kPlayableModes) {
        const LastWin& win = *TryGetLastWin(mode);
        // Only the text of the date is stored; ReadLastWin rebuilds `date` from it.
        wins.Set(GameModeKeys::KeyOf(mode),
                 Bundle::Of({{"dateStr", win.dateStr}, {"mapID", win.mapID}}));
    }
    // The list conversion needs its leading `::`, because the member ToBundle hides the global
    // one.
    return Bundle::Of({
        {"nameChange", nameChange},
        {"start_version", startVersion},
        {"multiplayerPlayed", multiplayerPlayed},
        {"tutorialDone", ::ToBundle(tutorialDone)},
        {"lastWins", wins},
        {"firstMatchHero", firstMatchHero},
    });
}

const LastWin* UserRecords::TryGetLastWin(GameMode mode) const {
    switch (mode) {
        case GameMode::ORB_RUSH:
            return &lastWins.orbRush;
        case GameMode::BATTLE_ROYALE:
            return &lastWins.battleRoyale;
        case GameMode::PAY_LOAD:
            return &lastWins.payload;
        case GameMode::RPS_MODE:
            return &lastWins.rpsMode;
        default:
            return nullptr;
    }
}

LastWin* UserRecords::TryGetLastWin(GameMode mode) {
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting the const away is allowed because the object is not const here.
    return const_cast<LastWin*>(std::as_const(*this).TryGetLastWin(mode));
}

bool UserRecords::IsFirstWinAvailable(GameMode mode, int mapId) const {
    const LastWin* win = TryGetLastWin(mode);
    if (win == nullptr) {
        return false;
    }
    const DateTime today = Dates::DayOf(BackendSystem::DateAndTimeViewer::GetUtcNow());
    // A win on Monday at 15:00 lies 9 hours before Tuesday's midnight, which is no whole day, and
    // 33 hours before Wednesday's, so the bonus returns on Wednesday. One win is remembered per
    // mode, so winning on another map reopens the bonus for the first.
    return win->mapID != mapId || Dates::WholeDaysBetween(win->date, today) != 0;
}

bool UserRecordsExtensions::IsTutorialDone(const UserRecords& records, std::string_view key) {
    return std::ranges::any_of(records.tutorialDone, [key](const std::string& done) {
        return StringExtensions::IsSameKeyWhiteSpace(done, key);
    });
}

void UserRecordsExtensions::AddUniqueTutorialDone(UserRecords& records, const std::string& key) {
    if (!IsTutorialDone(records, key)) {
        records.tutorialDone.push_back(key);
    }
}

void UserRecordsExtensions::SetFirstWin(UserRecords& records, GameMode mode, int mapId) {
    if (LastWin* win = records.TryGetLastWin(mode)) {
        // One clock reading feeds both the text and the value, so the two describe the same
        // moment.
        const DateTime now = BackendSystem::DateAndTimeViewer::GetUtcNow();
        *win = {.mapID = mapId, .dateStr = Dates::ToHttp(now), .date = now};
    }
}
