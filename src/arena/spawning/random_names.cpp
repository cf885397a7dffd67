#include "arena/spawning/random_names.h"

#include <cctype>

#include "engine/content/register.h"
#include "engine/core/random.h"

REGISTER(RandomNameData)
REGISTER(RandomNameGeneratorSystem)

namespace {

constexpr float kFullNameShare = 0.2F;
constexpr float kFirstAndUserNameShare = 0.2F;

std::string AnyOf(const std::vector<std::string>& names) {
    return names.empty() ? "" : names[Random::Range(0, int(names.size()))];
}

}  // namespace

std::vector<std::string>& RandomNameData::toUpperFirst(std::vector<std::string>& stringArray) {
    for (std::string& name : stringArray) {
        for (char& letter : name) {
            const auto code = static_cast<unsigned char>(letter);
            letter = char(&letter == name.data() ? std::toupper(code) : std::tolower(code));
        }
        std::erase_if(name, [](unsigned char code) { return std::iscntrl(code) != 0; });
    }
    return stringArray;
}

std::string RandomNameGeneratorSystem::GetRandomName() const {
    const float roll = Random::Value();
    const bool hasFirstName = roll < kFullNameShare + kFirstAndUserNameShare;
    const std::string first = hasFirstName ? AnyOf(data->FirstNames) : "";
    return first + AnyOf(roll < kFullNameShare ? data->LastNames : data->UserNames);
}
