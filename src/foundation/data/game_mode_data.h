#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/values/object_array.h"

class IntValue;
class Sprite;

struct Map {
    std::string key;
    std::string display;
    std::string sceneName;
    /// Shown on the mode's button.
    OptionalRef<Sprite> thumbnail;
    /// Shown in the map's information box.
    OptionalRef<Sprite> diagram;
    FIELDS(key, display, sceneName, thumbnail, diagram)
};

struct GameModeData {
    std::string key;
    std::string display;
    int maxPlayers = 0;
    Ref<Sprite> icon;
    /// A format whose arguments are the `integers`.
    std::string rules;
    /// The very assets that the mode plays by, so that the rules text cannot go stale.
    std::vector<Ref<IntValue>> integers;
    std::vector<Map> maps;
    FIELDS(key, display, maxPlayers, icon, rules, integers, maps)

    std::vector<std::string> integerStrings() const;
    /// "<NIL>" for a missing asset.
    static std::string GetString(Ref<IntValue> integer);
};

/// The catalogue of game modes and their maps.
class GameModeDataArray : public ObjectArray<GameModeData> {};

/// Lookups by `IsSameKey`. The last match wins, and no match gives an empty record.
namespace GameModeDataArrayExtension {
const GameModeData& Get(Ref<GameModeDataArray> catalogue, std::string_view key);
const Map& GetGameMap(const GameModeData& mode, std::string_view mapKey);
}  // namespace GameModeDataArrayExtension
