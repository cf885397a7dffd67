#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "abilities/ability_handler.h"
#include "arena/hud/overlays.h"
#include "backend/backend_system.h"
#include "backend/social/friend.h"
#include "backend/social/match_viewer.h"
#include "characters/player_handler.h"
#include "engine/content/content.h"
#include "engine/core/format.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "foundation/game_globals.h"
#include "foundation/widgets/graphic_widgets.h"
#include "foundation/widgets/posable_character.h"
#include "menus/landing/landing_page.h"
#include "menus/landing/landing_panels.h"
#include "menus/social/social_screen.h"
#include "meta/emotes/emote_display.h"
#include "realtime/gameplay/base_game_mode.h"
#include "realtime/gameplay/network_character_controller.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/net/message_codes.h"
#include "realtime/net/network_manager.h"
#include "rig/prepared_account.h"
#include "rig/realtime_peer.h"
#include "support/game_test.h"
#include "support/temporary_folder.h"

namespace {

using namespace std::chrono_literals;
using Party = BackendSystem::MatchViewer;
using Request = TFYServer::RequestType;

/// How long one game waits in real time for the other to do its part.
constexpr auto kPatience = 90s;
/// Online Orb Rush: the party plays on the team that the server reserves for it.
constexpr int kPartyTeam = 0;
constexpr int kRoomSize = 4;

/// What the two games tell each other, as files in their shared folder.
struct Mailbox {
    std::filesystem::path folder;

    void Post(const std::string& name, const std::string& text = {}) const {
        std::filesystem::create_directories(folder);
        const std::filesystem::path draft = folder / (name + ".draft");
        std::ofstream(draft) << text;
        std::filesystem::rename(draft, folder / name);
    }
    bool Has(const std::string& name) const { return std::filesystem::exists(folder / name); }
    std::string Read(const std::string& name) const {
        std::ostringstream text;
        text << std::ifstream(folder / name).rdbuf();
        return text.str();
    }
};

/// Runs frames in step with the wall clock until the condition holds. The other game keeps the
/// wall clock too, and the backend stamps presence with each game's own clock: were the two clocks
/// to drift apart, each would find the other offline and drop it from the party.
void AwaitPaced(Rig& rig, const std::function<bool()>& condition, std::string_view what,
                const std::function<void()>& everyFrame = {}) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    auto next = std::chrono::steady_clock::now();
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw RigError(Format("gave up waiting for {0}\n{1}", what, rig.Describe()));
        }
        if (everyFrame) {
            everyFrame();
        }
        // During an online match the rig keeps pace by itself.
        if (!MultiplayerController::IsPlayingMulti()) {
            next = std::max(next, std::chrono::steady_clock::now()) +
                   std::chrono::microseconds(static_cast<int>(Rig::kFrameSeconds * 1e6));
            std::this_thread::sleep_until(next);
        }
        rig.Step();
    }
}

void Wait(Rig& rig, double seconds, const std::function<void()>& everyFrame = {}) {
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::microseconds(static_cast<int>(seconds * 1e6));
    AwaitPaced(
        rig, [&] { return std::chrono::steady_clock::now() >= until; }, "time to pass", everyFrame);
}

/// Logs in, on a connection to the match server.
void Connect(Rig& rig, int port) {
    const auto settings = Content::Load<TFYServer::RealtimeSettings>("settings/realtime");
    settings->serverUrl = "127.0.0.1";
    settings->port = port;
    RunScript(rig, "login\nscene Landing Page");
    // As the intro does.
    Instantiate(Content::Template("templates/realtime"));
    AwaitPaced(rig, NetworkManager::IsConnected, "the connection");
}

void TapAway(Rig& rig, const char* button) {
    if (rig.Shows(button)) {
        rig.Tap(button);
    }
}

/// The notice that a party shows the first time.
void TakeTheNotice(Rig& rig) {
    Wait(rig, 0.5);
    TapAway(rig, "GOT IT");
}

