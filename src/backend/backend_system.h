#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "backend/backend_requests.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

class CloudGroup;
class Gamer;
struct BackendCache;
struct Character;
struct DailyDeals;
struct Emotes;
struct Friend;
struct GameGameModes;
struct GameMilestones;
struct GameQuests;
struct GameSeason;
struct MatchDetails;
struct MatchInvitation;
struct ShopCategoryOrder;
struct ShopDailyItems;
struct ShopFixedItems;
struct ShopRandomItemCosts;
struct Skins;
struct UnlockEmoteSlotRequest;
struct UpgradeValues;
struct UserBalance;
struct UserCharacters;
struct UserEmotes;
struct UserGameModeProgressionReward;
struct UserGameModes;
struct UserMilestones;
struct UserQuest;
struct UserRecords;
struct UserSeason;
struct UserSkins;
struct UserWeekChests;

/// The game's one client of the backend: the session, and the tables and records read at login.
///
/// Records are declared in backend/records and tables in backend/tables; include the ones you use.
/// They hold their defaults until the login has read them, and keep their address for good.
/// Every callback may be empty. With nobody logged in, calls succeed at once with an absent value.
class BackendSystem : public Component {
public:
    /// The object that keeps the session alive: it pings, and renews the quests at midnight.
    static BackendSystem& Instance();

    // Questions about the records, each in backend/viewers.
    class DateAndTimeViewer;
    class GameCharactersViewer;
    class GameGachaViewer;
    class GameOfferViewer;
    class GameQuestViewer;
    class TransactionsViewer;
    class UserBalanceViewer;
    class UserCharactersViewer;
    class UserGameModeProgressionViewer;
    class UserGameModesViewer;
    class UserMilestonesViewer;
    class UserOffersViewer;
    class UserQuestViewer;
    class UserSeasonViewer;

    // Changes to the records, each in backend/controllers.
    class DateAndTimeController;
    class EventsController;
    class GameGachaController;
    class GameOfferController;
    class GameQuestController;
    class TransactionsController;
    class UserBalanceController;
    class UserCharactersController;
    class UserGameModeProgressionController;
    class UserGameModesController;
    class UserMilestonesController;
    class UserOffersController;
    class UserQuestController;
    class UserSeasonController;

    class DateAndTime;
    class ShopHooks;
    struct TransactionGroup;

    // --- The session ---

    /// Makes the two batch calls fail, not succeed, while nobody is logged in. For developers.
    static inline bool isSimulateError = false;

    /// Null until `GetCloud` has answered.
    static const std::shared_ptr<Cloud>& cloud();
    /// Null until a login has succeeded.
    static const std::shared_ptr<Gamer>& gamer();
    static bool IsLoggedIn();

    /// A failure is logged before `onError` runs, and never retried.
    static void InvokeUserBatch(const std::string& batchName, BackendAnswer onComplete = {},
                                Callback<> onError = {});
    static void InvokeUserBatchWithParams(const std::string& batchName, const Bundle& batchParams,
                                          BackendAnswer onComplete = {},
                                          BackendFailure onError = {});
    static void WriteUserValues(const WriteUserValueRequest& request);
    /// Writes the same value again after each refusal, until it is stored.
    static void WriteUserValueUntilStored(const std::string& key, const Bundle& value,
                                          Callback<> onStored = {});

    // --- Logging in and linking ---

    enum class LOGIN_NETWORK { apple, googleplus, facebook, anonymous };

    /// Whether a link succeeded, and an action that restarts the game on the linked account.
    static inline Event<bool, Callback<>> OnLinkSocial;

    static void GetCloud(const CloudGetRequest& request);
    /// Creates a guest account and stores its credentials.
    static void LoginAnonymous(Callback<> onComplete, Callback<> onError);
    /// Logs in with the stored credentials. Ends in exactly one of the request's callbacks.
    static void LoginNetwork(const LoginRequest& request);
    static void LogOut(Callback<> onComplete, Callback<> onError);
    /// Signs in to a social network and links this account to it; see `OnLinkSocial`.
    static void Link(LOGIN_NETWORK network);
    static void Convert(const std::string& network, const std::string& id,
                        const std::string& token);

