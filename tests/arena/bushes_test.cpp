/*
 * Checks who can be seen in the arena's bushes by placing characters in and out of them. Opacity()
 * reads a character after its fade, from the BrushInteractable that combines bushes, nearby
 * teammates, hits and overrides. Hidden areas are a second mechanism, read from BasicMovement:
 * IsHidden marks the state, and the model is switched off only under a flag in GameData.
 */
#include "arena/bushes/brush_interactable.h"
#include "arena/bushes/level_obj_brush.h"
#include "arena/hud/nickname.h"
#include "characters/game_data.h"
#include "characters/movement/basic_movement.h"
#include "engine/content/content.h"
#include "engine/scene/tween.h"
#include "foundation/data/brush_data.h"
#include "foundation/data/character_list.h"
#include "support/arena_test.h"

namespace {

class BushesTest : public ArenaTest {
protected:
    BushesTest() {
        OpenArena();
        data = Content::Load<BrushData>("match/settings/bushes");
        enemy = enemies[0];
    }
    /// Once any fade has had time to end.
    float Opacity(Ref<PlayerHandler> character) {
        rig->Wait(0.5);
        return character->Get<BrushInteractable>()->GetPlayerOpacity();
    }

    Ref<BrushData> data;
    Ref<PlayerHandler> enemy;
};

TEST_F(BushesTest, AnEnemyShowsOnlyWhileThePlayersTeamIsNear) {
    const Ref<LevelObjBrush> patch = FindEntity("Bush 1")->Get<LevelObjBrush>();
    Place(enemy, {0, 0, 0});
    EXPECT_EQ(Opacity(enemy), 0);
    EXPECT_FALSE(rig->Shows(enemy->Get<NickNameUI::NicknameTarget>()->GetNickname()));
    Place(enemy, {1, 0, 0});
    Place(enemy, {2, 0, 0});
    // Read without Opacity()'s wait, so that a fade begun by moving from one place in the bushes
    // to the next would show here.
    EXPECT_EQ(enemy->Get<BrushInteractable>()->TargetAlpha(), 0);

    Place(allies[0], {2, 0, 2.5F});
    EXPECT_EQ(Opacity(enemy), data->CharTranslucentVal);
    EXPECT_EQ(patch->GetOpacity(), data->BrushTranslucentVal);
    EXPECT_EQ(allies[0]->Get<BrushInteractable>()->EnemiesInRange.size(), 1);

    Place(allies[0], {-10, 0, 0});
    EXPECT_EQ(Opacity(enemy), 0);
    EXPECT_EQ(patch->GetOpacity(), 1);
    // The list must empty when the ally leaves, as it does when the enemy's opacity goes back to
    // 0.
    EXPECT_TRUE(allies[0]->Get<BrushInteractable>()->EnemiesInRange.empty());

    Place(enemy, {8, 0, 0});
    // Cancels the tweens on the character just as its fade back to 1 begins; the fade must still
    // reach its end.
    Tween::Cancel(enemy->GetEntity());
    EXPECT_EQ(Opacity(enemy), 1) << "a push must not freeze a fade";
    Place(player, {0, 0, 0});
    EXPECT_EQ(Opacity(player), data->CharTranslucentVal);
}

TEST_F(BushesTest, AHiddenAreaHidesTheOthersFromThePlayerUntilThePlayerStepsIn) {
    const Ref<BasicMovement> other = enemy->BasicMovement();
    const Ref<BasicMovement> own = player->BasicMovement();
    Place(enemy, {0, 0, 0});
    EXPECT_TRUE(other->IsHidden);
    EXPECT_TRUE(other->Model()->IsActiveSelf()) << "only a scene that asks for it hides models";
    Place(enemy, {-10, 0, 0});
    EXPECT_FALSE(other->IsHidden);

    // From here on hidden areas switch models off too; until now the same step set IsHidden alone.
    GameData::Instance->IsPlayerBBB = true;
    Place(enemy, {0, 0, 0});
    EXPECT_FALSE(other->Model()->IsActiveSelf());
    Place(player, {0, 0, 0});
    EXPECT_TRUE(other->Model()->IsActiveSelf());
    EXPECT_FALSE(other->IsHidden);
    // The player counts as hidden as well, but the player's own model stays on the screen.
    EXPECT_TRUE(own->IsHidden);
    EXPECT_TRUE(own->Model()->IsActiveSelf());
    Place(player, {-10, 0, 0});
    EXPECT_FALSE(other->Model()->IsActiveSelf());
    EXPECT_TRUE(other->IsHidden);
    EXPECT_FALSE(own->IsHidden);
    Place(enemy, {-12, 0, 0});
    EXPECT_TRUE(other->Model()->IsActiveSelf());
    EXPECT_FALSE(other->IsHidden);

    // The tag has to be there before the character enters the area.
    allies[0]->GetEntity()->tags.emplace_back("Boss");
    Place(allies[0], {0, 0, 0});
    EXPECT_FALSE(allies[0]->BasicMovement()->IsHidden) << "a boss is never hidden";
    EXPECT_TRUE(allies[0]->BasicMovement()->Model()->IsActiveSelf());
}

TEST_F(BushesTest, EachHitGivesAHiddenEnemyAwayAnew) {
    Place(enemy, {0, 0, 0});
    for (int hit = 0; hit < 2; ++hit) {
        enemy->Get<BrushInteractable>()->DoFadeInAnimWhenHit();
        // With the half second in Opacity(), the reading falls 0.1 s before the reveal ends. The
        // second hit therefore lands with 0.1 s left and must start the time anew, or the enemy
        // would be hidden again at the second reading.
        rig->Wait(data->HitRevealDuration - 0.6);
        EXPECT_EQ(Opacity(enemy), data->CharTranslucentVal);
    }
    EXPECT_EQ(Opacity(enemy), 0);
}

TEST_F(BushesTest, AnOverrideEndsAtWhatTheBushesCallForThen) {
    BrushInteractable& stealth = *enemy->Get<BrushInteractable>();
    stealth.SetOverrideOpacity(0.2F, 0);
    Place(enemy, {0, 0, 0});
    EXPECT_EQ(Opacity(enemy), 0.2F);
    // Asked to end at 1, but the enemy now stands in a bush, so it ends at 0.
    stealth.RemoveOverrideOpacity(1, 0);
    EXPECT_EQ(Opacity(enemy), 0);

    Place(enemy, {8, 0, 0});
    stealth.SetOverrideOpacity(0, 0);
    // Overrides do not stack: one removal ends both.
    stealth.SetOverrideOpacity(0, 0);
    stealth.RemoveOverrideOpacity(1, 0);
    EXPECT_EQ(Opacity(enemy), 1);
}

TEST_F(BushesTest, ACharacterThatComesAndGoesDisturbsNobodyElse) {
    const Ref<Entity> helper =
        Instantiate(CharacterList::TemplateOf("Spider", "Spider", "bot").Get());
    // The team is shared by all BrushInteractables, so a newcomer must not replace the player's.
    EXPECT_EQ(BrushInteractable::ClientTeam, 1);
    Place(player, {0, 0, 0});
    helper->Destroy();
    // The player still stands in the bush, and the helper's removal must not undo that.
    EXPECT_EQ(Opacity(player), data->CharTranslucentVal);
}

}  // namespace