/// The landing page's place of the one other member, as the player sees it.
struct Slot {
    static Landing::PartyMemberPanel& Panel() {
        return *FindFirst<Landing::LandingPage>()->partyMemberPanels.at(0);
    }
    std::string Name() const { return Panel().hud->player->Text(); }
    std::string Model() const {
        const Ref<Entity> model = Panel().posable->LoadedInstance;
        return model && model->IsActive() ? model->name : "";
    }
    std::string ReadyMark() const { return Panel().readyStates->text->Text(); }
    bool HasCrown() const { return Panel().leaderIcon->IsActive(); }
};

bool IsMember(const std::string& name, bool hasJoined) {
    for (const MatchPlayer& member : Party::GetPartyMembers(false)) {
        if (member.profile_displayName == name && member.isInParty == hasJoined) {
            return true;
        }
    }
    return false;
}

/// What one game sees of the other player during the match.
class Watch {
public:
    explicit Watch(Ref<BaseGameMode> mode) : mode(mode) {
        for (const Ref<NetworkCharacterController>& avatar : mode->playerList) {
            if (!avatar->netPlayer->IsLocalPlayer && !avatar->netPlayer->IsBot) {
                other = avatar;
            } else if (avatar->netPlayer->IsLocalPlayer) {
                local = avatar;
            }
        }
        if (!other || !local) {
            throw RigError("the match lacks one of the two players");
        }
        otherStart = other->Position();
    }

    void Sample() {
        hasSeenWalk = hasSeenWalk || Distance(other->Position(), otherStart) > 1;
        hasSeenCast = hasSeenCast || other->Get<PlayerHandler>()->AbilityHandler()->IsCasting;
        const auto& bubbles = EmoteDisplay::Instance()->elements;
        hasSeenEmote = hasSeenEmote || bubbles.at(other->netPlayer->NetID)->IsAlive();
    }
    bool HasSeenAll() const { return hasSeenWalk && hasSeenCast && hasSeenEmote; }

    /// Walks, casts and emotes, as a player does, with keys and the emote wheel.
    void Act(Rig& rig) {
        const Vec3 start = local->Position();
        Input::FeedKey(Key::D, true);
        Wait(rig, 1, [this] { Sample(); });
        Input::FeedKey(Key::D, false);
        Wait(rig, 0.3, [this] { Sample(); });
        if (Distance(local->Position(), start) < 1) {
            throw RigError("the player's own walk did not come back from the server");
        }
        const Ref<AbilityHandler> abilities = local->Get<PlayerHandler>()->AbilityHandler();
        RunScript(rig, "key 1");
        AwaitPaced(
            rig, [&] { return abilities->IsCasting; }, "the cast to start", Sampler());
        AwaitPaced(
            rig, [&] { return !abilities->IsCasting; }, "the cast to end", Sampler());
        EmoteDisplay::s_DisplayClientEmote("Happy");
        const auto& bubbles = EmoteDisplay::Instance()->elements;
        AwaitPaced(
            rig, [&] { return bubbles.at(local->netPlayer->NetID)->IsAlive(); },
            "the player's own emote", Sampler());
    }

    std::function<void()> Sampler() {
        return [this] { Sample(); };
    }

    Ref<BaseGameMode> mode;
    Ref<NetworkCharacterController> local;
    Ref<NetworkCharacterController> other;

private:
    Vec3 otherStart;
    bool hasSeenWalk = false;
    bool hasSeenCast = false;
    bool hasSeenEmote = false;
};

/// Taps through the result and reward pages, as a player does, to the landing page.
void BackToTheLandingPage(Rig& rig) {
    int frame = 0;
    AwaitPaced(
        rig, [] { return Scenes::IsLoaded("Landing Page"); }, "the landing page",
        [&] {
            if (++frame % 15 != 0) {
                return;
            }
            if (const auto ok = rig.FindTapPoint("OK")) {
                rig.TapAt(*ok);
            } else {
                rig.TapAt(Vec2(Screen::Size()) / 2.0F);
            }
        });
}

