#include <string>
#include <utility>
#include <vector>

#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "rig/prepared_account.h"
#include "support/game_test.h"

namespace {

using testing::IsEmpty;

/// A screen's first picture is drawn in the frame that loads it. What it shows of a label or a
/// control that the screen's own first frame then switches off flashes on the screen.
class FirstPictures : public GameTest {
protected:
    /// Steps one frame at a time until the scene has loaded: the moment of its first picture.
    void UntilLoaded(std::string_view scene) {
        rig->Until([&] { return Scenes::IsLoaded(scene); }, Format("the scene '{0}'", scene));
    }

    /// What the present picture shows that the next frame switches off.
    std::vector<std::string> ShownThenHidden() {
        std::vector<std::pair<Ref<Entity>, std::string>> shown;
        for (const Ref<Label>& label : Ui::VisibleLabels()) {
            shown.emplace_back(label->GetEntity(), label->GetEntity()->Path());
        }
        for (const Ref<Selectable>& control : Ui::UsableControls()) {
            shown.emplace_back(control->GetEntity(), control->GetEntity()->Path());
        }
        rig->Step();
        std::vector<std::string> hidden;
        for (const auto& [entity, path] : shown) {
            if (!entity || !entity->IsActive()) {
                hidden.push_back(path);
            }
        }
        return hidden;
    }
};

TEST_F(FirstPictures, TheLandingPageAfterAReturningPlayersLoginShowsOnlyItsOwnPanels) {
    Launch({.firstScene = ""});
    PrepareAccount(*rig);
    rig->OpenScene("Login Page");
    UntilLoaded("Landing Page");
    EXPECT_THAT(ShownThenHidden(), IsEmpty());
}

TEST_F(FirstPictures, NoScreenShowsWhatItsFirstFrameHides) {
    Launch({.firstScene = ""});
    Play("login veteran");
    for (const char* scene :
         {"Landing Page", "Shop", "Select Character", "Character Page", "Battle Pass", "Quests",
          "Events", "Victory Road", "Select Game Mode", "Social"}) {
        Scenes::Load(scene);
        UntilLoaded(scene);
        EXPECT_THAT(ShownThenHidden(), IsEmpty()) << scene;
        rig->Wait(0.5);
    }
    Play("match GameScene_BattleRoyale\nautopilot 5\nend match 1");
    UntilLoaded("Result Page");
    EXPECT_THAT(ShownThenHidden(), IsEmpty()) << "Result Page";
}

}  // namespace
