#include "arena/match/game_state_manager.h"
#include "engine/ui/canvas.h"
#include "foundation/game_globals.h"
#include "meta/emotes/emote_display.h"
#include "support/arena_test.h"

namespace {

using MatchEmotes = ArenaTest;

// A second pick during the cooldown shows nothing, and the victory emote of the loadout still
// fades in after game over has stopped the match's time.
TEST_F(MatchEmotes, OneBubbleAtATimeAndTheVictoryOneAfterTheEnd) {
    OpenArena();
    const Ref<EmoteElement> bubble = EmoteDisplay::instance->elements[player->roomCharacterID];
    const Vec2 toFirstEmote = Vec2(-126, 0) * (1280.0F / 1920);
    rig->Drag("Emote Wheel", toFirstEmote);
    ASSERT_TRUE(bubble->IsAlive());
    rig->Wait(2);
    rig->Drag("Emote Wheel", toFirstEmote);
    rig->Wait(3.4F);
    EXPECT_FALSE(bubble->IsAlive());

    GameGlobals::placement = 1;
    GameStateManager::GameOver();
    rig->Wait(0.5);
    ASSERT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(bubble->IsAlive());
    EXPECT_TRUE(bubble->GetEntity()->Find("Very Happy"));
    EXPECT_EQ(bubble->canvasGroup->alpha, 1);
}

}  // namespace
