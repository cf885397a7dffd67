/*
 * Runs ladders of goals whose points come from the player's other records. Unlock stores the first
 * day, Day counts from it, and ActiveCategories keeps the categories that this day has opened.
 * RetrievePoints copies the current totals into the progress entries; the collectable checks
 * compare only those copies, so it has to run before them. CollectReward advances the stage in
 * memory, sends the gems and the changed record to the backend as one group, and shows the reward
 * page once that is stored.
 */
#include "meta/modules/welcome_challenge_module.h"

#include <algorithm>
#include <optional>

#include "analytics/game/my_game_analytics_tracker.h"
#include "backend/loading/loading_overlay.h"
#include "backend/login/store_readers.h"
#include "backend/records/user_balance.h"
#include "backend/viewers/date_and_time_viewer.h"
#include "backend/viewers/user_characters_viewer.h"
#include "backend/viewers/user_season_viewer.h"
#include "engine/content/register.h"
#include "engine/core/dates.h"
#include "engine/core/log.h"
#include "foundation/helpers/array_extensions.h"
#include "meta/modules/knockback_counter_module.h"
#include "meta/rewards/collect_reward_page.h"
#include "services/cloud/gamer.h"

namespace WelcomeChallenge {

REGISTER(WelcomeChallengeSettings)

namespace {

using ServerClock = BackendSystem::DateAndTimeViewer;

// Gives the player's present total for a requirement. The X is the goal of a stage and plays no
// part here, but the other number in a name is fixed: with a goal of 3, Get_X_Characters_to_Rank_5
// needs three characters at rank 5 or higher. With no total, RetrievePoints leaves the stored
// points as they are.
std::optional<int> PointsOf(WelcomeChallengeRequirementType type) {
    using enum WelcomeChallengeRequirementType;
    using Characters = BackendSystem::UserCharactersViewer;
    switch (type) {
        case Unlock_X_Character:
            return Characters::GetCharactersUnlocked();
        case Get_X_Overall_MMR:
            return BackendSystem::GetUserMmr();
        case Win_X_Games:
            return Characters::GetTotalWins();
        case Win_X_Games_in_Candy_Rush:
            return Characters::GetTotalOrbRushWins();
        case Win_X_Games_in_Last_Tumbo_Standing:
            return Characters::GetTotalBattleRoyaleWins();
        case Win_X_Games_in_Three_Way_Tangle:
            return Characters::GetTotalRpsModeGameWins();
        case Knock_X_Characters_into_the_wall:
            return TumboFray::Modules::KnockbackCounter::KnockbackCounterModule::Instance()
                ->Total();
        case Get_X_Characters_to_Rank_5:
            return Characters::GetCharacterCountRankOrHigher(5);
        case Get_X_Characters_to_Rank_10:
            return Characters::GetCharacterCountRankOrHigher(10);
        case Get_X_Characters_to_Rank_15:
            return Characters::GetCharacterCountRankOrHigher(15);
        case Get_X_Overall_Battle_Pass:
            return BackendSystem::UserSeasonViewer::GetCurrentUserSeasonPoints();
        case Upgrade_X_Character_to_2_Level:
            return Characters::GetCharacterCountLevelOrHigher(2);
        case Upgrade_X_Character_to_4_Level:
            return Characters::GetCharacterCountLevelOrHigher(4);
        case Upgrade_X_Character_to_6_Level:
            return Characters::GetCharacterCountLevelOrHigher(6);
        case Upgrade_X_Character_to_8_Level:
            return Characters::GetCharacterCountLevelOrHigher(8);
        default:
            return std::nullopt;
    }
}

/// Pays a stage and stores that it was collected, both at once so that a stage is paid once and
/// always, then shows the gems.
struct ChallengeRewarder {
    int gems = 0;
    std::string description;
    Bundle record;
    Callback<> onCollected;

