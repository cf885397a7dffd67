/*
 * Builds bot names by drawing a kind of name, then an entry from each list it needs. Both
 * GetRandomName overloads draw through DrawParts; the one given taken names then walks the same
 * lists without drawing again, and numbers the drawn name if no combination is free.
 */
#include "arena/spawning/random_names.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/content/register.h"
#include "engine/core/random.h"

REGISTER(RandomNameData)
REGISTER(RandomNameGeneratorSystem)

namespace {

constexpr float kFullNameShare = 0.2F;
constexpr float kFirstAndUserNameShare = 0.2F;

/// A drawn part of a name: its list, with an empty one standing for a part left out, and where
/// in it the draw fell.
struct Part {
    std::vector<std::string> names;
    int drawn = 0;

    static Part Draw(const std::vector<std::string>& list) {
        if (list.empty()) {
            // A single empty string keeps names from being empty, so At never divides by zero. No
            // random number is used here.
            return {.names = {""}};
        }
        return {.names = list, .drawn = Random::Range(0, int(list.size()))};
    }
    const std::string& At(int step) const {
        // Wraps past the end: with 3 names and a draw of 2, step 1 gives index 0.
        return names[std::size_t(drawn + step) % names.size()];
    }
};

std::pair<Part, Part> DrawParts(const RandomNameData& data) {
    // One roll picks the kind: 0.1 gives first and last name, 0.3 first and user name, 0.7 a user
    // name alone.
    const float roll = Random::Value();
    const bool hasFirstName = roll < kFullNameShare + kFirstAndUserNameShare;
    Part first = hasFirstName ? Part::Draw(data.FirstNames) : Part{.names = {""}};
    Part second = Part::Draw(roll < kFullNameShare ? data.LastNames : data.UserNames);
    return {std::move(first), std::move(second)};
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
    const auto [first, second] = DrawParts(*data);
    return first.At(0) + second.At(0);
}

std::string RandomNameGeneratorSystem::GetRandomName(const std::vector<std::string>& taken) const {
    const auto isFree = [&taken](const std::string& name) {
        return std::ranges::find(taken, name) == taken.end();
    };
    const auto [first, second] = DrawParts(*data);
    const int seconds = int(second.names.size());
    const int combinations = int(first.names.size()) * seconds;
    for (int step = 0; step < combinations; ++step) {
        // The second part moves fastest, and step 0 is the plain draw. With 3 second names, step 4
        // moves the first part on by 1 and the second by 1.
        std::string name = first.At(step / seconds) + second.At(step % seconds);
        if (isFree(name)) {
            return name;
        }
    }
    // Every name of this kind is taken: number the drawn one.
    const std::string drawn = first.At(0) + second.At(0);
    for (int number = 2;; ++number) {
        std::string name = drawn + std::to_string(number);
        if (isFree(name)) {
            return name;
        }
    }
}
