#pragma once

/// The player's presence, as the backend's keep-alive reports it to friends.
enum class UserStatus { Menu, In_Game };

/// What match set-up hands to the match, and the match to the result screens.
class GameGlobals {
public:
    /// Where the local player or their team finished the last match. Below 2 counts as a win.
    static inline int placement = 0;
    /// The current map of the selected mode.
    static inline int mapID = 0;
    static inline UserStatus status = UserStatus::Menu;
    /// The match being started is an online match.
    static inline bool isMultiplayer = false;
};

class TutorialSession {
public:
    /// The current match is the player's first.
    static inline bool IsTutorial = false;
};
