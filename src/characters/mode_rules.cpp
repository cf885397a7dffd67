#include "characters/mode_rules.h"

#include <map>
#include <string>

#include "backend/backend_system.h"
#include "backend/records/user_game_modes.h"

namespace {

std::map<std::string, const ModeRules*, std::less<>>& Registry() {
    static std::map<std::string, const ModeRules*, std::less<>> rules;
    return rules;
}

}  // namespace

ModeRules::ModeRules(std::string_view key) {
    Registry().emplace(key, this);
}

const ModeRules& ModeRules::Selected() {
    return Of(BackendSystem::UserGameModes().selected);
}

const ModeRules& ModeRules::Of(std::string_view key) {
    static const ModeRules plain;
    const auto found = Registry().find(key);
    return found == Registry().end() ? plain : *found->second;
}
