/*
 * Links mode keys to rule objects, which register themselves as they are constructed, and answers
 * lookups through a cache of one entry. A key that nobody registered gets one shared plain object,
 * so callers never receive null.
 */
#include "characters/mode_rules.h"

#include <map>
#include <string>

#include "backend/backend_system.h"
#include "backend/records/user_game_modes.h"
#include "backend/viewers/user_game_modes_viewer.h"

namespace {

std::map<std::string, const ModeRules*, std::less<>>& Registry() {
    // Built on first use, so a rule object constructed during static initialisation in another
    // source file already finds the map ready.
    static std::map<std::string, const ModeRules*, std::less<>> rules;
    return rules;
}

/// The last key asked for and its rules: every bot asks in every physics step, nearly always for
/// the same mode.
struct LastAsked {
    std::string key;
    const ModeRules* rules = nullptr;
};

LastAsked& Last() {
    static LastAsked last;
    return last;
}

}  // namespace

ModeRules::ModeRules(std::string_view key) : key(key) {
    // A second object with the same key is ignored: `emplace` keeps the first.
    Registry().emplace(key, this);
    // The cached answer may be the plain rules for this very key.
    Last().rules = nullptr;
}

bool ModeRules::IsWeekendEvent() const {
    return BackendSystem::UserGameModesViewer::IsEvent(key);
}

const ModeRules& ModeRules::Selected() {
    return Of(BackendSystem::UserGameModes().selected);
}

const ModeRules& ModeRules::Of(std::string_view key) {
    static const ModeRules plain;
    LastAsked& last = Last();
    if (last.rules != nullptr && last.key == key) {
        return *last.rules;
    }
    const auto found = Registry().find(key);
    last = {std::string(key), found == Registry().end() ? &plain : found->second};
    return *last.rules;
}
