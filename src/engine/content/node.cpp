#include "engine/content/node.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>

#include <fmt/format.h>
#include <yaml.h>

#include <cstring>
#include <filesystem>

#include "engine/content/files.h"
#include "engine/core/bundle.h"
#include "engine/core/cache_folder.h"
#include "engine/core/format.h"

struct Node::Data {
    enum class Kind { Null, Text, List, Map };

    /// Whether a '$' is written at or below the node, found on the first question. A tree may be
    /// read on two threads at once, so it is kept atomic; a copy is a new node, not yet asked.
    struct DollarMark {
        enum : std::uint8_t { kUnknown, kAbsent, kPresent };
        DollarMark() = default;
        DollarMark(const DollarMark& /*other*/) {}
        DollarMark& operator=(const DollarMark& /*other*/) {
            state.store(kUnknown, std::memory_order_relaxed);
            return *this;
        }
        mutable std::atomic<std::uint8_t> state = kUnknown;
    };

    Kind kind = Kind::Null;
    std::shared_ptr<const std::string> file;
    int line = 0;
    bool quoted = false;
    DollarMark dollar;
    std::string text;
    Items items;
    Members members;
};

/// Turns the parser's events into nodes.
class NodeBuilder {
public:
    explicit NodeBuilder(std::string_view file) : file(std::make_shared<std::string>(file)) {
        result = Node(std::make_shared<Data>(Make(Kind::Null, 0)));
    }

    static Node Like(const Node& where, Node::Data data) {
        if (where) {
            data.file = where.data->file;
            data.line = where.data->line;
        }
        return Node(std::make_shared<Data>(std::move(data)));
    }

    /// False once the first document has ended; the rest of the text is not read.
    bool Take(const yaml_event_t& event) {
        const int line = static_cast<int>(event.start_mark.line);
        switch (event.type) {
            case YAML_SCALAR_EVENT:
                OnScalar(event, line);
                break;
            case YAML_ALIAS_EVENT:
                OnAlias(AnchorOf(event.data.alias.anchor), line);
                break;
            case YAML_SEQUENCE_START_EVENT:
                open.emplace_back(Make(Kind::List, line),
                                  AnchorOf(event.data.sequence_start.anchor));
                break;
            case YAML_MAPPING_START_EVENT:
                open.emplace_back(Make(Kind::Map, line), AnchorOf(event.data.mapping_start.anchor));
                break;
            case YAML_SEQUENCE_END_EVENT:
            case YAML_MAPPING_END_EVENT:
                Close();
                break;
            case YAML_DOCUMENT_END_EVENT:
            case YAML_STREAM_END_EVENT:
                return false;
            default:
                break;
        }
        return true;
    }

    Node result;

    /// The tree below `node` as bytes that `Decode` turns back into the same tree: the number
    /// of its nodes, then the nodes.
    static void Encode(const Node& node, std::string& out) {
        const std::size_t counted = out.size();
        PutNumber(out, 0);
        std::uint32_t count = 0;
        EncodeNodes(node, out, count);
        std::memcpy(out.data() + counted, &count, sizeof(count));
    }

    /// What `Encode` wrote at the front of `bytes`, which it consumes; nothing if that is not
    /// what it finds there. The items of each list or map are made in one block, which the list
    /// or map holds: a tree read back is an allocation for each of them rather than for each
    /// node, and a node kept apart keeps its siblings but never a node above it.
    static std::optional<Node> Decode(std::string_view& bytes,
                                      const std::shared_ptr<const std::string>& file) {
        std::uint32_t count = 0;
        // No node takes less than its kind, its quoting and its line.
        constexpr std::size_t kSmallestNode = 6;
        if (!TakeNumber(bytes, count) || count == 0 || count > bytes.size() / kSmallestNode) {
            return std::nullopt;
        }
        auto root = std::make_shared<Data>();
        std::uint32_t left = count - 1;
        if (!DecodeInto(bytes, file, 0, left, *root) || left != 0) {
            return std::nullopt;
        }
        return Node(std::move(root));
    }

private:
    using Data = Node::Data;
    using Kind = Data::Kind;

