#pragma once

/// What the screens after a match hand to the next landing page, which shows it and clears it.
struct LandingHandover {
    /// Makes the early tutorials appear; cleared when the page is left.
    static inline bool IsFromResultPage = false;
    /// Already in the cache, but shown only as their icons fly in.
    static inline int CoinsEarned = 0;
    static inline int s_seaonPointsEarned = 0;
    static inline int s_milestonePointsEarned = 0;
    /// Set after a bonus match, to show when the next one is.
    static inline bool IsForceShowGoldCandyMadnessPopup = false;
};
