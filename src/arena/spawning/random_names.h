#pragma once

#include <string>
#include <vector>

#include "engine/content/asset.h"

class RandomNameData : public Asset {
public:
    std::vector<std::string> FirstNames;
    std::vector<std::string> LastNames;
    std::vector<std::string> UserNames;
    FIELDS(FirstNames, LastNames, UserNames)

    /// Gives each name a capital and then small letters, and drops control characters.
    static std::vector<std::string>& toUpperFirst(std::vector<std::string>& stringArray);
};

/// Makes up names for bots. The game's is "match/settings/bot_names".
class RandomNameGeneratorSystem : public Asset {
public:
    Ref<RandomNameData> data;
    FIELDS(data)

    std::string GetRandomName() const;
    /// Draws as `GetRandomName` does, with the same random numbers, and when somebody in `taken`
    /// already has the name, steps on through the lists to the next one that nobody has.
    std::string GetRandomName(const std::vector<std::string>& taken) const;
};