    static void EncodeNodes(const Node& node, std::string& out, std::uint32_t& count) {
        const Data& data = *node.data;
        ++count;
        out.push_back(static_cast<char>(data.kind));
        out.push_back(data.quoted ? 1 : 0);
        PutNumber(out, static_cast<std::uint32_t>(data.line));
        switch (data.kind) {
            case Kind::Text:
                PutText(out, data.text);
                break;
            case Kind::List:
                PutNumber(out, static_cast<std::uint32_t>(data.items.size()));
                for (const Node& item : data.items) {
                    EncodeNodes(item, out, count);
                }
                break;
            case Kind::Map:
                PutNumber(out, static_cast<std::uint32_t>(data.members.size()));
                for (const auto& [key, value] : data.members) {
                    PutText(out, key);
                    EncodeNodes(value, out, count);
                }
                break;
            case Kind::Null:
                break;
        }
    }

    /// Fills `data` in place from the front of `bytes`, and each node below it likewise; `left`
    /// is how many nodes the tree may still hold, as written before it.
    static bool DecodeInto(std::string_view& bytes, const std::shared_ptr<const std::string>& file,
                           int depth, std::uint32_t& left, Node::Data& data) {
        std::uint32_t line = 0;
        if (bytes.size() < 2 || depth > kDeepestDecoded) {
            return false;
        }
        const auto kind = static_cast<Kind>(bytes[0]);
        const bool quoted = bytes[1] != 0;
        bytes.remove_prefix(2);
        if (kind > Kind::Map || !TakeNumber(bytes, line)) {
            return false;
        }
        data.kind = kind;
        data.file = file;
        data.line = static_cast<int>(line);
        data.quoted = quoted;
        std::uint32_t count = 0;
        switch (kind) {
            case Kind::Text:
                return TakeText(bytes, data.text);
            case Kind::List:
            case Kind::Map: {
                if (!TakeNumber(bytes, count) || count > left) {
                    return false;
                }
                left -= count;
                if (count == 0) {
                    return true;
                }
                const auto items = std::make_shared<Data[]>(count);
                if (kind == Kind::List) {
                    data.items.reserve(count);
                } else {
                    data.members.reserve(count);
                }
                for (std::uint32_t i = 0; i < count; ++i) {
                    Data& item = items[i];
                    Node node(std::shared_ptr<const Data>(items, &item));
                    if (kind == Kind::List) {
                        data.items.push_back(std::move(node));
                        if (!DecodeInto(bytes, file, depth + 1, left, item)) {
                            return false;
                        }
                        continue;
                    }
                    Node::Member& member = data.members.emplace_back();
                    if (!TakeText(bytes, member.first) ||
                        !DecodeInto(bytes, file, depth + 1, left, item)) {
                        return false;
                    }
                    member.second = std::move(node);
                }
                return true;
            }
            case Kind::Null:
                return true;
        }
        return true;
    }

    /// Deeper than any content file nests, so that damaged bytes cannot exhaust the stack.
    static constexpr int kDeepestDecoded = 256;

    static void PutNumber(std::string& out, std::uint32_t number) {
        out.append(reinterpret_cast<const char*>(&number), sizeof(number));
    }
    static void PutText(std::string& out, const std::string& text) {
        PutNumber(out, static_cast<std::uint32_t>(text.size()));
        out.append(text);
    }
    static bool TakeNumber(std::string_view& bytes, std::uint32_t& number) {
        if (bytes.size() < sizeof(number)) {
            return false;
        }
        std::memcpy(&number, bytes.data(), sizeof(number));
        bytes.remove_prefix(sizeof(number));
        return true;
    }
    static bool TakeText(std::string_view& bytes, std::string& text) {
        std::uint32_t size = 0;
        if (!TakeNumber(bytes, size) || size > bytes.size()) {
            return false;
        }
        text.assign(bytes.substr(0, size));
        bytes.remove_prefix(size);
        return true;
    }

    static std::string AnchorOf(const yaml_char_t* anchor) {
        return anchor ? reinterpret_cast<const char*>(anchor) : std::string();
    }

    /// A plain value without a tag that is empty or spelt as null is no value.
    static bool IsNull(const std::string& text) {
        return text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL";
    }

    void OnScalar(const yaml_event_t& event, int line) {
        const auto& scalar = event.data.scalar;
        std::string text(reinterpret_cast<const char*>(scalar.value), scalar.length);
        const bool plain = scalar.style == YAML_PLAIN_SCALAR_STYLE;
        if (plain && scalar.tag == nullptr && IsNull(text)) {
            Finish(Make(Kind::Null, line), AnchorOf(scalar.anchor));
            return;
        }
        Data data = Make(Kind::Text, line);
        data.text = std::move(text);
        data.quoted = !plain;
        Finish(std::move(data), AnchorOf(scalar.anchor));
    }

