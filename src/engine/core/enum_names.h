#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

/// The names of an `enum class`'s members, for values from -1 to 62. Of two names for one value
/// only the first is known.
class EnumNames {
public:
    static constexpr int kLowest = -1;
    static constexpr int kCount = 64;

    template <class Enum>
    static const EnumNames& Of() {
        static const EnumNames names(Spell<Enum>(std::make_integer_sequence<int, kCount>()));
        return names;
    }

    std::optional<int> ValueOf(std::string_view name) const;
    /// Empty for a value without a name.
    std::string_view NameOf(int value) const;
    /// All names, separated by commas.
    std::string Choices() const;

private:
    // The compiler spells each value by its name in a function's signature, if it has one.
    template <auto... Values>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }
    template <class Enum, int... Index>
    static const char* Spell(std::integer_sequence<int, Index...>) {
        return Signature<static_cast<Enum>(Index + kLowest)...>();
    }

    explicit EnumNames(std::string_view signature);

    std::vector<std::pair<std::string_view, int>> members;
};

template <class Enum>
std::string_view EnumName(Enum value) {
    return EnumNames::Of<Enum>().NameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = EnumNames::Of<Enum>().ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}
