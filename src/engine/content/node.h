#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Bundle;

/// A mistake in a content file. Its text begins with the file and line.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value of a content file that knows where it was written. Immutable and cheap to copy.
/// Reading it as the wrong kind throws a `ContentError`.
class Node {
public:
    using Items = std::vector<Node>;
    using Member = std::pair<std::string, Node>;
    using Members = std::vector<Member>;

    /// An absent value.
    Node() = default;
    /// `file` is only the name that errors give.
    static Node Parse(std::string_view yaml, std::string_view file);

    /// The tree as bytes, for keeping what was parsed; `Decode` gives it back as written in
    /// `file`, or nothing for bytes that are not such a tree.
    static std::string Encode(const Node& node);
    static std::optional<Node> Decode(std::string_view bytes, std::string_view file);

    /// False for a member that is not there; true for one written with no value.
    explicit operator bool() const { return data != nullptr; }
    bool IsNull() const;
    bool IsText() const;
    bool IsList() const;
    bool IsMap() const;

    const std::string& Text() const;
    bool Bool() const;
    int Int() const;
    float Float() const;
    double Double() const;
    /// Null and absent values read as empty.
    const Items& List() const;
    const Members& Map() const;
    /// Absent when there is no such member.
    const Node& operator[](std::string_view key) const;
    /// Fails when there is no such member.
    const Node& Require(std::string_view key) const;
    /// Fails on a member with any other name.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// Unquoted numbers and flags become numbers and flags.
    Bundle ToBundle() const;

    const std::string& File() const;
    /// "file:line"
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view message) const;

    /// Another value that counts as written where this one was.
    Node WithText(std::string text) const;
    Node WithItems(Items items) const;
    Node WithMembers(Members members) const;
    /// Whether a '$' is written in a text or a key at or below this value, as a template's
    /// parameters are. Worked out once for each value.
    bool HoldsDollar() const;
    /// True for the very same value, not only an equal one: what a change left as it was.
    bool SameAs(const Node& other) const { return data == other.data; }

private:
    friend class NodeBuilder;
    struct Data;
    explicit Node(std::shared_ptr<const Data> data) : data(std::move(data)) {}

    std::shared_ptr<const Data> data;
};
