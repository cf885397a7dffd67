#include "arena/modes/gold_madness/gold_candy.h"
#include "backend/viewers/user_balance_viewer.h"
#include "engine/scene/scenes.h"
#include "foundation/scene_names.h"
#include "meta/gold_madness/gold_madness_hud.h"
#include "services/cloud/local/local_backend.h"
#include "support/game_test.h"

namespace {

using Balance = BackendSystem::UserBalanceViewer;

struct Leaving {
    const char* name;
    std::vector<const char*> taps;
};

class LeavingTheBonusMatch : public GameTest, public testing::WithParamInterface<Leaving> {};

// The bonus match is offered from the second day on. Whichever button ends it, and however often it
// is pressed, the haul is paid once and the landing page offers the next one.
TEST_P(LeavingTheBonusMatch, PaysTheHaulOnce) {
    Play(R"(login veteran
            skip hours 25
            scene Landing Page
            tap Gold Candy
            tap Play Bonus
            until scene GameScene_GoldMadness)");
    // The candies rain down, and wait for the banner to go before they can be had.
    const auto candies = FindAll<GoldCandy>();
    ASSERT_GE(candies.size(), 100U);
    EXPECT_TRUE(std::ranges::none_of(candies, &GoldCandy::isCollectable));
    EXPECT_TRUE(std::ranges::all_of(candies, [](const auto& it) { return it->Position().y > 5; }));
    Play("autopilot 120\nwait 4");
    ASSERT_TRUE(rig->Shows("SWEET HAUL!")) << rig->Describe();
    const int haul = GoldMadnessHUD::Instance()->CoinRewardCount;
    EXPECT_GT(haul, 0);
    const int before = Balance::GetCoinCount();

    rig->Backend().FailNext("ledger.post", 2);
    for (const char* button : GetParam().taps) {
        if (const std::optional<Vec2> point = rig->FindTapPoint(button)) {
            rig->TapAt(*point);
        }
    }
    rig->UntilScene(SceneNames::LANDING_PAGE);
    rig->UntilScene("Gold Candy Madness Popup");
    rig->Wait(3);
    EXPECT_EQ(Balance::GetCoinCount(), before + haul);
    EXPECT_EQ(Time::Scale(), 1);
    Play("check cache");
}

INSTANTIATE_TEST_SUITE_P(GoldMadness, LeavingTheBonusMatch,
                         testing::Values(Leaving{"Claim", {"Claim", "Claim", "OK"}},
                                         Leaving{"OK", {"OK", "OK", "Claim"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
