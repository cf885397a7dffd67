/*
 * Supplies the bots that fill a match and the settings that fix how hard they play. Its static
 * functions are connected to BotSource as the program loads, and each looks up the scene's manager
 * only when it is called. That manager holds two tables: templates, found by character key and
 * then by skin index, and difficulty tiers, found by games played. A spawner's usual path is to
 * take a key, draw a skin index for it, fetch the entity and name with that same index, and then
 * brief the new bot with settings and a level.
 */
#include "ai/ai_manager.h"

#include <algorithm>

#include "ai/ai_handler.h"
#include "ai/ai_settings.h"
#include "arena/spawning/bot_source.h"
#include "arena/spawning/cheats.h"
#include "characters/movement/basic_movement.h"
#include "engine/content/content.h"
#include "engine/content/register.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/data/character_list.h"
#include "foundation/helpers/array_extensions.h"
#include "foundation/helpers/string_extensions.h"

REGISTER(AIManager)

namespace {

/// The room filler's bots are these templates and settings.
[[maybe_unused]] const bool kFillsTheRooms =
    (BotSource::link.Connect({
         .templateKeys = AIManager::GetAiTemplateKeys,
         .randomSkin = AIManager::GetAiRandomSkinIndex,
         .templateOf = AIManager::GetAiTemplateEntity,
         .skinName = AIManager::GetAiTemplateSkinName,
         .settingsFor = AIManager::GetAISettingsWithMMR,
         .levelSpread =
             [](const Ref<AISettings>& settings) { return settings->GetRandomizeLevelValue(); },
         .brief = [](Entity& bot, const Ref<AISettings>& settings,
                     float level) -> Ref<PlayerHandler> {
             // A bot without an AIHandler gives null and is left untouched. Otherwise its movement
             // is switched off here, so something else must switch it on before the bot can walk.
             const Ref<AIHandler> brain = bot.Get<AIHandler>();
             if (brain) {
                 brain->SetAISettings(settings, level);
                 brain->BasicMovement()->MovementActivate(false);
             }
             return brain;
         },
     }),
     true);

}  // namespace

// Relies on the integer range leaving out its upper bound: with 3 entities the result is 0, 1 or
// 2, which fits skinNames too.
int AiTemplate::GetRandomEntityIndex() const {
    return Random::Range(0, static_cast<int>(entities.size()));
}

Ref<Entity> AiTemplate::GetEntity(int index) const {
    // A negative index becomes a huge unsigned one, so at() throws std::out_of_range for it just
    // as for an index past the end.
    return entities.at(static_cast<std::size_t>(index));
}

const std::string& AiTemplate::GetSkinName(int index) const {
    return skinNames.at(static_cast<std::size_t>(index));
}

void AIManager::OnCreate() {
    instance = this;
    // Templates that are already written win over the character list. The instance is set before
    // this return, since the static functions need it in either case.
    if (!aiTemplates.empty() || !bots) {
        return;
    }
    for (const CharacterList::Character& bot : bots->PlayerCharacters) {
        // Compares with the last template only, so the skins of one character must stand next to
        // each other. Keys A, A, B make two templates; A, B, A would make three, and GetAiTemplate
        // finds just the first A.
        if (aiTemplates.empty() || aiTemplates.back().key != bot.characterKey) {
            aiTemplates.push_back({.key = bot.characterKey});
        }
        aiTemplates.back().entities.push_back(bot.CharacterTemplate);
        aiTemplates.back().skinNames.push_back(bot.characterName);
    }
}

void AIManager::Validate() const {
    for (const AIRankSettings& tier : aiRankingSettings) {
        // GetLoop wraps an index round one of these lists, and an empty list has no entry to wrap
        // to.
        if (tier.playerAISettings.empty() || tier.enemyAISettings.empty()) {
            throw std::invalid_argument("a tier needs settings for both sides");
        }
    }
    for (const AiTemplate& bots : aiTemplates) {
        // One index picks from both lists, so they must be equally long.
        if (bots.entities.empty() || bots.entities.size() != bots.skinNames.size()) {
            throw std::invalid_argument(bots.key + " needs a bot, and a skin name for each bot");
        }
    }
}

// Needs at least one tier, which GetAISettingsWithMMR checks beforehand.
const AIRankSettings& AIManager::TierFor(float gamesPlayed) const {
    if (Matchmaking::Cheats::IsAllMaxDifficulty) {
        return aiRankingSettings.back();
    }
    // The search leaves out the last tier and returns it when no other fits. With limits 10, 50
    // and 100, a player with 50 games gets the second tier, and one with 51 or 500 gets the third.
    // The first fit wins, so the limits must ascend.
    return *std::find_if(
        aiRankingSettings.begin(), aiRankingSettings.end() - 1,
        [&](const AIRankSettings& tier) { return tier.gamesPlayed >= gamesPlayed; });
}

Ref<AISettings> AIManager::GetAISettingsWithMMR(float gamesPlayed, int aiIndex, bool isPlayerTeam) {
    if (!instance || instance->aiRankingSettings.empty()) {
        Log::Warning("The scene has no difficulty tiers for bots");
        return Content::Create<AISettings>();
    }
    const AIRankSettings& tier = instance->TierFor(gamesPlayed);
    return ArrayExtensions::GetLoop(isPlayerTeam ? tier.playerAISettings : tier.enemyAISettings,
                                    aiIndex);
}

std::vector<std::string> AIManager::GetAiTemplateKeys() {
    std::vector<std::string> keys;
    if (!instance) {
        Log::Warning("The scene has no bot templates");
        return keys;
    }
    for (const AiTemplate& bots : instance->aiTemplates) {
        keys.push_back(bots.key);
    }
    return keys;
}

// The pointer leads into aiTemplates and holds only as long as that list is not changed.
const AiTemplate* AIManager::GetAiTemplate(std::string_view key) const {
    const auto found = std::ranges::find_if(aiTemplates, [&](const AiTemplate& bots) {
        return StringExtensions::IsSameKey(bots.key, key);
    });
    return found == aiTemplates.end() ? nullptr : &*found;
}

// A scene without a manager ends in the same exception as an unknown key.
const AiTemplate& AIManager::RequireTemplate(std::string_view key) {
    const AiTemplate* bots = instance ? instance->GetAiTemplate(key) : nullptr;
    if (bots == nullptr) {
        throw std::invalid_argument(Format("There is no bot template for '{0}'", key));
    }
    return *bots;
}

int AIManager::GetAiRandomSkinIndex(std::string_view key) {
    try {
        return RequireTemplate(key).GetRandomEntityIndex();
    } catch (const std::invalid_argument& error) {
        // The caller gets a usable number, but the key is still unknown: asking for its entity or
        // skin name afterwards throws.
        Log::Warning(error.what());
        return 0;
    }
}

Ref<Entity> AIManager::GetAiTemplateEntity(std::string_view key, int index) {
    return RequireTemplate(key).GetEntity(index);
}

std::string AIManager::GetAiTemplateSkinName(std::string_view key, int index) {
    return RequireTemplate(key).GetSkinName(index);
}
