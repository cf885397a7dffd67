/*
 * Checks widgets that show characters: a holder that poses a model, a spinner turned by dragging,
 * and panels that display progress. Models are swapped by name through PosableCharacter::Change,
 * and the tests then look at the holder's children, the loaded instance and the warnings. The
 * panels are filled through their own calls, some with parts left out on purpose.
 */
#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "foundation/values/character_skins.h"
#include "foundation/widgets/character_huds.h"
#include "foundation/widgets/pointer_widgets.h"
#include "foundation/widgets/posable_character.h"
#include "support/engine_test.h"

namespace {

class CharacterWidgetsTest : public EngineTest {
protected:
    Ref<PosableCharacter> LoadHolder() {
        LoadObjects("Holder: {PosableCharacter: {}}");
        return Named("Holder")->Get<PosableCharacter>();
    }
};

TEST_F(CharacterWidgetsTest, EveryCharacterAndSkinCanPose) {
    const Ref<PosableCharacter> holder = LoadHolder();
    for (const CharacterSkins& character :
         Content::Load<CharacterSkinCollectionValues>("settings/skins")->value.characterSkins) {
        for (const Skin& skin : character.skins) {
            const std::string& key = skin.key;
            holder->Change(key);
            // Triggered straight after the change, before any frame has run, so the new model has
            // to take up the pose even when it was only just loaded.
            holder->AnimationTrigger("Victory");
            Step(2);
            // One child means that the previous skin's model was removed; stopping here keeps a
            // wrong count from being followed by misleading checks of the model.
            ASSERT_EQ(Named("Holder")->ChildCount(), 1) << key;
            EXPECT_EQ(holder->LoadedInstance->name, key);
            EXPECT_EQ(holder->LoadedInstance->Get<Animator>()->StateName(), "victory") << key;
        }
    }
}

TEST_F(CharacterWidgetsTest, TheSameOrAnEmptyNameKeepsTheModel) {
    const Ref<PosableCharacter> holder = LoadHolder();
    holder->Change("Tumbo");
    const Ref<Entity> shown = holder->LoadedInstance;
    holder->Change("Tumbo");
    holder->Change("");
    holder->SetLayer(LayerMask::Of({"UI"}));
    Step();
    // The reference would be empty had the model been replaced, so this also guards the read of
    // its layer.
    ASSERT_TRUE(shown);
    // SetLayer takes a mask, while the entity holds the single layer named in it.
    EXPECT_EQ(shown->layer, LayerNamed("UI"));
}

TEST_F(CharacterWidgetsTest, AnUnknownNameEmptiesTheHolderAndWarnsOnce) {
    const Ref<PosableCharacter> holder = LoadHolder();
    for (const char* name : {"Nobody", "../../effects/stun", "tumbo/.."}) {
        // Starts each pass with a real model, so that an empty holder proves it was removed.
        holder->Change("Tumbo");
        warnings.clear();
        holder->Change(name);
        // Neither the repeated name nor the trigger on an empty holder may add a second warning.
        holder->Change(name);
        holder->AnimationTrigger("Victory");
        Step();
        EXPECT_EQ(Named("Holder")->ChildCount(), 0) << name;
        EXPECT_EQ(warnings.size(), 1U) << name;
    }
}

TEST_F(CharacterWidgetsTest, ADragToTheRightTurnsTheModelToTheLeft) {
    LoadObjects(
        "{Model: {}, Handle: {DraggableButton: {}, MenuCharacterSpinner: {target: Model}}}");
    Step();
    Named("Handle")->Get<DraggableButton>()->OnDragged.Raise({30, 7});
    // The 30 units sideways become 30 degrees the other way, and the 7 units of height are
    // ignored.
    EXPECT_NEAR(SignedAngle(kForward, Named("Model")->Forward()), -30, 0.01);
}

TEST_F(CharacterWidgetsTest, PanelsFillWhatTheyHaveAndSkipTheRest) {
    LoadObjects(R"(
Rank: {Label: {}}
Exp: {Label: {}}
Bar: {template: ui/bar}
Arrow: {active: false}
Progress: {CharacterProgressionHUD: {rank: Rank}}
Experience: {CharacterExpHUD: {exp: Exp, expBar: Bar, upgradeArrow: Arrow}}
Bare: {CharacterExpHUD: {}}
)");
    const auto progress = Named("Progress")->Get<CharacterProgressionHUD>();
    CharacterProgressionHudExtensions::SetRank(progress, 4);
    // This panel has a rank label but nothing for the rating, and the next call has no panel at
    // all; both must pass quietly.
    CharacterProgressionHudExtensions::SetMmr(progress, 90);
    CharacterProgressionHudExtensions::SetFill(nullptr, 1);
    Named("Experience")->Get<CharacterExpHUD>()->Refresh(0.25F, "5/20", true);
    Named("Bare")->Get<CharacterExpHUD>()->Refresh(1, "20/20", true);

    EXPECT_EQ(Named("Rank")->Get<Label>()->Text(), "4");
    EXPECT_EQ(Named("Exp")->Get<Label>()->Text(), "5/20");
    EXPECT_EQ(Named("Bar")->Get<Slider>()->Value(), 0.25F);
    // Arrow was loaded inactive, so the refresh itself must have switched it on.
    EXPECT_TRUE(Named("Arrow")->IsActive());
}

}  // namespace