    void OnAlias(const std::string& anchor, int line) {
        const auto found = anchors.find(anchor);
        if (found == anchors.end()) {
            Node(std::make_shared<Data>(Make(Kind::Null, line)))
                .Fail(Format("there is no anchor '{0}'", anchor));
        }
        Append(found->second);
    }

    /// `line` counts from 0, as the parser gives it.
    Data Make(Kind kind, int line) const { return {kind, file, line + 1}; }

    void Close() {
        auto [data, anchor] = std::move(open.back());
        open.pop_back();
        if (data.kind == Kind::Map) {
            PairUp(data);
        }
        Finish(std::move(data), anchor);
    }

    /// A map arrives as keys and values in turn.
    static void PairUp(Data& map) {
        const Node::Items items = std::exchange(map.items, {});
        for (std::size_t i = 0; i < items.size(); i += 2) {
            const std::string& key = items[i].Text();
            if (std::ranges::count(map.members, key, &Node::Member::first) > 0) {
                items[i].Fail(Format("'{0}' is written twice", key));
            }
            // A block or an empty value is blamed on the line of its key.
            const Node& value = items[i + 1];
            const bool onOwnLine = value && value.data->line != items[i].data->line;
            map.members.emplace_back(key, onOwnLine ? Like(items[i], *value.data) : value);
        }
    }

    void Finish(Data data, const std::string& anchor) {
        const Node node(std::make_shared<Data>(std::move(data)));
        if (!anchor.empty()) {
            anchors[anchor] = node;
        }
        Append(node);
    }

    void Append(const Node& node) {
        if (open.empty()) {
            result = node;
        } else {
            open.back().first.items.push_back(node);
        }
    }

    std::shared_ptr<const std::string> file;
    std::vector<std::pair<Data, std::string>> open;
    std::map<std::string, Node, std::less<>> anchors;
};

/// The parser's state, freed however parsing ends.
class YamlParser {
public:
    explicit YamlParser(std::string_view yaml) {
        yaml_parser_initialize(&parser);
        yaml_parser_set_input_string(&parser, reinterpret_cast<const unsigned char*>(yaml.data()),
                                     yaml.size());
    }
    YamlParser(const YamlParser&) = delete;
    YamlParser& operator=(const YamlParser&) = delete;
    ~YamlParser() { yaml_parser_delete(&parser); }

    /// Hands each event of the first document to `builder`; a mistake is reported at its line.
    void ReadInto(NodeBuilder& builder, std::string_view file) {
        for (bool more = true; more;) {
            yaml_event_t event;
            if (yaml_parser_parse(&parser, &event) == 0) {
                Fail(file);
            }
            try {
                more = builder.Take(event);
            } catch (...) {
                yaml_event_delete(&event);
                throw;
            }
            yaml_event_delete(&event);
        }
    }

private:
    [[noreturn]] void Fail(std::string_view file) const {
        ContentFiles::NoteMistake();
        const std::string problem = parser.problem ? parser.problem : "cannot be read";
        const std::string context = parser.context ? Format(" {0}", parser.context) : "";
        throw ContentError(
            Format("{0}:{1}: {2}{3}", file, parser.problem_mark.line + 1, problem, context));
    }

    yaml_parser_t parser{};
};

