#pragma once

/// A coin toss, made once on each device, between a game with and one without online play.
class TempABTestManager {
public:
    static constexpr const char* AB_TEST_SINGLE_MULTI = "AB_TEST_SINGLE_MULTI";
    static constexpr const char* HAS_INITIALIZED_AB_TEST = "HAS_INITIALIZED_AB_TEST";
    /// Overrules the toss for everybody.
    static constexpr bool FORCE_SINGLE_PLAYER_ONLY = true;

    /// Tosses on the first launch only.
    static void Init();

    /// The menus then hide friends and parties, and matches are against bots.
    static bool IsSinglePlayerOnly();
    static void SetIsSinglePlayerOnly(bool isSinglePlayerOnly);
    static bool HasInitialized();
    static void SetHasInitialized(bool hasInitialized);
};
