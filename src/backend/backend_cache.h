#pragma once

#include <optional>
#include <string>

#include "backend/date_and_time.h"
#include "backend/records/daily_deals.h"
#include "backend/records/missions.h"
#include "backend/records/user_balance.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_emotes.h"
#include "backend/records/user_game_modes.h"
#include "backend/records/user_milestones.h"
#include "backend/records/user_offers.h"
#include "backend/records/user_quest.h"
#include "backend/records/user_records.h"
#include "backend/records/user_season.h"
#include "backend/records/user_skins.h"
#include "backend/records/user_week_chests.h"
#include "backend/tables/cosmetics.h"
#include "backend/tables/game_characters.h"
#include "backend/tables/game_quests.h"
#include "backend/tables/game_tables.h"
#include "backend/tables/rewards.h"
#include "backend/tables/shop_tables.h"
#include "backend/viewers/transactions_viewer.h"

/// Everything that the login reads from the backend.
struct BackendCache {
    /// Absent until it has been read.
    Bundle profile;
    BackendSystem::DateAndTime dateAndTime;

    // The designer tables, which the client never writes.
    std::string version = "-1";
    GameCharacters gameCharacters;
    GameGacha gameGacha;
    GameGameModes gameGameModes;
    GameMilestones milestones;
    GameOffer gameOffer;
    GameQuests gameQuests;
    GameSeason gameSeason;
    Emotes emotes;
    Skins skins;
    ShopCategoryOrder shopCategoryOrder;
    ShopDailyItems shopDailyItems;
    ShopFixedItems shopFixedItems;
    ShopRandomItemCosts shopRandomItemCosts;
    UpgradeValues upgradeValues;

    // The player's records. The client writes some of them back whole, so each must mirror
    // exactly what the backend has stored.
    BackendSystem::TransactionGroup transactionGroup;
    UserBalance userBalance;
    UserCharacters userCharacters;
    UserEmotes userEmotes;
    UserGameModeProgression userGameModeProgression;
    UserGameModeProgressionReward userGameModeProgressionReward;
    UserGameModes userGameModes;
    UserMilestones userMilestones;
    UserOffers userOffers;
    UserQuest userQuest;
    UserRecords userRecords;
    UserSeason userSeason;
    UserSkins userSkins;
    UserWeekChests userWeekChests;
    std::optional<DailyDeals> dailyDeals;
};
