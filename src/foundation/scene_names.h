#pragma once

/// The scenes that screens lead to from elsewhere. A popup keeps its own name beside its code.
namespace SceneNames {

inline constexpr const char* SPLASH_SCENE = "Splash Scene";
inline constexpr const char* LOGIN_PAGE = "Login Page";
inline constexpr const char* LANDING_PAGE = "Landing Page";
inline constexpr const char* QUESTS = "Quests";
inline constexpr const char* BATTLE_PASS = "Battle Pass";
inline constexpr const char* VICTORY_ROAD = "Victory Road";
inline constexpr const char* MATCHMAKING = "Matchmaking";
inline constexpr const char* RESULT_PAGE = "Result Page";
inline constexpr const char* TEAM_RESULT_PAGE = "Team Result Page";
inline constexpr const char* SINGLE_TEAM_RESULT_PAGE = "Single Team Result Page";
inline constexpr const char* EVENTS = "Events";
inline constexpr const char* GOLD_MADNESS = "GameScene_GoldMadness";
inline constexpr const char* ORB_RUSH = "GameScene_OrbRush";
inline constexpr const char* BATTLE_ROYALE = "GameScene_BattleRoyale";

}  // namespace SceneNames
