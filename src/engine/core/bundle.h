#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// A JSON-like value: nothing, a flag, a number, a text, a list, or an object whose members keep
/// their order. Reading never fails: a value of another kind gives the fallback.
class Bundle {
public:
    using List = std::vector<Bundle>;
    using Member = std::pair<std::string, Bundle>;
    using Members = std::vector<Member>;

    Bundle();
    Bundle(bool flag);
    Bundle(int number);
    Bundle(std::int64_t number);
    Bundle(float number);
    Bundle(double number);
    Bundle(const char* text);
    Bundle(std::string text);
    Bundle(std::string_view text);
    Bundle(List items);
    Bundle(const Bundle& other);
    Bundle(Bundle&& other) noexcept;
    Bundle& operator=(Bundle other) noexcept;
    ~Bundle();

    /// `Bundle::Of({{"type", "Coins"}, {"amount", 5}})`
    static Bundle Of(std::initializer_list<Member> members);
    static Bundle EmptyObject();
    static Bundle EmptyList();
    /// Gives nothing for text that is not JSON, or is nested absurdly deep.
    static std::optional<Bundle> Parse(std::string_view json);
    /// Compact unless `indent` is 0 or more.
    std::string ToJson(int indent = -1) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsList() const;
    bool IsObject() const;

    bool AsBool(bool fallback = false) const;
    /// Fractions are cut off; a number that does not fit gives the fallback.
    int AsInt(int fallback = 0) const;
    std::int64_t AsLong(std::int64_t fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;
    const List& AsList() const;
    const Members& AsObject() const;

    bool Has(std::string_view key) const;
    /// The member, or a null value.
    const Bundle& operator[](std::string_view key) const;
    /// The member for writing, added when absent. Makes this value an object if it is not one.
    Bundle& Edit(std::string_view key);
    /// The items for writing. Makes this value a list if it is not one.
    List& EditList();
    Bundle& Set(std::string_view key, Bundle member);
    Bundle& Add(Bundle item);
    void Remove(std::string_view key);

    /// Numbers compare by value, and objects whatever the order of their members.
    bool operator==(const Bundle& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Members> value;
};
