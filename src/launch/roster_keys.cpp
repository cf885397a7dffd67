#include "launch/roster_keys.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <string_view>

#include "engine/content/content.h"
#include "engine/core/format.h"
#include "foundation/data/character_list.h"

namespace {

/// What a table is keyed by.
enum class Keys {
    Characters,
    /// Every skin, a character's own look among them.
    Skins,
    /// The skins that are bought or won, without a character's own look.
    OtherSkins,
};

/// `pattern` walks from the top of the file: a name is a member, `*` each item of a list or each
/// member of a map (whose name is then the key). An `optional` table follows from the skins where
/// it is left out, so it is held against them only where it is written.
struct Table {
    std::string_view path;
    std::string_view pattern;
    Keys keys;
    bool optional = false;
};

constexpr Table kTables[] = {
    {"server/tables/characters", "data/characters/*/key", Keys::Characters, true},
    {"server/tables/skins", "data/skins/*/key", Keys::OtherSkins, true},
    {"characters/playable", "PlayerCharacters/*/characterName", Keys::Skins, true},
    {"ai/manager", "AIManager/aiTemplates/*/key", Keys::Characters, true},
};

/// Files named after each character or skin, in snake case. The folders of the characters hold
/// others too, such as a follower's. Portraits and voices follow from these (`CharacterArt`), and
/// a skin is played by its character's roster file (`CharacterList`).
constexpr std::pair<std::string_view, Keys> kFiles[] = {
    {"characters/roster/{0}", Keys::Characters}, {"characters/data/{0}", Keys::Characters},
    {"characters/stats/{0}", Keys::Characters},  {"models/characters/{0}", Keys::Skins},
    {"sounds/voices/{0}", Keys::Characters},     {"sounds/voices/{0}_sigh", Keys::Characters},
};

/// The designer tables of rewards, and where their rows are. A row pays out its `type` with its
/// `value`, and a season's tier its `premiumType` with its `premiumValue` as well.
constexpr std::pair<std::string_view, std::string_view> kRewards[] = {
    {"server/tables/seasons", "data/seasons/*/rewards/*"},
    {"server/tables/milestones", "data/rewards/*"},
};

/// Rows of the shop and of the challenges that name one character or skin: a fixed deal's
/// `value_type` is "Power_" and a character or "Skin_" and a skin, a challenge's `skin` a skin or
/// blank. A daily deal's price row "SkinT2" prices the skins of tier 2.
struct NamedRows {
    std::string_view path;
    std::string_view pattern;
    std::string_view prefix;
    Keys keys;
};

constexpr NamedRows kNamedRows[] = {
    {"server/tables/shop_fixed_items", "data/shopFixedItems/*/value_type", "Power_",
     Keys::Characters},
    {"server/tables/shop_fixed_items", "data/shopFixedItems/*/value_type", "Skin_",
     Keys::OtherSkins},
    {"server/tables/victory_challenge", "data/entries/*/skin", "", Keys::OtherSkins},
    {"server/tables/welcome_challenge", "data/categories/*/stages/*/skin", "", Keys::OtherSkins},
};

constexpr std::string_view kSkinPrices = "server/tables/shop_random_item_costs";
constexpr std::string_view kSkinPriceRows = "data/shopRandomItemCosts/*/type";
constexpr std::string_view kSkinPrice = "SkinT";

struct Key {
    std::string text;
    Node where;
};

std::string SnakeCase(std::string_view key) {
    std::string snake;
    for (const char c : key) {
        snake += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return snake;
}

void Walk(const Node& node, std::string_view pattern, std::vector<Key>& found,
          std::string key = {}) {
    if (pattern.empty()) {
        found.push_back({key.empty() && node.IsText() ? node.Text() : key, node});
        return;
    }
    const size_t slash = pattern.find('/');
    const std::string_view step = pattern.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? "" : pattern.substr(slash + 1);
    if (step != "*") {
        Walk(node[step], rest, found);
    } else if (node.IsList()) {
        for (const Node& item : node.List()) {
            Walk(item, rest, found);
        }
    } else if (node.IsMap()) {
        for (const auto& [name, value] : node.Map()) {
            Walk(value, rest, found, name);
        }
    }
}

/// How far a table's path to its keys is written, up to the first `*` of `pattern`.
struct Reach {
    /// The deepest node written, where what is lacking is told.
    Node node;
    /// The list or map that holds the keys is there.
    bool isWritten;
};

Reach Follow(const Node& file, std::string_view pattern) {
    Node node = file;
    for (size_t start = 0; start < pattern.size();) {
        const size_t slash = std::min(pattern.find('/', start), pattern.size());
        const std::string_view step = pattern.substr(start, slash - start);
        if (step == "*" || !node[step]) {
            return {node, step == "*"};
        }
        node = node[step];
        start = slash + 1;
    }
    return {node, true};
}

class Checker {
public:
    std::vector<std::string> Run() {
        ReadRoster();
        ReadSkins();
        Attempt([&] { CheckRosterFiles(); });
        for (const Table& table : kTables) {
            Attempt([&] { CheckTable(table); });
        }
        for (const auto& [pattern, keys] : kFiles) {
            CheckFiles(pattern, keys);
        }
        CheckTemplates();
        Attempt([&] { CheckAbilities(); });
        Attempt([&] { CheckBots(); });
        Attempt([&] { CheckServerSkins(); });
        for (const auto& reward : kRewards) {
            Attempt([&] { CheckRewards(reward.first, reward.second); });
        }
        for (const NamedRows& rows : kNamedRows) {
            Attempt([&] { CheckNamedRows(rows); });
        }
        Attempt([&] { CheckSkinPrices(); });
        return mistakes;
    }

    /// Whether `mistake`, of another check, is a file that this one tells at the roster entry or
    /// the skin that it is named after: a template that reaches for it meets it too.
    bool Tells(std::string_view mistake) const {
        return std::ranges::any_of(absent, [&](const std::string& path) {
            return mistake.ends_with(Format(": there is no file {0}.yaml", path));
        });
    }

private:
    template <class Action>
    void Attempt(Action action) {
        try {
            action();
        } catch (const ContentError& error) {
            // A mistake in a file that every form of a character reads is met by each of them.
            if (std::ranges::count(mistakes, error.what()) == 0) {
                mistakes.emplace_back(error.what());
            }
        }
    }

    void Note(const Node& where, std::string_view message) {
        mistakes.push_back(Format("{0}: {1}", where.Where(), message));
    }

    void ReadRoster() {
        std::vector<Key> found;
        Walk(Content::File("settings/roster"), "entries/*/name", found);
        for (const Key& key : found) {
            if (!characters.emplace(key.text, key.where).second) {
                Note(key.where, Format("'{0}' is in the roster twice", key.text));
            }
        }
        // The backend's table of characters is made of these.
        for (const Node& entry : Content::File("settings/roster")["entries"].List()) {
            if (!entry["obtainBy"]) {
                Note(entry, Format("'{0}' has no obtainBy", entry["name"].Text()));
            }
        }
    }

    /// A roster file enters its character into the roster with its `tables`; one that leaves that
    /// out, or misspells it, has a character that no player meets.
    void CheckRosterFiles() {
        for (const std::string& path : Content::List("characters/roster")) {
            const Node& key = Content::File(path)["with"]["key"];
            if (key && !characters.contains(key.Text())) {
                Note(key, Format("'{0}' is no character of the roster", key.Text()));
            }
        }
    }

    void ReadSkins() {
        const Node& file = Content::File("settings/skins");
        std::set<std::string> listed;
        for (const Node& character : file["value"]["characterSkins"].List()) {
            const std::string& owner = character["characterKey"].Text();
            listed.insert(owner);
            if (!characters.contains(owner)) {
                Note(character["characterKey"],
                     Format("'{0}' is no character of the roster", owner));
            }
            const Node::Items& skins = character["skins"].List();
            if (skins.empty() || skins.front()["key"].Text() != owner) {
                Note(character,
                     Format("the first skin of '{0}' is its own look, with its key", owner));
            }
            for (const Node& skin : skins) {
                const std::string& key = skin["key"].Text();
                skinLines.emplace(key, skin["key"]);
                if (!skinOwners.emplace(key, owner).second) {
                    Note(skin, Format("'{0}' is listed twice", key));
                }
                // The backend's table of skins is made of those that are not a character's own.
                if (key != owner && !skin["tier"]) {
                    Note(skin, Format("'{0}' has no tier", key));
                } else if (skin["tier"]) {
                    skinTiers.insert(skin["tier"].Text());
                }
            }
        }
        for (const auto& [character, where] : characters) {
            if (!listed.contains(character)) {
                Note(file["value"]["characterSkins"], Format("lacks '{0}'", character));
            }
        }
    }

    std::set<std::string> Expected(Keys keys) const {
        std::set<std::string> expected;
        if (keys == Keys::Characters) {
            for (const auto& [character, where] : characters) {
                expected.insert(character);
            }
            return expected;
        }
        for (const auto& [skin, owner] : skinOwners) {
            if (keys == Keys::Skins || skin != owner) {
                expected.insert(skin);
            }
        }
        return expected;
    }

    static std::string_view Noun(Keys keys) {
        return keys == Keys::Characters ? "character of the roster" : "skin in settings/skins";
    }

    void CheckTable(const Table& table) {
        if (table.optional && !Content::Exists(table.path)) {
            return;
        }
        const Node& file = Content::File(table.path);
        if (table.optional && !Follow(file, table.pattern).isWritten) {
            return;
        }
        std::vector<Key> found;
        Walk(file, table.pattern, found);
        const std::set<std::string> expected = Expected(table.keys);
        std::set<std::string> seen;
        for (const Key& key : found) {
            if (!seen.insert(key.text).second) {
                Note(key.where, Format("'{0}' is listed twice", key.text));
            } else if (!expected.contains(key.text)) {
                Note(key.where, Format("'{0}' is no {1}", key.text, Noun(table.keys)));
            }
        }
        for (const std::string& key : expected) {
            if (!seen.contains(key)) {
                Note(Follow(file, table.pattern).node, Format("lacks '{0}'", key));
            }
        }
    }

    void CheckFiles(std::string_view pattern, Keys keys) {
        for (const std::string& key : Expected(keys)) {
            const std::string path = Format(std::string(pattern), SnakeCase(key));
            if (!Content::Exists(path)) {
                Note(keys == Keys::Characters ? characters.at(key) : skinLines.at(key),
                     Format("'{0}' has no {1}", key, path));
                absent.insert(path);
                if (keys == Keys::Skins) {
                    modelless.insert(key);
                }
            }
        }
    }

    /// Every skin is played, by a person or a bot, from its character's roster file, which a
    /// match builds only when it first spawns it.
    void CheckTemplates() {
        for (const auto& entry : skinOwners) {
            // Named apart, since a lambda may not capture a structured binding in every compiler.
            const std::string& skin = entry.first;
            const std::string& owner = entry.second;
            // A skin without its model is told once, at its own line, not again at the line of
            // the form that reaches for the model.
            if (!characters.contains(owner) ||
                !Content::Exists("characters/roster/" + SnakeCase(owner)) ||
                modelless.contains(skin)) {
                continue;
            }
            for (const std::string_view form : {"player", "bot"}) {
                Attempt([&] { CharacterList::TemplateOf(owner, skin, form).Get(); });
            }
        }
    }

    /// A roster file names the two abilities that its character plays, and the stats page shows
    /// each by the flavour and the values of the same name.
    void CheckAbilities() {
        for (const auto& [character, where] : characters) {
            const std::string roster = "characters/roster/" + SnakeCase(character);
            if (!Content::Exists(roster)) {
                continue;
            }
            const Node& with = Content::File(roster)["with"];
            for (const std::string_view slot : {"normal", "super"}) {
                if (!with[slot]) {
                    Note(with ? with : Content::File(roster), Format("names no {0} ability", slot));
                    continue;
                }
                for (const std::string_view folder : {"abilities/", "abilities/flavours/"}) {
                    if (const std::string path = std::string(folder) + with[slot].Text();
                        !Content::Exists(path)) {
                        Note(with[slot], Format("there is no {0}", path));
                    }
                }
            }
        }
    }

    /// A bot plays one of its character's skins, each with its own file.
    void CheckBots() {
        for (const Node& bot : Content::File("ai/manager")["AIManager"]["aiTemplates"].List()) {
            const std::string& character = bot["key"].Text();
            if (bot["entities"].List().size() != bot["skinNames"].List().size()) {
                Note(bot, Format("'{0}' names {1} bots for {2} skins", character,
                                 bot["entities"].List().size(), bot["skinNames"].List().size()));
            }
            for (const Node& skin : bot["skinNames"].List()) {
                const auto owner = skinOwners.find(skin.Text());
                if (owner == skinOwners.end() || owner->second != character) {
                    Note(skin, Format("'{0}' is no skin of '{1}'", skin.Text(), character));
                }
            }
        }
    }

    void CheckServerSkins() {
        if (!Content::Exists("server/tables/skins")) {
            return;
        }
        // Row by row, so that a row which leaves out a member is told and the rows after it are
        // still checked.
        for (const Node& skin : Content::File("server/tables/skins")["data"]["skins"].List()) {
            Attempt([&] {
                const Node& character = skin.Require("character");
                const auto owner = skinOwners.find(skin.Require("key").Text());
                if (owner != skinOwners.end() && owner->second != character.Text()) {
                    Note(character,
                         Format("'{0}' is a skin of '{1}'", owner->first, owner->second));
                }
            });
        }
    }

    /// A reward that gives a character or a skin names one that there is. A character's own look
    /// comes with the character, so a skin reward names one of the others.
    void CheckRewards(std::string_view path, std::string_view pattern) {
        if (!Content::Exists(path)) {
            return;
        }
        std::vector<Key> rows;
        Walk(Content::File(path), pattern, rows);
        for (const Key& row : rows) {
            for (const auto& [type, value] :
                 {std::pair{"type", "value"}, std::pair{"premiumType", "premiumValue"}}) {
                const Node& given = row.where[value];
                if (!row.where[type] || !given) {
                    continue;
                }
                const std::string& kind = row.where[type].Text();
                const Keys keys = kind == "Character" ? Keys::Characters : Keys::OtherSkins;
                if ((kind == "Character" || kind == "Skin") &&
                    !Expected(keys).contains(given.Text())) {
                    Note(given, Format("'{0}' is no {1}", given.Text(), Noun(keys)));
                }
            }
        }
    }

    void CheckNamedRows(const NamedRows& table) {
        if (!Content::Exists(table.path)) {
            return;
        }
        std::vector<Key> rows;
        Walk(Content::File(table.path), table.pattern, rows);
        const std::set<std::string> expected = Expected(table.keys);
        for (const Key& row : rows) {
            const bool isBlankSkin = table.prefix.empty() && row.text.empty();
            if (!row.text.starts_with(table.prefix) || isBlankSkin) {
                continue;
            }
            if (const std::string key = row.text.substr(table.prefix.size());
                !expected.contains(key)) {
                Note(row.where, Format("'{0}' is no {1}", key, Noun(table.keys)));
            }
        }
    }

    /// A price row of the daily skins prices a tier that a skin has. A tier may go unpriced on
    /// purpose, for skins that are only won.
    void CheckSkinPrices() {
        if (!Content::Exists(kSkinPrices)) {
            return;
        }
        std::vector<Key> rows;
        Walk(Content::File(kSkinPrices), kSkinPriceRows, rows);
        for (const Key& row : rows) {
            if (row.text.starts_with(kSkinPrice) &&
                !skinTiers.contains(row.text.substr(kSkinPrice.size()))) {
                Note(row.where, Format("no skin in settings/skins has tier {0}",
                                       row.text.substr(kSkinPrice.size())));
            }
        }
    }

    std::map<std::string, Node> characters;
    /// The tiers that the skins have, as written.
    std::set<std::string> skinTiers;
    /// Where each skin is written in settings/skins.
    std::map<std::string, Node> skinLines;
    std::map<std::string, std::string> skinOwners;
    std::set<std::string> modelless;
    /// The files named after a character or a skin that are not there.
    std::set<std::string> absent;
    std::vector<std::string> mistakes;
};

}  // namespace

std::vector<std::string> RosterKeys::Mistakes(std::vector<std::string> others) {
    Checker checker;
    std::vector<std::string> mistakes = checker.Run();
    std::erase_if(others, [&](const std::string& mistake) { return checker.Tells(mistake); });
    std::ranges::move(mistakes, std::back_inserter(others));
    return others;
}
