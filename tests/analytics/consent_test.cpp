/*
 * Taps through the consent popup of an example scene and checks what each answer leaves in the
 * stored settings, the consent module and the telemetry file. The fixture launches the scene, and
 * both tests accept the terms before they use the scene's own buttons. From there one test follows
 * the terms and the other the ads answer.
 */
#include "analytics/consent/user_consent_module.h"
#include "analytics/module/analytics_module.h"
#include "services/storage/stored_settings.h"
#include "support/game_test.h"
#include "support/telemetry_file.h"

using Corvex::UserConsent::UserConsentModule;

namespace {

class ConsentTest : public GameTest {
protected:
    ConsentTest() { Launch({.firstScene = "Consent Example"}); }

    static bool IsAsking() { return static_cast<bool>(FindEntity("User Consent Canvas")); }
    void Answer(const char* button) {
        rig->Tap(button);
        EXPECT_TRUE(IsAsking()) << "the popup leaves only at the end of its animation";
        rig->Until([] { return !IsAsking(); }, "the popup to close");
    }
};

TEST_F(ConsentTest, NothingGoesOnUntilTheTermsAreAcceptedAndThenTheyAreNotAskedAgain) {
    // A stored 2 must not pass for acceptance; accepting replaces it with 1.
    StoredSettings::SetInt("TOS_AND_PP_1_ACCEPTED", 2);
    // Game time stays stopped for the whole test, so the popup has to animate and close without
    // it.
    Time::SetScale(0);
    rig->Wait(5);
    EXPECT_FALSE(rig->Shows("Advertising Identifier: 0000"));
    EXPECT_FALSE(rig->FindTapPoint("Reset Terms")) << "the popup covers the scene";

    Answer("Accept");
    EXPECT_EQ(StoredSettings::GetInt("TOS_AND_PP_1_ACCEPTED"), 1);
    rig->UntilText("Advertising Identifier: 0000");

    rig->Tap("Show Terms");
    EXPECT_FALSE(IsAsking());
    Play("tap Reset Terms\ntap Show Terms");
    EXPECT_TRUE(IsAsking());
}

TEST_F(ConsentTest, TheAdsAnswerIsStoredAndReportedButCancellingChangesNothing) {
    Answer("Accept");
    // The first of these is asked before analytics has started, which must not matter.
    const struct {
        const char* button;
        // The consent expected after the tap: Cancel keeps the earlier answer, true at first and
        // false after Deny.
        bool consent;
    } answers[] = {{"Cancel", true}, {"Deny", false}, {"Cancel", false}, {"Allow", true}};
    for (const auto& [button, consent] : answers) {
        rig->Tap("Show Ads");
        Answer(button);
        EXPECT_EQ(UserConsentModule::personalizedAds().consent(), consent) << button;
        Corvex::Analytics::AnalyticsModule::Initialize();
    }

    std::vector<std::string> reported;
    for (const Bundle& event : SentEvents(rig->DataFolder())) {
        if (event["data"]["name"].AsString() == "personalized_ads") {
            reported.push_back(event["data"]["button"].AsString("shown"));
        }
    }
    // The first Cancel comes before Initialize() and leaves no event; the other three popups give
    // two each, with Allow reported as "accept".
    EXPECT_THAT(reported,
                testing::ElementsAre("shown", "deny", "shown", "cancel", "shown", "accept"));
}

}  // namespace