Ref<BaseGameMode> AwaitTheMatch(Rig& rig) {
    Ref<BaseGameMode> mode;
    AwaitPaced(
        rig,
        [&] {
            mode = FindFirst<BaseGameMode>();
            return mode && mode->playerList.size() == kRoomSize &&
                   MultiplayerController::Instance()->gameStatus == MultiGameStatus::PLAYING;
        },
        "the online match to start");
    return mode;
}

/// The friend, in a game of its own: asks the host for friendship, accepts the invitation,
/// readies up and plays the match through to its result page.
[[noreturn]] void PlayGuest(const std::filesystem::path& folder) {
    const Mailbox mail{folder / "mail"};
    try {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!mail.Has("port")) {
            if (std::chrono::steady_clock::now() > deadline) {
                throw RigError("gave up waiting for the match server's port");
            }
            std::this_thread::sleep_for(10ms);
        }
        const int port = std::stoi(mail.Read("port"));
        Rig rig({.seed = 2,
                 .dataFolder = folder / "guest",
                 .backendFile = folder / "backend.sqlite",
                 .firstScene = ""});
        PrepareAccount(rig, {.character = "Spider"});
        Connect(rig, port);
        mail.Post("guest", BackendSystem::DisplayName());

        AwaitPaced(
            rig, [&] { return mail.Has("host"); }, "the host's friend code");
        RunScript(rig, "scene Social\nwait 1\ntap Friend Code\ntype " + mail.Read("host") +
                           "\ntap ADD FRIEND\nuntil text Friend Request Sent!\ntap OK\n"
                           "scene Landing Page");

        AwaitPaced(
            rig, [&] { return rig.Shows(" has invited you to the party"); }, "the invitation");
        rig.Tap("ACCEPT");
        TakeTheNotice(rig);
        AwaitPaced(
            rig, [] { return Party::GetPartyMembers(true).size() == 1; }, "the party");
        const std::string host = Party::GetPartyMembers(true).front().profile_displayName;
        const Slot slot;
        AwaitPaced(
            rig, [&] { return slot.Name() == host && slot.Model() == "Tumbo" && slot.HasCrown(); },
            "the host, crowned, on the landing page");
        if (rig.Shows("PLAY") || !rig.Shows("LEAVE")) {
            throw RigError("the landing page offers no party's buttons\n" + rig.Describe());
        }
        rig.Tap("READY");

        Watch watch(AwaitTheMatch(rig));
        watch.Act(rig);
        AwaitPaced(
            rig, [&] { return watch.HasSeenAll(); }, "the host's walk, cast and emote",
            watch.Sampler());
        mail.Post("seen");

        AwaitPaced(
            rig, [] { return Scenes::IsLoaded("Team Result Page"); }, "the result page");
        mail.Post("result", std::to_string(GameGlobals::placement));
        BackToTheLandingPage(rig);
        AwaitPaced(
            rig, [&] { return slot.Name() == host && slot.ReadyMark() == "NOT READY"; },
            "the party, unready, back on the landing page");
        AwaitPaced(
            rig, [&] { return mail.Has("done"); }, "the host to finish");
    } catch (const std::exception& error) {
        std::cerr << "the guest: " << error.what() << '\n';
        _exit(EXIT_FAILURE);
    }
    _exit(EXIT_SUCCESS);
}

/// Two games on one machine, each with its data folder, sharing the backend's file and one
/// small match server: this process hosts the party, and a process of its own plays the friend.
class PartyMatchTest : public GameTest {
protected:
    PartyMatchTest() {
        peer.SetRoomSize(kRoomSize);
        mail.Post("port", std::to_string(peer.Port()));
        Launch({.dataFolder = folder.path / "host",
                .backendFile = folder.path / "backend.sqlite",
                .firstScene = ""});
        PrepareAccount(*rig);
        peer.SetFullHealth(RosterHealth());
        Connect(*rig, peer.Port());
    }

    ~PartyMatchTest() override {
        if (guest > 0) {
            kill(guest, SIGKILL);
            waitpid(guest, nullptr, 0);
        }
    }

