/*
 * Builds new node trees from parsed ones, by laying one map over another or by putting values in
 * place of `$name` in texts and keys. Both ways of filling share one recursive walk; they differ
 * in the lookup they give it and in whether it enters members that repeat. The trees passed in
 * stay unchanged, and a list or map rebuilt around a filled part keeps its file and line, so later
 * mistakes still point at the content.
 */
#include "engine/content/merge.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/core/format.h"

namespace {

/// Gives the value of a parameter, or an absent node to leave it as written.
using Lookup = std::function<Node(std::string_view name, const Node& where)>;

// Only letters make a name: with index 4, `$i2` becomes "42", while `$ix` asks for `ix`.
std::string_view NameAt(std::string_view text) {
    const auto isNamePart = [](unsigned char letter) { return std::isalpha(letter) != 0; };
    return {text.begin(), std::ranges::find_if_not(text, isNamePart)};
}

Node FillText(const Node& node, const Lookup& lookup) {
    std::string_view rest = node.Text();
    std::string filled;
    for (auto at = rest.find('$'); at != std::string_view::npos; at = rest.find('$')) {
        filled += rest.substr(0, at);
        rest.remove_prefix(at + 1);
        const std::string_view name = NameAt(rest);
        Node value = name.empty() ? Node() : lookup(name, node);
        if (!value) {
            // The '$' stays, and an unfilled name is still in `rest`, to be copied as plain text.
            // A second '$' is dropped, so `$$5` becomes `$5`.
            filled += '$';
            rest.remove_prefix(rest.starts_with('$') ? 1 : 0);
        } else if (name.size() + 1 == node.Text().size()) {
            // A text that is nothing but `$name` becomes the value node itself, so a parameter can
            // bring in a list or map. Within a longer text, `Text` fails for those.
            return value;
        } else {
            filled += value.Text();
            rest.remove_prefix(name.size());
        }
    }
    return filled.empty() && rest.size() == node.Text().size() ? node
                                                               : node.WithText(filled.append(rest));
}

/// Only what holds a parameter is made anew; a part without one is shared with the original.
Node Fill(const Node& node, const Lookup& lookup, bool enterRepeats) {
    // Parameters are named after a '$': a part without one is left as it is, unwalked.
    if (!node.HoldsDollar()) {
        return node;
    }
    if (node.IsList()) {
        const Node::Items& original = node.List();
        Node::Items items;
        for (std::size_t i = 0; i < original.size(); ++i) {
            Node filled = Fill(original[i], lookup, enterRepeats);
            // Empty `items` means nothing has changed yet. If index 2 is the first change, entries
            // 0 and 1 are copied, and every later entry is pushed, changed or not.
            if (items.empty() && filled.SameAs(original[i])) {
                continue;
            }
            if (items.empty()) {
                items.reserve(original.size());
                items.assign(original.begin(), original.begin() + std::ptrdiff_t(i));
            }
            items.push_back(std::move(filled));
        }
        return items.empty() ? node : node.WithItems(std::move(items));
    }
    if (!node.IsMap()) {
        return node.IsText() ? FillText(node, lookup) : node;
    }
    const Node::Members& original = node.Map();
    Node::Members members;
    for (std::size_t i = 0; i < original.size(); ++i) {
        const auto& [key, member] = original[i];
        // `IsMap` has to come first, as `[]` fails on a text or list. Only members are checked, so
        // the node that `FillIndex` is given is filled even if it has a `repeat` itself.
        if (!enterRepeats && member.IsMap() && member["repeat"]) {
            if (!members.empty()) {
                members.push_back(original[i]);
            }
            continue;
        }
        const bool hasParameter = key.find('$') != std::string::npos;
        // The key borrows its member's file and line, so that a failed lookup is reported there.
        std::string filledKey =
            hasParameter ? FillText(member.WithText(key), lookup).Text() : std::string();
        Node filled = Fill(member, lookup, enterRepeats);
        if (members.empty() && (!hasParameter || filledKey == key) && filled.SameAs(member)) {
            continue;
        }
        if (members.empty()) {
            members.reserve(original.size());
            members.assign(original.begin(), original.begin() + std::ptrdiff_t(i));
        }
        members.emplace_back(hasParameter ? std::move(filledKey) : key, std::move(filled));
    }
    return members.empty() ? node : node.WithMembers(std::move(members));
}

}  // namespace

Node Merge(const Node& base, const Node& over) {
    if (!base.IsMap() || !over.IsMap()) {
        return over ? over : base;
    }
    Node::Members members = base.Map();
    for (const auto& [key, value] : over.Map()) {
        const auto member = std::ranges::find(members, key, &Node::Member::first);
        if (member == members.end()) {
            members.emplace_back(key, value);
        } else {
            // An asset written in place with its class is a new one, not a change of the old.
            member->second = value.IsMap() && value["asset"] ? value : Merge(member->second, value);
        }
    }
    // Members of `base` keep their order and new keys follow; the map itself takes the place of
    // `over`.
    return over.WithMembers(std::move(members));
}

Node Without(const Node& map, std::initializer_list<std::string_view> keys) {
    Node::Members members = map.Map();
    std::erase_if(members, [&](const auto& it) { return std::ranges::count(keys, it.first) > 0; });
    return map.WithMembers(std::move(members));
}

Node FillParams(const Node& node, const Node& params) {
    const Lookup lookup = [&](std::string_view name, const Node& where) {
        // A missing `i` yields an absent node instead of failing, which leaves `$i` as written.
        if (!params[name] && name != "i") {
            where.Fail(Format("there is no parameter '{0}'", name));
        }
        return params[name];
    };
    return Fill(node, lookup, true);
}

Node FillIndex(const Node& node, int index) {
    const Lookup lookup = [&](std::string_view name, const Node& where) {
        return name == "i" ? where.WithText(std::to_string(index)) : Node();
    };
    return Fill(node, lookup, false);
}
