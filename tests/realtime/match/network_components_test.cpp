/*
 * Checks small parts of a network match one by one. The input packing and the template path are
 * tested on bare values, while the movement and the popup are loaded from a short scene text and
 * stepped once before use.
 */
#include "realtime/match/network_components.h"

#include "engine/ui/controls.h"
#include "support/engine_test.h"

namespace {

TEST(NetPacketHelper, PacksTheStickLowAndThePushHigh) {
    // The stick takes the low four bits and the push the next ones: 3 * 16 + 5 is 0x35. A stick of
    // 17 is 0x11 and keeps only its low 1, so it cannot spill into the push.
    EXPECT_EQ(NetPacketHelper::PackInput(5, 3), 0x35);
    EXPECT_EQ(NetPacketHelper::PackInput(17, 0), 1);
    const auto input = NetPacketHelper::UnpackInput(0x35);
    EXPECT_EQ(input.playerInput, 5);
    EXPECT_EQ(input.pushAction, 3);
}

TEST(NetworkTemplate, KeepsThePathWithinTheResourcesWithoutItsExtension) {
    // The folder name matches in either case, and a path outside it gives an empty one.
    EXPECT_EQ(NetworkTemplate(nullptr, "Assets/Resources/Items/Box.obj").path, "Items/Box");
    EXPECT_EQ(NetworkTemplate(nullptr, "Assets/resources/Crate").path, "Crate");
    EXPECT_EQ(NetworkTemplate(nullptr, "Assets/Items/Box.obj").path, "");
}

class NetworkComponentsTest : public EngineTest {};

TEST_F(NetworkComponentsTest, AMovementSpeedsUpByItsAccelerationUpToItsSpeed) {
    LoadObjects("Walker: {NetworkMovement: {acceleration: 10}}");
    Step();
    const auto walker = Named("Walker")->Get<NetworkMovement>();
    // Each call adds 10 * 0.02 = 0.2, so the fifth reaches the speed of 1 and the sixth adds
    // nothing.
    walker->Steer({1, 0}, 0.02F);
    EXPECT_NEAR(Length(walker->currVelocity), 0.2, 1e-5);
    for (int i = 0; i < 4; ++i) {
        walker->Steer({1, 0}, 0.02F);
    }
    EXPECT_NEAR(Length(walker->currVelocity), 1, 1e-5);
    walker->Steer({1, 0}, 0.02F);
    EXPECT_NEAR(Length(walker->currVelocity), 1, 1e-5);
    // A centred stick leaves currVelocity as it was instead of slowing it down.
    walker->Steer({0, 0}, 0.02F);
    EXPECT_NEAR(Length(walker->currVelocity), 1, 1e-5);
}

TEST_F(NetworkComponentsTest, APopupButtonWithoutItsCallbackOnlyHidesThePopup) {
    LoadObjects(R"(
Popup:
  DirtyPopup: {OKBtn: OK, YESBtn: YES, NOBtn: NO, Title: Title, Content: Content}
  children:
    Title: {Rect: {}, Label: {}}
    Content: {Rect: {}, Label: {}}
    OK: {Rect: {}, Button: {}}
    YES: {Rect: {}, Button: {}}
    NO: {Rect: {}, Button: {}}
)");
    Step();
    const auto popup = Named("Popup")->Get<DirtyPopup>();
    EXPECT_FALSE(popup->GetEntity()->IsActiveSelf());
    bool answer = false;
    popup->ShowYESNOPopup("Sure?", "Really?", {Owner::App(), [&](bool yes) { answer = yes; }});
    EXPECT_TRUE(popup->GetEntity()->IsActiveSelf());
    EXPECT_FALSE(Named("OK")->IsActiveSelf());
    popup->YESBtn->OnClick.Raise();
    EXPECT_TRUE(answer);
    EXPECT_FALSE(popup->GetEntity()->IsActiveSelf());

    // Drops the answer of the first popup, so the OK click has no callback at all to run and must
    // still hide the popup.
    popup->YESNOAction = {};
    popup->ShowOKPopup("Done", "All good", {});
    popup->OKBtn->OnClick.Raise();
    EXPECT_FALSE(popup->GetEntity()->IsActiveSelf());
}

}  // namespace
