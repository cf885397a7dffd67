#pragma once

#include "engine/scene/component.h"

namespace Landing {

/// The main menu.
class LandingPage : public Component {
public:
    // What other screens hand to the next landing page.

    /// Makes the early tutorials appear; cleared when the page is left.
    static inline bool IsFromResultPage = false;
    /// Already in the cache, but shown only as their icons fly in.
    static inline int CoinsEarned = 0;
    static inline int s_seaonPointsEarned = 0;
    static inline int s_milestonePointsEarned = 0;
    static inline int s_gameModeProgressionSeasonPoints = 0;
    /// Set by the login, so that the bonus match is offered once a launch and not on every return.
    static inline bool IsTryShowGoldCandyMadnessPopup = false;
    /// Set after a bonus match, to show when the next one is.
    static inline bool IsForceShowGoldCandyMadnessPopup = false;

    static inline Ref<LandingPage> Instance;

    /// The cover for an online search; missing on every other screen.
    static Ref<Entity> MatchingHUD();
    static void RefreshNickname();
};

}  // namespace Landing