namespace {

/// A number written as plain decimals, "-12.375" say, with at most fifteen digits: nothing for any
/// other text. Its digits and the power of ten that divides them are both exact in a double, so
/// their quotient is the double nearest the number. For a float, that quotient rounded again is
/// the float nearest the number only while the number cannot lie nearer a point halfway between
/// two floats than half a step of a double: its distance from such a point is at least its size
/// over 2^25 * 5^k, with k digits after the point, which is more than 2^-53 of its size for k up
/// to 12. So this gives what `std::from_chars` does, with a fraction of its work.
template <class Number>
std::optional<Number> PlainDecimal(std::string_view text) {
    static constexpr std::array<double, 16> kPowersOfTen{
        1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    constexpr int kMostDigits = 15;
    constexpr int kMostFloatFraction = 12;
    const bool isNegative = text.starts_with('-');
    text.remove_prefix(isNegative ? 1 : 0);
    std::uint64_t digits = 0;
    int count = 0;
    int fraction = -1;
    for (const char letter : text) {
        if (letter == '.' && fraction < 0) {
            fraction = 0;
            continue;
        }
        if (letter < '0' || letter > '9' || ++count > kMostDigits) {
            return std::nullopt;
        }
        digits = digits * 10 + static_cast<std::uint64_t>(letter - '0');
        fraction += fraction >= 0 ? 1 : 0;
    }
    if (count == 0 || (std::is_same_v<Number, float> && fraction > kMostFloatFraction)) {
        return std::nullopt;
    }
    const double value = static_cast<double>(digits) / kPowersOfTen[std::max(fraction, 0)];
    return static_cast<Number>(isNegative ? -value : value);
}

template <class Number>
std::optional<Number> ParseNumber(const std::string& text) {
    if constexpr (std::is_floating_point_v<Number>) {
        if (const std::optional<Number> plain = PlainDecimal<Number>(text)) {
            return plain;
        }
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto parsed = std::from_chars(text.data(), end, number);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(number) : std::nullopt;
}

template <class Number>
Number RequireNumber(const Node& node, std::string_view wanted) {
    const std::optional<Number> number = ParseNumber<Number>(node.Text());
    if (!number) {
        node.Fail(Format("expected {0}, not '{1}'", wanted, node.Text()));
    }
    return *number;
}

/// What JSON makes of the commonest plain values, a word or a whole number of a few digits,
/// found without its parser; nothing for any other.
std::optional<Bundle> PlainValue(const std::string& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const auto isLetter = [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z');
    };
    if (isLetter(text.front())) {
        // JSON's only words are true, false and null; anything else that starts with a letter
        // is no JSON, so it stays a text.
        const bool isWord = text == "true" || text == "false" || text == "null";
        return isWord ? std::nullopt : std::optional<Bundle>(text);
    }
    const std::string_view digits = std::string_view(text).substr(text.front() == '-' ? 1 : 0);
    constexpr std::size_t kMostDigits = 15;
    if (digits.empty() || digits.size() > kMostDigits ||
        (digits.front() == '0' && digits.size() > 1) ||
        !std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; })) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> number = ParseNumber<std::int64_t>(text);
    return number ? std::optional<Bundle>(*number) : std::nullopt;
}

}  // namespace

namespace {

/// Parsed files are kept in the cache folder, as the parser is most of what a first load of a
/// map costs. Raise this whenever `Node::Data` or the encoding changes: a kept tree of another
/// layout would be read wrongly rather than refused.
constexpr std::string_view kParsedFormat = "tumbo-fray parsed content 2\n";
/// Shorter texts are parsed faster than their file is found.
constexpr std::size_t kShortestKept = 512;

std::filesystem::path KeptPlace(std::string_view yaml, std::string_view file) {
    const std::filesystem::path folder = CacheFolder::Of("content");
    if (folder.empty() || yaml.size() < kShortestKept) {
        return {};
    }
    const std::uint64_t hash = CacheFolder::Hash(yaml, CacheFolder::Hash(kParsedFormat));
    return folder / fmt::format("{:016x}-{:016x}.node", hash, CacheFolder::Hash(file));
}

}  // namespace

Node Node::Parse(std::string_view yaml, std::string_view file) {
    // The kept file's name stands for the text and its name; the file holds both, so that a clash
    // of names is told from a match, and a hash of the tree, so that damage is noticed.
    const std::filesystem::path kept = KeptPlace(yaml, file);
    const auto name = std::make_shared<std::string>(file);
    if (!kept.empty()) {
        if (const std::optional<std::string> bytes = CacheFolder::Read(kept)) {
            std::string_view rest = *bytes;
            const std::string head = fmt::format("{}{}\n{}\n", kParsedFormat, file, yaml.size());
            std::uint64_t hash = 0;
            if (rest.starts_with(head) && rest.substr(head.size()).starts_with(yaml) &&
                rest.size() >= head.size() + yaml.size() + sizeof(hash)) {
                rest.remove_prefix(head.size() + yaml.size());
                std::memcpy(&hash, rest.data(), sizeof(hash));
                rest.remove_prefix(sizeof(hash));
                if (hash == CacheFolder::Hash(rest)) {
                    std::optional<Node> node = NodeBuilder::Decode(rest, name);
                    if (node && rest.empty()) {
                        return *node;
                    }
                }
            }
        }
    }
    NodeBuilder builder(file);
    YamlParser(yaml).ReadInto(builder, file);
    if (!kept.empty()) {
        std::string tree;
        NodeBuilder::Encode(builder.result, tree);
        std::string bytes = fmt::format("{}{}\n{}\n", kParsedFormat, file, yaml.size());
        bytes.append(yaml);
        const std::uint64_t hash = CacheFolder::Hash(tree);
        bytes.append(reinterpret_cast<const char*>(&hash), sizeof(hash));
        bytes.append(tree);
        CacheFolder::Write(kept, bytes);
    }
    return builder.result;
}

