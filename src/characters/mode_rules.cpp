#include "characters/mode_rules.h"

#include <map>
#include <string>

#include "backend/backend_system.h"
#include "backend/records/user_game_modes.h"
#include "backend/viewers/user_game_modes_viewer.h"

namespace {

std::map<std::string, const ModeRules*, std::less<>>& Registry() {
    static std::map<std::string, const ModeRules*, std::less<>> rules;
    return rules;
}

}  // namespace

ModeRules::ModeRules(std::string_view key) : key(key) {
    Registry().emplace(key, this);
}

bool ModeRules::IsWeekendEvent() const {
    return BackendSystem::UserGameModesViewer::IsEvent(key);
}

const ModeRules& ModeRules::Selected() {
    return Of(BackendSystem::UserGameModes().selected);
}

const ModeRules& ModeRules::Of(std::string_view key) {
    static const ModeRules plain;
    const auto found = Registry().find(key);
    return found == Registry().end() ? plain : *found->second;
}
