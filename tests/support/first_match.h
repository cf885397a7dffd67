#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "abilities/ability_handler.h"
#include "ai/ai_handler.h"
#include "ai/ai_settings.h"
#include "arena/hud/nickname.h"
#include "characters/orb_handler.h"
#include "characters/player_handler.h"
#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "foundation/game_globals.h"

/// How the open match was set up, in a line: the map, whether it counts as the tutorial, the
/// player's character, label and level, and the behaviours of the bots on each side, sorted.
inline std::string DescribeMatchSetUp() {
    std::string player;
    std::vector<std::string> allies;
    std::vector<std::string> opponents;
    const auto characters = FindAll<PlayerHandler>();
    const auto own =
        std::ranges::find_if(characters, [](const auto& it) { return it->IsClient(); });
    if (own == characters.end()) {
        return "no player";
    }
    const int team = (*own)->OrbHandler()->TeamID();
    for (const Ref<PlayerHandler>& character : characters) {
        if (character->IsClient()) {
            player = Format("{0} \"{1}\" at level {2}", character->AbilityHandler()->CharacterName,
                            character->Get<NickNameUI::NicknameTarget>()->GetNickname(),
                            character->currLevel());
        } else if (const auto* bot = dynamic_cast<const AIHandler*>(character.Get())) {
            const std::string behaviour = bot->aISettings ? bot->aISettings->assetName : "none";
            (character->OrbHandler()->TeamID() == team ? allies : opponents).push_back(behaviour);
        }
    }
    std::ranges::sort(allies);
    std::ranges::sort(opponents);
    const auto joined = [](const std::vector<std::string>& names) {
        std::string line;
        for (const std::string& name : names) {
            line += (line.empty() ? "" : " ") + name;
        }
        return line;
    };
    return Format("{0}{1}: {2}; team-mates {3}; opponents {4}", Scenes::ActiveName(),
                  TutorialSession::IsTutorial ? " (tutorial)" : "", player, joined(allies),
                  joined(opponents));
}

/// A new player's first match, as the game's own start-up opens it.
constexpr const char* kFirstMatchSetUp =
    "GameScene_OrbRush (tutorial): Tumbo \"Tumbo\" at level 20; team-mates first_ally first_ally; "
    "opponents first_enemy first_enemy first_enemy";
