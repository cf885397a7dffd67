#include <gtest/gtest.h>

#include <string_view>

#include "characters/mode_rules.h"
#include "foundation/game_mode_keys.h"
#include "foundation/scene_names.h"

namespace {

// Each mode answers from its own file, which registers its rules under its key: a mode whose
// rules were lost from the link, or a key spelt apart, would fall back to the plain answers.
TEST(ModeRulesTest, EachModeSaysHowItsTeamsAreJudgedAndWhichPageEndsItOnline) {
    const struct {
        const char* mode;
        bool isEveryoneForThemselves;
        std::string_view firstTeamsKey;
        std::string_view secondTeamsKey;
        std::string_view onlineResult;
        ModeRules::Pickup carried;
    } cases[] = {
        {GameModeKeys::ORB_RUSH, false, "Orb Rush", "Orb Rush", SceneNames::TEAM_RESULT_PAGE,
         ModeRules::Pickup::Orb},
        {GameModeKeys::BATTLE_ROYALE, true, "Battle Royale", "Battle Royale",
         SceneNames::RESULT_PAGE, ModeRules::Pickup::PowerPack},
        {GameModeKeys::PAYLOAD, false, "Payload_ESCORT", "Payload_DEFENDER",
         SceneNames::TEAM_RESULT_PAGE, ModeRules::Pickup::None},
        {GameModeKeys::RPS_MODE, false, "RPS Mode", "RPS Mode", SceneNames::SINGLE_TEAM_RESULT_PAGE,
         ModeRules::Pickup::None},
        {"Gold Madness", false, "Gold Madness", "Gold Madness", SceneNames::TEAM_RESULT_PAGE,
         ModeRules::Pickup::None},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.mode);
        const ModeRules& rules = ModeRules::Of(expected.mode);
        EXPECT_EQ(rules.IsEveryoneForThemselves(), expected.isEveryoneForThemselves);
        EXPECT_EQ(rules.MvpKey(expected.mode, true), expected.firstTeamsKey);
        EXPECT_EQ(rules.MvpKey(expected.mode, false), expected.secondTeamsKey);
        EXPECT_EQ(rules.OnlineResultScene(), expected.onlineResult);
        EXPECT_EQ(rules.Carried(), expected.carried);
    }
}

}  // namespace
