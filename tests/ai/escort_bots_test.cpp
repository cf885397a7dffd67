#include "ai/ai_handler.h"
#include "ai/ai_settings.h"
#include "ai/objectives/ai_objective.h"
#include "characters/movement/basic_movement.h"
#include "engine/content/content.h"
#include "support/arena_test.h"

namespace {

using EscortBots = ArenaTest;

// Escort objectives belong on Payload maps; anywhere else they fail, and a bot that has nothing
// else to do still runs on without a fault.
TEST_F(EscortBots, WithoutACartEveryEscortFailsAndTheBotRunsOn) {
    OpenArena();
    const Ref<AIHandler> bot = enemies.at(0).As<AIHandler>();
    bot->BasicMovement()->MovementActivate(true);
    for (const char* name : {"follow", "shield", "patrol", "engage", "repel"}) {
        EXPECT_FALSE(
            Content::Load<AIObjective>(std::string("ai/escort/") + name)->ExecuteObjective(*bot))
            << name;
    }
    Content::AddFile("behaviour", R"(asset: AISettings
settingsData: ai/tuning/normal
objectiveStates: [{aIObjectives: [ai/escort/follow, ai/escort/patrol, ai/escort/engage,
                                  ai/escort/shield, ai/escort/repel]}])");
    bot->SetAISettings(Content::Load<AISettings>("behaviour"), 1);
    bot->RandomizeNextAIObjective(true);
    rig->Wait(5);
}

}  // namespace
