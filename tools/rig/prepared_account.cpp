/*
 * Builds an account on the backend from a short description, so that a script can begin past the
 * first launch. The cloud comes first, then an anonymous login, then the records; each stage is
 * waited out before the next, as the later ones need what the earlier ones set up. Errands counts
 * the calls that are still open and runs frames until none is.
 */
#include "rig/prepared_account.h"

#include "backend/backend_system.h"
#include "backend/records/user_characters.h"
#include "backend/records/user_game_modes.h"
#include "backend/records/user_milestones.h"
#include "backend/records/user_records.h"
#include "backend/records/user_season.h"
#include "backend/records/user_skins.h"
#include "backend/split_tests/split_test.h"
#include "engine/core/bundle_fields.h"
#include "rig/account.h"
#include "rig/rig.h"
#include "rig/script.h"
#include "services/cloud/gamer.h"
#include "services/storage/stored_settings.h"

namespace {

/// Runs frames until each backend call made through it has answered.
class Errands : public Object {
public:
    explicit Errands(Rig& rig) : rig(rig) {}

    // Counts the call as open from the moment the callback is made, so each callback made here has
    // to be handed to a call that will answer, and to one call alone.
    Callback<> Done() {
        ++open;
        return {this, [this] { --open; }};
    }
    // Does not lower the count, so Finish does not take a refused call for a finished one.
    Callback<> Failed() {
        return {this, [] { Faults::Report("the backend refused to prepare the account"); }};
    }
    void Store(const std::string& key, const Bundle& value) {
        BackendSystem::gamer()->SetValue(
            key, value, [done = Done()](const auto&) { done(); },
            [failed = Failed()](const auto&) { failed(); });
    }
    // The count is back at 0 afterwards, so the same object serves for the next batch of calls.
    void Finish() {
        rig.Until([this] { return open == 0; }, "the backend");
    }

private:
    Rig& rig;
    int open = 0;
};

UserCharacters CharactersOf(const Account& account) {
    UserCharacters owned;
    owned.characters = {{.key = "Tumbo"}};
    if (account.isVeteran) {
        owned.characters = {{.key = "Tumbo", .exp = 420, .level = 5, .mmr = 260, .rank = 5},
                            {.key = "Blue", .exp = 150, .level = 3, .mmr = 140, .rank = 4},
                            {.key = "Velka", .exp = 60, .level = 2, .mmr = 75, .rank = 3},
                            {.key = "Belobob", .exp = 15, .mmr = 45, .rank = 2},
                            {.key = "Kamo", .mmr = 20, .rank = 2},
                            {.key = "Boo"},
                            {.key = "Grum"}};
    }
    // Has to come before GetCharacter below, as the chosen hero may not be in either list above.
    owned.AddCharacter(account.character);
    owned.selected = account.character;
    // The second number is half of the first, rounded down: 40 games give {40, 20}, and 7 would
    // give {7, 3}.
    owned.GetCharacter(account.character).orbRush = {account.games, account.games / 2};
    return owned;
}

// Sends the calls without waiting; the Finish at the end of PrepareAccount waits for them.
void StoreVeteranProgress(Errands& errands) {
    errands.Store(UserMilestones::KEY, ToBundle(UserMilestones{540, {10, 20, 40, 60, 80, 120}}));
    // Season 1 is the one that the tables run; season 0 only stands in before the first.
    errands.Store(UserSeason::KEY,
                  ToBundle(UserSeason{{{.id = 1, .points = 900, .collected = {0, 1, 2}}}}));
    errands.Store(UserSkins::KEY, UserSkins().ToBundle());
    BackendSystem::TransactCoins(5000, "Prepared account", errands.Done(), errands.Failed());
    BackendSystem::TransactGems(900, "Prepared account", errands.Done(), errands.Failed());
}

/// "veteran", a character's key, both, or nothing.
Account AccountNamed(std::string words) {
    Account account;
    // Words come off the end, so their order matters little: "veteran Blue" and "Blue veteran"
    // mean the same. Of two heroes the one written first wins, since it is taken last.
    while (!words.empty()) {
        const std::string word = TakeLastWord(words);
        if (word == "veteran") {
            account.isVeteran = true;
            account.games = 40;
        } else {
            account.character = word;
        }
    }
    return account;
}

void LogInAs(Rig& rig, const std::string& words) {
    // Without words nothing is prepared, and the login uses whatever account is there.
    if (!words.empty()) {
        PrepareAccount(rig, AccountNamed(words));
    }
    LogIn(rig);
}

const ScriptStep kAccountSteps[] = {
    {"account",
     [](Rig& rig, const std::string& words) { PrepareAccount(rig, AccountNamed(words)); }},
    {"login", LogInAs},
};

}  // namespace

void PrepareAccount(Rig& rig, const Account& account) {
    StoredSettings::SetInt("TOS_AND_PP_1_ACCEPTED", 1);
    Errands errands(rig);
    BackendSystem::GetCloud(
        {.onComplete = {&errands, [done = errands.Done()](const auto&) { done(); }},
         .onFail = {&errands, [failed = errands.Failed()](const auto&) { failed(); }}});
    errands.Finish();
    BackendSystem::LoginAnonymous(errands.Done(), errands.Failed());
    // Store writes through the gamer, so the login has to be complete before the first record is
    // sent.
    errands.Finish();

    using namespace GameModeKeys;
    errands.Store(UserCharacters::USER_CHARACTERS_KEY, CharactersOf(account).ToBundle());
    errands.Store(UserGameModes::KEY,
                  ToBundle(UserGameModes{account.mode, {ORB_RUSH, BATTLE_ROYALE, RPS_MODE}}));
    errands.Store(UserSplitTestValue::KEY,
                  ToBundle(UserSplitTestValue{{{SplitTest::FIRST_GAME_MODE, ORB_RUSH}}}));
    errands.Store(UserRecords::KEY, UserRecords{.nameChange = 1}.ToBundle());
    if (account.isVeteran) {
        StoreVeteranProgress(errands);
    }
    errands.Finish();
}
