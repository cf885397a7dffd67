#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "foundation/objects/upward_link.h"

class AISettings;
class Entity;
class PlayerHandler;

/// Where the room filler takes its bots from. The bots stand above the match, and their own file
/// connects these as the program starts. Each is called where the room is filled, so that the
/// bots draw from the match's dice in the same order as the room does.
namespace BotSource {

struct Link {
    /// The characters that bots can be.
    std::vector<std::string> (*templateKeys)() = nullptr;
    /// Draws one of the character's skins for a bot.
    int (*randomSkin)(std::string_view key) = nullptr;
    Ref<Entity> (*templateOf)(std::string_view key, int skin) = nullptr;
    std::string (*skinName)(std::string_view key, int skin) = nullptr;
    /// The settings of the bot with this index on its side, by the games the player has played.
    Ref<AISettings> (*settingsFor)(float gamesPlayed, int index, bool isPlayerTeam) = nullptr;
    /// Draws how far above or below the player's level the bot plays.
    float (*levelSpread)(const Ref<AISettings>& settings) = nullptr;
    /// Gives a bot just made its settings and level, and holds it still until play starts.
    /// Missing for a template without a brain, which is left standing.
    Ref<PlayerHandler> (*brief)(Entity& bot, const Ref<AISettings>& settings,
                                float level) = nullptr;
};

inline constinit UpwardLink<Link> link{"a room filled with bots in a program without them"};

}  // namespace BotSource
