/*
 * Hands out references into the one BackendCache: const for the designer tables, writable for the
 * player's records. The functions at the end pass character questions on to the character record,
 * or replace the season record. Nothing here contacts the backend, so a change made through a
 * reference stays in the cache until other code sends it.
 */
#include "backend/backend_cache.h"

// The narrow ways into the cache, which spare their callers its long list of includes.

const std::string& BackendSystem::GetVersion() {
    // Reads "-1" until a version has been put in the cache.
    return Cache().version;
}

const GameSeason& BackendSystem::GameSeason() {
    // The first call of `Instance()` fills this table from a resource; reading it here does not
    // set that off.
    return Cache().gameSeason;
}

const GameMilestones& BackendSystem::Milestones() {
    return Cache().milestones;
}

const GameQuests& BackendSystem::gameQuests() {
    return Cache().gameQuests;
}

const UpgradeValues& BackendSystem::UpgradeValues() {
    return Cache().upgradeValues;
}

const GameGameModes& BackendSystem::GameGameModes() {
    return Cache().gameGameModes;
}

const Emotes& BackendSystem::Emotes() {
    return Cache().emotes;
}

const Skins& BackendSystem::SkinList() {
    return Cache().skins;
}

const ShopCategoryOrder& BackendSystem::ShopCategoryOrder() {
    return Cache().shopCategoryOrder;
}

const ShopDailyItems& BackendSystem::ShopDailyItems() {
    return Cache().shopDailyItems;
}

const ShopFixedItems& BackendSystem::ShopFixedItems() {
    return Cache().shopFixedItems;
}

const ShopRandomItemCosts& BackendSystem::ShopRandomItemCosts() {
    return Cache().shopRandomItemCosts;
}

// Keep the result of this and the accessors below as a reference: `auto` without `&` makes a copy,
// and changes to a copy never reach the cache.
UserCharacters& BackendSystem::UserCharacters() {
    return Cache().userCharacters;
}

UserGameModes& BackendSystem::UserGameModes() {
    return Cache().userGameModes;
}

UserGameModeProgressionReward& BackendSystem::UserGameModeProgressionReward() {
    return Cache().userGameModeProgressionReward;
}

UserSeason& BackendSystem::UserSeason() {
    return Cache().userSeason;
}

UserRecords& BackendSystem::UserRecords() {
    return Cache().userRecords;
}

UserSkins& BackendSystem::UserSkins() {
    return Cache().userSkins;
}

UserBalance& BackendSystem::UserBalance() {
    return Cache().userBalance;
}

UserMilestones& BackendSystem::GetUserMilestones() {
    return Cache().userMilestones;
}

UserQuest& BackendSystem::userQuest() {
    return Cache().userQuest;
}

UserEmotes& BackendSystem::userEmotes() {
    return Cache().userEmotes;
}

UserWeekChests& BackendSystem::userWeekChests() {
    return Cache().userWeekChests;
}

Character& BackendSystem::GetCharacter(std::string_view key) {
    return UserCharacters().GetCharacter(key);
}

void BackendSystem::AddCharacter(std::string_view key) {
    UserCharacters().AddCharacter(key);
}

int BackendSystem::GetSelectedCharacterMmr() {
    return UserCharacters().GetSelectedCharacterMmr();
}

int BackendSystem::GetUserMmr() {
    return UserCharacters().GetTotalMmr();
}

void BackendSystem::LoadUserSeasonWithBundle(const Bundle& answer) {
    // The left side calls the accessor, and `::` is needed on the right because inside this class
    // the plain name means that function. The record is overwritten whole but keeps its address,
    // so references taken earlier see the new season.
    UserSeason() = ::UserSeason::Load(answer);
}