    /// Fails at once when the guest has given up.
    void Await(const std::function<bool()>& condition, std::string_view what,
               const std::function<void()>& everyFrame = {}) {
        AwaitPaced(
            *rig,
            [&] {
                int status = 0;
                if (guest > 0 && waitpid(guest, &status, WNOHANG) == guest) {
                    guest = 0;
                    throw RigError("the guest has stopped");
                }
                return condition();
            },
            what, everyFrame);
    }

    int GuestExitCode() {
        mail.Post("done");
        int status = 0;
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (waitpid(guest, &status, WNOHANG) != guest) {
            if (std::chrono::steady_clock::now() > deadline) {
                return -1;
            }
            std::this_thread::sleep_for(10ms);
        }
        guest = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    /// Forks the friend's game while this process has no other thread and has not opened the
    /// backend's file: a child forked beside a running thread may find a lock of the allocator
    /// held for ever, as it does under the sanitizers.
    pid_t StartGuest() {
        const pid_t child = fork();
        if (child == 0) {
            PlayGuest(folder.path);
        }
        return child;
    }

    TemporaryFolder folder;
    Mailbox mail{folder.path / "mail"};
    pid_t guest = StartGuest();
    LobbyPeer peer;
};

TEST_F(PartyMatchTest, FriendsFormAPartyReadyUpAndPlayTogetherToTheResultPage) {
    Await([&] { return mail.Has("guest"); }, "the guest to log in");
    const std::string guestName = mail.Read("guest");
    mail.Post("host", TumboFray::Social::Controller::FriendCode());

    // Friendship is asked by code on one side and accepted on the other. The friends screen
    // lists the requests that have arrived by the time it opens.
    const auto hasRequest = [] {
        return std::ranges::any_of(BackendSystem::GetFriendsAll(), [](const Friend& other) {
            return other.friendship == Friendship::ToRespond;
        });
    };
    Await(hasRequest, "the friend request");
    Play("scene Social\nwait 1\ntap Accept\nuntil text REMOVE\nscene Landing Page");
    Wait(*rig, 1);

    // The menus offer no way to a party, so the test does what the hidden invite button does.
    FindFirst<Landing::LandingPage>()->CreateParty();
    TakeTheNotice(*rig);
    Await([&] { return rig->Shows("INVITE FRIENDS") && rig->Shows(guestName); }, "the friends");
    Play("tap INVITE");
    Await([&] { return IsMember(guestName, false); }, "the invitation to go out");
    Play("tap Close");
    Await([&] { return rig->Shows("Waiting for " + guestName + "..."); }, "the awaited slot");

    const Slot slot;
    EXPECT_EQ(slot.Model(), "");
    Await([&] { return slot.Name() == guestName && slot.Model() == "Spider"; },
          "the guest and its hero in the party panel");
    EXPECT_FALSE(slot.HasCrown());
    EXPECT_EQ(slot.ReadyMark(), "NOT READY");
    Await([&] { return slot.ReadyMark() == "READY"; }, "the guest to be ready");
    Play("tap READY");

    Watch watch(AwaitTheMatch(*rig));
    EXPECT_GT(peer.CountOf(Request::PARTY_MATCH_REQUEST), 0);
    EXPECT_EQ(watch.local->netPlayer->TeamID, watch.other->netPlayer->TeamID);
    watch.Act(*rig);
    Await([&] { return watch.HasSeenAll() && mail.Has("seen"); },
          "the guest's walk, cast and emote", watch.Sampler());

    peer.EndMatch(kPartyTeam);
    Await([] { return Scenes::IsLoaded("Team Result Page"); }, "the result page");
    EXPECT_EQ(GameGlobals::placement, 1);
    Await([&] { return mail.Has("result"); }, "the guest's result page");
    EXPECT_EQ(mail.Read("result"), "1");

    // The party outlives its match, and comes back unready.
    BackToTheLandingPage(*rig);
    Await([&] { return slot.Name() == guestName; }, "the party after the match");
    EXPECT_EQ(slot.ReadyMark(), "NOT READY");
    EXPECT_TRUE(rig->Shows("READY"));
    EXPECT_EQ(GuestExitCode(), 0);
}

}  // namespace
