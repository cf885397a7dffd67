#pragma once

#include "backend/records/game_mode.h"
#include "engine/core/bundle.h"
#include "engine/core/clock.h"

#include <string>
#include <string_view>
#include <vector>

/// Where and when a mode was last won.
struct LastWin {
    /// -1 before the first win.
    int mapID = -1;
    /// The stored text of `date`.
    std::string dateStr;
    DateTime date;
};

struct LastWins {
    LastWin orbRush;
    LastWin battleRoyale;
    LastWin payload;
    LastWin rpsMode;
};

/// Odds and ends about the player. The client writes them only along with a new name; the
/// backend's batches store the same changes as they happen.
struct UserRecords {
    static constexpr char KEY[] = "USER_RECORDS";

    int nameChange = 1;
    std::string startVersion;
    int multiplayerPlayed = 0;
    /// The menu tutorials already seen: "GameMode", "Season", "Milestone".
    std::vector<std::string> tutorialDone;
    LastWins lastWins;
    /// The hero of the first Orb Rush match, which is played at the highest level; empty before
    /// it, and for an account that played it before the record kept it.
    std::string firstMatchHero;

    /// Reads the record from the whole player store.
    static UserRecords Load(const Bundle& store);
    Bundle ToBundle() const;

    /// Null for GameMode::NONE.
    LastWin* TryGetLastWin(GameMode mode);
    const LastWin* TryGetLastWin(GameMode mode) const;
    /// A win uses the bonus up for that map until the end of the following day.
    bool IsFirstWinAvailable(GameMode mode, int mapId) const;
};

namespace UserRecordsExtensions {

/// Ignores case, but not blanks.
bool IsTutorialDone(const UserRecords& records, std::string_view key);
void AddUniqueTutorialDone(UserRecords& records, const std::string& key);
/// Stamps the mode's last win with the server's time.
void SetFirstWin(UserRecords& records, GameMode mode, int mapId);

}  // namespace UserRecordsExtensions
