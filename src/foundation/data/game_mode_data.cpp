/*
 * Finds modes and maps by key and turns a mode's number assets into texts for its rules. Both
 * lookups share one scan and return a reference, either into the records searched or to a static
 * empty one.
 */
#include "foundation/data/game_mode_data.h"

#include "engine/content/register.h"
#include "engine/ui/sprite.h"
#include "foundation/helpers/string_extensions.h"
#include "foundation/values/scriptable_value.h"

REGISTER(GameModeDataArray)

namespace {

template <class Record>
const Record& LastWithKey(const std::vector<Record>& records, std::string_view key) {
    static const Record none;
    const Record* found = &none;
    for (const Record& record : records) {
        if (StringExtensions::IsSameKey(record.key, key)) {
            // The scan runs on after a match, so with keys A, B, A the third record is returned
            // for A.
            found = &record;
        }
    }
    return *found;
}

}  // namespace

std::vector<std::string> GameModeData::integerStrings() const {
    std::vector<std::string> texts;
    for (const Ref<IntValue>& integer : integers) {
        // A missing asset still adds a text, so the numbers after it keep their argument
        // positions.
        texts.push_back(GetString(integer));
    }
    return texts;
}

std::string GameModeData::GetString(Ref<IntValue> integer) {
    if (!integer) {
        Log::Warning("A number in a mode's rules is missing");
        return "<NIL>";
    }
    return std::to_string(integer->value);
}

const GameModeData& GameModeDataArrayExtension::Get(Ref<GameModeDataArray> catalogue,
                                                    std::string_view key) {
    // A named vector lets the choice below refer to the catalogue's records without copying them,
    // which keeps the returned reference valid.
    static const std::vector<GameModeData> noModes;
    return LastWithKey(catalogue ? catalogue->values : noModes, key);
}

const Map& GameModeDataArrayExtension::GetGameMap(const GameModeData& mode,
                                                  std::string_view mapKey) {
    return LastWithKey(mode.maps, mapKey);
}