    void Give() const {
        CloudGroup claim;
        claim.PostTransaction(Bundle::Of({{Currency::HARD_CURRENCY, gems}}), description);
        claim.SetValue(UserWelcomeChallengeValue::KEY, record);
        // The callback holds a copy of the whole struct, because the rewarder is a local of
        // CollectReward and may be gone by the time the store answers.
        BackendSystem::StoreUntilStored(claim, {Owner::App(), [*this] { Reveal(); }});
    }

    void Reveal() const {
        LoadingOverlay::Close();
        // The transaction in Give has already paid the gems, so the page is told beforehand not to
        // change the player's values.
        CollectRewardPage::s_dontModifyUserValues = true;
        CollectRewardPage::Show(0, {{.type = GachaItemType::Gems, .amount = gems}}, onCollected);
    }
};

/// The nouns that follow a goal in the requirements' names, one and many.
constexpr std::pair<std::string_view, std::string_view> kCountedNouns[] = {
    {"Game", "Games"},
    {"Character", "Characters"},
};

/// "1 Games" reads "1 Game", and "2 Character" reads "2 Characters".
std::string CountedNoun(std::string_view word, int count) {
    for (const auto& [one, many] : kCountedNouns) {
        if (word == one || word == many) {
            return std::string(count == 1 ? one : many);
        }
    }
    return std::string(word);
}

}  // namespace

std::string WelcomeChallengeCategory::GetDisplay(int stageId) const {
    const int goal = ArrayExtensions::GetClamped(stages, stageId).goal;
    // Walks the enum's name word by word. Win_X_Games with a goal of 1 becomes "Win 1 Game": the X
    // gives way to the goal, and only the word right after it is fitted to the number, so the 5 in
    // Get_X_Characters_to_Rank_5 stays.
    std::string display;
    std::string_view previous;
    for (std::string_view rest = EnumName(type); !rest.empty();) {
        const std::size_t end = std::min(rest.find('_'), rest.size());
        const std::string_view word = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        display += display.empty() ? "" : " ";
        display += word == "X"       ? std::to_string(goal)
                   : previous == "X" ? CountedNoun(word, goal)
                                     : std::string(word);
        previous = word;
    }
    return display;
}

WelcomeChallengeSettingsValue& WelcomeChallengeModule::Settings() {
    return LoadModuleSettings<WelcomeChallengeSettings>(
               "Challenges/Welcome/Welcome Challenge Settings")
        .value;
}

void WelcomeChallengeModule::ReadGameValue(const Bundle& store) {
    // Overwrites the value that Settings hands out, so pointers from GetCategory must not be kept
    // across this call.
    ReadBundle(store["WELCOME_CHALLENGE"], Settings());
}

const WelcomeChallengeCategory* WelcomeChallengeModule::GetCategory(Type type) {
    const std::vector<WelcomeChallengeCategory>& all = Settings().categories;
    // Searches from the back, so of two entries with the same type the later one counts, as in
    // GetProgress.
    const auto last =
        std::ranges::find(all.rbegin(), all.rend(), type, &WelcomeChallengeCategory::type);
    return last == all.rend() ? nullptr : &*last;
}

void WelcomeChallengeModule::Unlock() {
    // Tests whether the date can be read, so an empty or garbled one starts the count. The UTC day
    // is kept without its hour: a player who begins at 23:00 is on day 1 two hours later.
    if (!Dates::Parse(userValue.startDate)) {
        userValue.startDate = Dates::ToHttp(Dates::DayOf(ServerClock::GetUtcNow()));
        Write();
    }
}

int WelcomeChallengeModule::Day() const {
    const DateTime start = Dates::Parse(userValue.startDate).value_or(DateTime());
    return Dates::WholeDaysBetween(start, ServerClock::GetUtcNow());
}

std::vector<WelcomeChallengeCategory> WelcomeChallengeModule::ActiveCategories() const {
    // A copy, since the erase below would otherwise strip the shared settings. A category with
    // unlockDay 2 is dropped on day 1 and kept from day 2 on.
    std::vector<WelcomeChallengeCategory> active = Settings().categories;
    std::erase_if(active, [day = Day()](const auto& category) { return category.unlockDay > day; });
    return active;
}

std::vector<ChallengeSummary> WelcomeChallengeModule::GetChallengeAndStage() {
    std::vector<ChallengeSummary> summaries;
    for (const WelcomeChallengeCategory& category : ActiveCategories()) {
        const int stage = GetProgress(category.type).stage;
        summaries.push_back({category.GetDisplay(stage), category.type, stage});
    }
    return summaries;
}

void WelcomeChallengeModule::RetrievePoints() {
    for (const WelcomeChallengeCategory& category : ActiveCategories()) {
        if (const std::optional<int> points = PointsOf(category.type)) {
            GetProgress(category.type).points = *points;
        }
    }
}

WelcomeChallengeProgress& WelcomeChallengeModule::GetProgress(Type type) {
    std::vector<WelcomeChallengeProgress>& all = userValue.progresses;
    const auto last =
        std::ranges::find(all.rbegin(), all.rend(), type, &WelcomeChallengeProgress::type);
    // Adding can move the vector's storage, which ends the references given out before, so use or
    // copy an entry before asking for another type.
    return last == all.rend() ? all.emplace_back(WelcomeChallengeProgress{.type = type}) : *last;
}

bool WelcomeChallengeModule::IsRewardCollectable(Type type) {
    const WelcomeChallengeCategory* category = GetCategory(type);
    const WelcomeChallengeProgress& progress = GetProgress(type);
    // The stage is checked against the list before it serves as an index. Once the last of three
    // stages is collected, stage is 3, out of range, and the category pays no more.
    return category != nullptr && ArrayExtensions::InRange(category->stages, progress.stage) &&
           progress.points >= category->stages[progress.stage].goal;
}

int WelcomeChallengeModule::GetCollectableCount() {
    const auto isCollectable = [this](const auto& category) {
        return IsRewardCollectable(category.type);
    };
    return static_cast<int>(std::ranges::count_if(ActiveCategories(), isCollectable));
}

void WelcomeChallengeModule::CollectReward(Type type, Callback<> onCollected) {
    if (!IsRewardCollectable(type)) {
        Log::Warning(Format("The welcome challenge {0} has nothing to collect", EnumName(type)));
        return;
    }
    const WelcomeChallengeCategory& category = *GetCategory(type);
    // Keeps the old index for paying while the entry moves on. This has to come before ToBundle,
    // so that the stored record says the stage was taken. It also makes a second call during the
    // wait look at the next stage: with goals 1 and 5 and 3 points, stage 0 pays once and the
    // repeat is refused.
    const int stage = GetProgress(type).stage++;
    const ChallengeRewarder rewarder{
        .gems = category.stages[stage].gems,
        .description = "Welcome Challenge: " + category.GetDisplay(stage),
        .record = ToBundle(userValue),
        .onCollected = std::move(onCollected)};
    // Not as the overlay's action: a second claim would replace that, and these gems with it.
    LoadingOverlay::ShowScene();
    rewarder.Give();
    MyGameAnalyticsTrackerResource::tracker().TrackTumboEvent(
        WelcomeChallengeCollectedEvent{.challenge = std::string(EnumName(type)), .stage = stage});
}

}  // namespace WelcomeChallenge

namespace {

// These initialisers run as the program starts, which is what hooks up both readers; the flags
// themselves are not read.
[[maybe_unused]] const bool readsWelcomeChallengeSettings =
    StoreReaders::Register(StoreReader::WelcomeChallengeSettings,
                           &WelcomeChallenge::WelcomeChallengeModule::ReadGameValue);
[[maybe_unused]] const bool readsWelcomeChallenge =
    StoreReaders::RegisterMember<&WelcomeChallenge::WelcomeChallengeModule::LoadUserValue>(
        StoreReader::WelcomeChallenge);

}  // namespace