    /// What the device remembers of the last login; empty when it has nothing.
    static std::string GamerId();
    static std::string GamerSecret();
    static std::string Network();
    static std::string NetworkID();
    static std::string NetworkSecret();
    /// `anonymous` unless the stored name is that of another network, in any case.
    static LOGIN_NETWORK GetNetwork();
    static bool IsLoginNetworkApple();
    static void SetNetwork(const std::string& network, const std::string& id,
                           const std::string& secret);
    static void ClearGamerAndNetworkValues();
    /// Whether the device still holds what opens its account: the gamer secret with the account's
    /// id, or the linked network's token. What the stored settings lost is put back from the
    /// credentials, which keep the id beside the secret. A launch that found either file empty,
    /// damaged or missing says in one line what that did.
    static bool RecoverStoredAccount();
    /// Drops the connection to the backend and the gamer, so that the next login connects afresh.
    /// Only the developers' backend picker calls it.
    static void ReloadBackendObject();

    // --- Steps of the login chain ---

    static void CacheProfileData(const CacheProfileDataRequest& request);
    static void CacheGameValue(Callback<> onComplete, Callback<> onError);
    static void CacheUserValues(Callback<> onComplete, Callback<> onError);
    static void GetTime(Callback<> onComplete, Callback<> onError);
    /// The part of `CacheUserValues` that changes the cache's records and nothing else.
    static void LoadPlayerRecords(const Bundle& store);

    // --- The profile ---

    struct SetDisplayNameRequest {
        std::string DisplayName;
        Callback<> OnSuccess;
    };

    /// "NIL" until the profile has been read.
    static std::string DisplayName();
    static std::string DisplayPic();
    static void SetDisplayPic(const std::string& picture, Callback<> onSuccess, Callback<> onError);
    /// Stores the name and the count of name changes, retrying each until it is stored.
    static void SetDisplayName(const SetDisplayNameRequest& request);
    static void WriteUserRecord();

    // --- Designer tables ---

    /// All tables and records at once. Prefer the narrow accessors and the viewers.
    static BackendCache& Cache();

    static const std::string& GetVersion();
    static const ::GameSeason& GameSeason();
    static const GameMilestones& Milestones();
    static const GameQuests& gameQuests();
    static const ::UpgradeValues& UpgradeValues();
    static const ::GameGameModes& GameGameModes();
    static const ::Emotes& Emotes();
    static const Skins& SkinList();
    static const ::ShopCategoryOrder& ShopCategoryOrder();
    static const ::ShopDailyItems& ShopDailyItems();
    static const ::ShopFixedItems& ShopFixedItems();
    static const ::ShopRandomItemCosts& ShopRandomItemCosts();

    // --- The player's records ---

    static ::UserCharacters& UserCharacters();
    static ::UserGameModes& UserGameModes();
    static ::UserGameModeProgressionReward& UserGameModeProgressionReward();
    static ::UserSeason& UserSeason();
    static ::UserRecords& UserRecords();
    static ::UserSkins& UserSkins();
    static ::UserBalance& UserBalance();
    static UserMilestones& GetUserMilestones();
    static UserQuest& userQuest();
    static UserEmotes& userEmotes();
    static UserWeekChests& userWeekChests();

    /// A throw-away new record when the character is not owned.
    static Character& GetCharacter(std::string_view key);
    static void AddCharacter(std::string_view key);
    static int GetSelectedCharacterMmr();
    /// The sum of all characters' ratings.
    static int GetUserMmr();

    static void LoadUserSeasonWithBundle(const Bundle& answer);
    /// Renews the quests, retrying until the backend answers.
    static void FetchQuest();

    // --- Emotes and skins ---

    static void AddUserEmotesOwn(const std::string& key);
    static void AddUserSkinOwn(const std::string& key);
    /// Fills a slot of the cached loadout with its first emote.
    static void UnlockActiveEmoteSlot(int index);
    static void UnlockAutoEmoteSlot(int index);
    static void UnlockEmoteSlot(const UnlockEmoteSlotRequest& request, Callback<> onComplete,
                                Callback<> onError);
    /// Stores the cached loadout.
    static void ChangeEmoteLoadOut(Callback<> onComplete, Callback<> onError);
    static void SubmitUserSkin(Callback<> onComplete, Callback<> onError);

    // --- Currency and the shop ---