std::string Node::Encode(const Node& node) {
    std::string bytes;
    NodeBuilder::Encode(node, bytes);
    return bytes;
}

std::optional<Node> Node::Decode(std::string_view bytes, std::string_view file) {
    std::optional<Node> node = NodeBuilder::Decode(bytes, std::make_shared<std::string>(file));
    return node && bytes.empty() ? node : std::nullopt;
}

bool Node::IsNull() const {
    return !data || data->kind == Data::Kind::Null;
}
bool Node::IsText() const {
    return data && data->kind == Data::Kind::Text;
}
bool Node::IsList() const {
    return data && data->kind == Data::Kind::List;
}
bool Node::IsMap() const {
    return data && data->kind == Data::Kind::Map;
}

const std::string& Node::Text() const {
    if (!IsText()) {
        Fail("expected a single value");
    }
    return data->text;
}

bool Node::Bool() const {
    if (Text() != "true" && Text() != "false") {
        Fail(Format("expected true or false, not '{0}'", Text()));
    }
    return Text() == "true";
}

int Node::Int() const {
    return RequireNumber<int>(*this, "a whole number");
}
float Node::Float() const {
    return RequireNumber<float>(*this, "a number");
}
double Node::Double() const {
    return RequireNumber<double>(*this, "a number");
}

const Node::Items& Node::List() const {
    static const Items none;
    if (!IsList() && !IsNull()) {
        Fail("expected a list");
    }
    return data ? data->items : none;
}

bool Node::HoldsDollar() const {
    if (!data) {
        return false;
    }
    using Mark = Data::DollarMark;
    std::uint8_t state = data->dollar.state.load(std::memory_order_relaxed);
    if (state == Mark::kUnknown) {
        const auto has = [](std::string_view text) { return text.find('$') != text.npos; };
        const bool holds =
            has(data->text) ||
            std::ranges::any_of(data->items, [](const Node& item) { return item.HoldsDollar(); }) ||
            std::ranges::any_of(data->members, [&](const Member& member) {
                return has(member.first) || member.second.HoldsDollar();
            });
        state = holds ? Mark::kPresent : Mark::kAbsent;
        data->dollar.state.store(state, std::memory_order_relaxed);
    }
    return state == Mark::kPresent;
}

const Node::Members& Node::Map() const {
    static const Members none;
    if (!IsMap() && !IsNull()) {
        Fail("expected a map");
    }
    return data ? data->members : none;
}

const Node& Node::operator[](std::string_view key) const {
    static const Node absent;
    const auto member = std::ranges::find(Map(), key, &Member::first);
    return member == Map().end() ? absent : member->second;
}

const Node& Node::Require(std::string_view key) const {
    const Node& member = (*this)[key];
    if (!member) {
        Fail(Format("'{0}' is missing", key));
    }
    return member;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : Map()) {
        if (std::ranges::find(keys, key) == keys.end()) {
            member.Fail(Format("unknown key '{0}'", key));
        }
    }
}

Bundle Node::ToBundle() const {
    if (IsNull()) {
        return {};
    }
    if (!IsText()) {
        Bundle bundle = IsList() ? Bundle::EmptyList() : Bundle::EmptyObject();
        for (const Node& item : data->items) {
            bundle.Add(item.ToBundle());
        }
        for (const auto& [key, member] : data->members) {
            bundle.Set(key, member.ToBundle());
        }
        return bundle;
    }
    // An unquoted value means what it would in JSON, where it means anything.
    if (data->quoted) {
        return Text();
    }
    if (const std::optional<Bundle> plain = PlainValue(Text())) {
        return *plain;
    }
    const std::optional<Bundle> parsed = Bundle::Parse(Text());
    return parsed.value_or(Text());
}

const std::string& Node::File() const {
    static const std::string unknown = "content";
    return data && data->file ? *data->file : unknown;
}

std::string Node::Where() const {
    return data ? Format("{0}:{1}", File(), data->line) : File();
}

void Node::Fail(std::string_view message) const {
    ContentFiles::NoteMistake();
    throw ContentError(Format("{0}: {1}", Where(), message));
}

Node Node::WithText(std::string text) const {
    return NodeBuilder::Like(
        *this, {.kind = Data::Kind::Text, .quoted = data && data->quoted, .text = std::move(text)});
}

Node Node::WithItems(Items items) const {
    return NodeBuilder::Like(*this, {.kind = Data::Kind::List, .items = std::move(items)});
}

Node Node::WithMembers(Members members) const {
    return NodeBuilder::Like(*this, {.kind = Data::Kind::Map, .members = std::move(members)});
}