    /// Posts signed amounts by currency, and brings the local balance to the ledger's.
    static void MakeTranscation(const Bundle& transaction, const std::string& description,
                                BackendAnswer onComplete, BackendFailure onError);
    static void TransactSingleCurrency(const std::string& key, int amount,
                                       const std::string& description, Callback<> onComplete,
                                       Callback<> onError);
    static void TransactGems(int amount, const std::string& description, Callback<> onComplete,
                             Callback<> onError);
    static void TransactCoins(int amount, const std::string& description, Callback<> onComplete,
                              Callback<> onError);
    /// Posts a change of balance that is owed already (a reward, or the price of something
    /// granted), again after each failure, until it is stored.
    static void PostUntilStored(const std::string& currency, int amount,
                                const std::string& description, Callback<> onStored);

    /// Stores a group of calls for what is owed already, such as a reward and the record that it
    /// was claimed, again after each refusal until it is stored; a group is stored whole or not at
    /// all, so retrying it is safe. Offline, only the cached balance takes its posts.
    static void StoreUntilStored(const CloudGroup& group, Callback<> onStored);

    /// Buys the current season's premium pass with gems, and mirrors it in the cache once stored.
    static void BuyPremiumPass(Callback<> onBought, BackendFailure onRefused);

    /// Reads today's deals, or rolls and stores them if the stored ones are not today's.
    static void UpdateDailyDeals(BackendFailure onError = {});
    /// Null until today's deals have been read or rolled.
    static const DailyDeals* GetDailyDeals();
    static bool GetHasPurchased(std::string_view itemKey);
    static bool HasSufficientResources(std::string_view itemKey);
    /// Ends in exactly one of its callbacks. A chest also opens the reward page.
    static void PurchaseFromShop(const std::string& itemKey, BackendAnswer onSuccess,
                                 BackendFailure onError = {});

    // --- Friends and the party (backend/social) ---

    class FriendViewer;
    class FriendController;
    class MatchViewer;
    class MatchController;

    /// Each is raised once the party's details have taken the news in.
    static inline Event<> OnJoinEventReceived;
    static inline Event<> OnMoveEventReceived;
    static inline Event<> OnPlayerLeaveEventReceived;
    static inline Event<> OnFinishEventReceived;
    static inline Event<const Bundle&> OnClientLeaveMatch;
    static inline Event<> OnReceivedInvitation;
    static inline Event<> OnReceivedRejection;
    static inline Event<> OnReceivedKicked;

    /// Refilled in place by `ListFriends`.
    static std::vector<Friend>& GetFriends();
    /// Friends and requests in both directions, each player once, sorted by `Friendship`.
    static std::vector<Friend> GetFriendsAll();
    /// "Foo" for somebody who is not a friend.
    static std::string GetFriendDisplayName(std::string_view gamerId);
    static void ListFriends(Callback<> onComplete, Callback<> onError);
    static void ForgetFriend(const std::string& friend_gamer_id, Callback<> onComplete,
                             Callback<> onError);

    static ::MatchDetails& MatchDetails();
    /// The invitations that wait for an answer, oldest first.
    static std::vector<MatchInvitation>& MatchInvitations();
    static void KickPlayer(const std::string& playerID, BackendAnswer onSuccuess = {},
                           BackendFailure onFailure = {});
    static void CancelInvitation(const std::string& playerID, BackendAnswer onSuccuess = {},
                                 BackendFailure onFailure = {});

    // Handlers of the event loop, each given the whole message.
    static void RegisterFriendRequest(const Bundle& message);
    static void FriendAccepted(const Bundle& message);
    static void FriendDeclined(const Bundle& message);
    static void Kicked(const Bundle& message);
    static void MatchInvitationEvent(const Bundle& message);
    static void ReceiveUserEvent(const Bundle& message);

private:
    /// Makes `next` the logged-in gamer, and remembers the account for the next launch.
    static void LoginSucces(const std::shared_ptr<Gamer>& next);
    static void LoginWithStored(const Bundle& credentials, const LoginRequest& request);
    static void LoginWithAuthToken(const LoginRequest& request);
    static void LoginWithApple(const LoginRequest& request);

    static inline std::shared_ptr<Cloud> currentCloud;
    static inline std::shared_ptr<Gamer> currentGamer;

    void OnStart() override;
    void OnFrame() override;
    Routine PingLoop();
};
