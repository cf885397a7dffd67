/*
 * Sends the client too many messages, numbers out of range and answers to requests it never made,
 * and checks that limits, state and log come through as they should. The floods and the unasked
 * answers are tables: a row supplies the messages and a shared test body sends them, syncs and
 * compares. The log is gathered by an observer that has to be in place before the messages go out.
 * Single tests cover repeated rings, extreme numbers, participants outside the room and the
 * escaping of names.
 */
#include <climits>
#include <cmath>

#include "abilities/projectiles/projectile.h"
#include "analytics/game/session_recorder.h"
#include "arena/level/spikes.h"
#include "arena/match/wire_limits.h"
#include "arena/orbs/orb_carrier.h"
#include "characters/player_handler.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/scene/scenes.h"
#include "foundation/game_globals.h"
#include "foundation/scene_names.h"
#include "realtime/gameplay/base_game_mode.h"
#include "realtime/gameplay/network_character_controller.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/net/message_helper.h"
#include "realtime/net/realtime.pb.h"
#include "support/online_test.h"

using namespace std::string_literals;

namespace {

using Response = TFYServer::ResponseType;
using Request = TFYServer::RequestType;

int UnitsStanding() {
    return static_cast<int>(std::ranges::count_if(
        FindAll<LevelObjSpikes>(), [](const auto& unit) { return unit->GetEntity()->IsActive(); }));
}

/// Every line that the game logs from now on, for as long as it lives.
struct LogLines {
    // The observer holds its own share of the list, so what it adds is seen through this struct,
    // and the list stays valid for as long as either of them has it.
    LogLines() {
        Log::Observe(
            [lines = lines](Log::Level, std::string_view line) { lines->emplace_back(line); });
    }
    // Though declared after the constructor, this is initialised before the constructor's body
    // runs, so the observer copies a pointer that is already set.
    std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

class FloodTest;

/// A flood of one kind, and what is left of it once the game has taken it all in.
struct FloodCase {
    const char* name;
    int wireMode;
    void (*flood)(FloodTest&);
    // Measures what the game still holds. A plain function pointer is enough, because the lambdas
    // in the table capture nothing.
    std::size_t (*held)(FloodTest&);
    // Compared for equality and not as an upper bound, so the flood must be larger than this. A
    // flood that falls short would fail the test even though the game held the line.
    std::size_t limit;
};

void PrintTo(const FloodCase& sample, std::ostream* out) {
    *out << sample.name;
}

/// A match in play against a server that sends far more than a match holds.
class FloodTest : public OnlineMatchTest, public testing::WithParamInterface<FloodCase> {
public:
    using OnlineMatchTest::Await;
    using OnlineMatchTest::peer;
    using OnlineMatchTest::Sync;

    void SetUp() override { mode = PlayMatch(GetParam().wireMode); }

    Ref<BaseGameMode> mode;
};

TEST_P(FloodTest, HoldsNoMoreThanAMatchCanAndSaysSoOnce) {
    // Starts to listen before the flood, as the notice may come with the very first message that
    // goes over the limit.
    const LogLines log;
    GetParam().flood(*this);
    Sync();
    EXPECT_EQ(GetParam().held(*this), GetParam().limit);
    // One line for the whole flood, however many messages or items it spans. A notice for each
    // dropped item would itself flood the log.
    EXPECT_EQ(std::ranges::count_if(*log.lines,
                                    [](const std::string& line) {
                                        return line.find("are dropped") != std::string::npos;
                                    }),
              1);
}

/// 25,000 candies in eight messages, each with an id of its own.
void Candies(FloodTest& test) {
    // The id runs on across the messages: each holds 25,000 / 8 = 3,125 candies, so the first ends
    // at 3,124 and the second begins at 3,125. Starting again from 0 would only name the same
    // candies twice.
    for (int message = 0, id = 0; message < 8; ++message) {
        Proto::OrbSpawnResponse spawn;
        for (int i = 0; i < 25'000 / 8; ++i, ++id) {
            Proto::OrbSpawnInfo& orb = *spawn.add_allorbs();
            orb.set_id(id);
            // Keeps the places within 0 to 19 by 0 to 6, so the number of candies is the one thing
            // here that is out of bounds.
            Place(*orb.mutable_topos(), static_cast<float>(id % 20), static_cast<float>(id % 7));
            orb.set_duration(1e30F);
        }
        test.peer.Send(Response::ORB_SPAWN, spawn);
    }
}

// All 1,000 packs come in a single message, so the limit has to hold while one message is being
// read and not just between messages. The types take turns through 0, 1 and 2.
void PowerPacks(FloodTest& test) {
    Proto::PowerPackSpawnResponse spawn;
    for (int id = 0; id < 1'000; ++id) {
        Proto::PowerPackSpawnInfo& pack = *spawn.add_allpowerpacks();
        pack.set_id(id);
        pack.set_type(id % 3);
        pack.set_duration(0.1F);
    }
    test.peer.Send(Response::POWERPACK_SPAWN, spawn);
}

/// Shots that would fly for ever.
void Shots(FloodTest& test) {
    for (int message = 0; message < 3; ++message) {
        Proto::ProjectileSpawnResponse shots;
        for (int i = 0; i < 200; ++i) {
            Proto::ProjectileSpawnInfo& shot = *shots.add_allprojectiles();
            shot.set_projectiletype(TFYServer::ProjectileType::ENTI_BULLET);
            Place(*shot.mutable_direction(), 1, 0);
            shot.set_speed(0.1F);
            shot.set_duration(1e9F);
        }
        test.peer.Send(Response::PROJECTILE_SPAWN, shots);
    }
}

// The limits are the game's own constants, so the tests follow a change to them as long as the
// floods of 25,000, 1,000 and 600 stay above. Raise a limit past its flood and the flood has to
// grow with it.
INSTANTIATE_TEST_SUITE_P(
    OnlineMatch, FloodTest,
    testing::Values(FloodCase{"Candies", 0, Candies,
                              [](FloodTest& test) { return test.mode->AllObrs().size(); },
                              WireLimits::CANDIES},
                    FloodCase{"PowerPacks", 2, PowerPacks,
                              [](FloodTest& test) { return test.mode->ALLPowerPacks().size(); },
                              WireLimits::POWER_PACKS},
                    FloodCase{"Shots", 0, Shots,
                              [](FloodTest&) { return FindAll<Projectile>().size(); },
                              WireLimits::PROJECTILES}),
    [](const auto& info) { return std::string(info.param.name); });

// Adds nothing to the base and has no set-up of its own, so every test decides how far to go: into
// a match, into the lobby or no further than the controller.
class HostileServerTest : public OnlineMatchTest {};

TEST_F(HostileServerTest, RingsNamedOverAndOverAreLaidOnce) {
    PlayMatch(1);
    const auto step = [&](int ring) {
        Proto::EnclosingWallResponse wall;
        wall.set_step(ring);
        peer.Send(Response::ENCLOSING_WALL_RESPONSE, wall);
    };
    // The later ring is named before the earlier one, so the count below also covers rings that
    // arrive out of order.
    step(1);
    step(0);
    Sync();
    const int twoRings = UnitsStanding();
    ASSERT_GT(twoRings, 0);
    // 200 more messages for each of the two rings. If a repeat laid its ring again, the count
    // would grow past the one taken above.
    for (int i = 0; i < 400; ++i) {
        step(i % 2);
    }
    Sync();
    EXPECT_EQ(UnitsStanding(), twoRings);
    // A ring not named before must still be laid, which shows that repeats are ignored and not
    // rings altogether.
    step(2);
    Sync();
    EXPECT_GT(UnitsStanding(), twoRings);
}

TEST_F(HostileServerTest, NumbersOutOfRangeAreClampedToWhatTheGameHolds) {
    // Three are needed so that one side has two carriers, whose loads get added up.
    peer.SetRoomSize(3);
    const Ref<BaseGameMode> mode = PlayMatch(0);
    Proto::RealtimePlayerSync sync;
    for (const auto& avatar : mode->playerList) {
        // The server's own states say so too, so that none that falls due says otherwise.
        peer.SetCandies(avatar->netPlayer->NetID, INT_MAX);
        Proto::PlayerState& state = *sync.add_nearestplayer();
        state.set_playerid(avatar->netPlayer->NetID);
        state.set_orbcount(INT_MAX);
        state.set_healthpoint(1e30F);
        // The same event 10,000 times in one state, for each character, has to be worked through
        // without harm to the values checked below.
        for (int i = 0; i < 10'000; ++i) {
            state.add_playereventcode(TFYServer::PlayerOneTimeEventType::FEAR_START);
        }
    }
    peer.Send(Response::REALTIME_PLAYER_SYNC, sync);
    Proto::HitResponse hit;
    hit.set_attackerplayerid(Local(mode)->netPlayer->NetID);
    hit.set_targetplayerid(mode->playerList.back()->netPlayer->NetID);
    // 3e9 is more than an int can hold (2,147,483,647), so it must be clamped before it is
    // converted. The hit then counts as AMOUNT, and its negative twin must change nothing, as the
    // total below is still exactly AMOUNT.
    hit.set_damage(3e9F);
    peer.Send(Response::HIT_RESPONSE, hit);
    hit.set_damage(-3e9F);
    peer.Send(Response::HIT_RESPONSE, hit);
    // Two of a team carry all that they can, and the count of their side must not overflow.
    Sync();
    Run(0.1);
    for (const auto& avatar : mode->playerList) {
        const Ref<PlayerHandler> handler = avatar->Get<PlayerHandler>();
        EXPECT_EQ(handler->OrbCarrier()->OrbCount(), WireLimits::CARRIED_CANDIES);
    }
    EXPECT_EQ(SessionRecorder::GetSessionRecord().damagedDealt,
              static_cast<int>(WireLimits::AMOUNT));

    const Ref<MultiplayerController> match = MultiplayerController::Instance();
    // The match was started in another mode. This is switched by hand so that the end message is
    // read the way this mode reads it, with the winner's number becoming a placement.
    match->CurrentGameMode = TFYServer::WireMode::BATTLE_ROYALE;
    Proto::EndMatchResponse end;
    end.set_winnerteam(INT_MIN);
    TFYServer::WrapMessage envelope;
    envelope.set_type(Response::ENDMATCH_RESPONSE);
    envelope.set_data(end.SerializeAsString());
    // Handed straight to the mode and not sent by the peer, so the result can be read on the next
    // line without running frames.
    mode->OnMsgReceived(envelope);
    // The lowest int ends up as first place. It has no positive counterpart, so negating it or
    // taking 1 from it would overflow.
    EXPECT_EQ(GameGlobals::placement, 1);
}

TEST_F(HostileServerTest, AParticipantOutsideTheRoomIsLeftOut) {
    const Ref<MultiplayerController> match = MultiplayerController::Instance();
    Proto::MatchResponse answer;
    answer.set_playeridingame(0);
    // Of the three teams only 0 is in range, so one participant is kept. The other two lie beyond
    // either end.
    for (const int team : {0, INT_MAX, -1}) {
        Proto::PlayerInfo& player = *answer.add_playerlist();
        // The entry has just been added, so the size less one is its own index: 0, 1 and 2.
        player.set_playeridingame(answer.playerlist_size() - 1);
        player.set_team(team);
    }
    match->UpdateMatchInfo(answer);
    EXPECT_EQ(match->NetPlayers.size(), 1U);
    Proto::PlayerInfo joining;
    joining.set_playeridingame(4);
    // Teams count from 0, which makes TEAMS itself the first number out of range. This checks the
    // edge, and on the path of a late joiner instead of the full list.
    joining.set_team(WireLimits::TEAMS);
    match->AddNewPlayer(joining);
    EXPECT_EQ(match->NetPlayers.size(), 1U);
}

/// An answer that the server sends to a player on the landing page, who asked for nothing.
struct UnaskedCase {
    const char* name;
    int type;
    // Builds the serialised message when the test asks for it, so the table needs to hold no
    // message.
    std::string (*payload)();
};

void PrintTo(const UnaskedCase& sample, std::ostream* out) {
    *out << sample.name;
}

class UnaskedAnswerTest : public OnlineMatchTest, public testing::WithParamInterface<UnaskedCase> {
protected:
    /// Once the version check has had its own answer.
    void SetUp() override {
        // The version row depends on this wait. While the game's own version check is still open,
        // such an answer would have a request waiting for it and would rightly be taken.
        Await([&] { return peer.CountOf(Request::GUEST_REGISTER_REQUEST) > 0; });
    }
};

TEST_P(UnaskedAnswerTest, LeavesThePlayerWhereTheyAre) {
    const LogLines log;
    peer.SendToEveryone(GetParam().type, GetParam().payload());
    Sync();
    // Loading a scene or showing a notice could take some frames, so the checks for what must not
    // happen come a little later.
    Run(0.3);
    EXPECT_TRUE(Scenes::IsLoaded(SceneNames::LANDING_PAGE));
    EXPECT_FALSE(Scenes::IsLoaded("MultiplayerMatchmaking"));
    EXPECT_EQ(MultiplayerController::Instance()->gameStatus, MultiGameStatus::NOT_AVAILABLE);
    EXPECT_EQ(peer.CountOf(Request::MATCH_REQUEST), 0);
    EXPECT_FALSE(rig->Shows("Your game is out of date. Please update your game"));
    // The answer is refused with exactly one line. This also proves that it arrived, which the
    // checks above could not tell from a message that got lost.
    EXPECT_EQ(std::ranges::count_if(*log.lines,
                                    [](const std::string& line) {
                                        return line.find("No request waits for it") !=
                                               std::string::npos;
                                    }),
              1);
}

// Complete enough to start a match from, with a mode and a participant who has a name and a
// character, so it is not turned away for being empty.
std::string AMatch() {
    Proto::MatchResponse answer;
    answer.set_gamemode(1);
    Proto::PlayerInfo& self = *answer.add_playerlist();
    self.set_playername("Me");
    self.set_characterid("Tumbo");
    return answer.SerializeAsString();
}

std::string ACancelIntoALocalMatch() {
    Proto::CancelMatchResponse cancel;
    cancel.set_reason(4);
    return cancel.SerializeAsString();
}

std::string APartysMatch() {
    Proto::PartyMatchResponse party;
    party.set_matchid("somewhere");
    return party.SerializeAsString();
}

std::string AnOutdatedVersion() {
    Proto::MasterDataResponse refused;
    refused.set_code(3);
    return refused.SerializeAsString();
}

INSTANTIATE_TEST_SUITE_P(
    OnlineMatch, UnaskedAnswerTest,
    testing::Values(UnaskedCase{"Match", Response::MATCH_RESPONSE, AMatch},
                    UnaskedCase{"Cancel", Response::CANCELMATCH_RESPONSE, ACancelIntoALocalMatch},
                    UnaskedCase{"PartyMatch", Response::PARTY_MATCH_RESPONSE, APartysMatch},
                    UnaskedCase{"Version", Response::MASTER_DATA_RESPONSE, AnOutdatedVersion}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

TEST(PrintableTest, EscapesEveryControlAndKeepsTheRest) {
    // Controls become a backslash, x and two digits; newline, carriage return and tab get their
    // short forms, and the two-byte control becomes u009b. Other text stays, even a lone lead
    // byte. The view with a length of 3 is needed because a plain literal would end at its zero
    // byte. One literal is split after its hex escape because such an escape swallows every hex
    // digit that follows, here the 31.
    const struct {
        std::string_view text;
        std::string_view printable;
    } cases[] = {
        {"Tumbo", "Tumbo"},
        {"Pip \xc3\xa9\xe2\x80\xae", "Pip \xc3\xa9\xe2\x80\xae"},
        {std::string_view("a\0b", 3), "a\\x00b"},
        {"\x1b[2J\x07\x7f", "\\x1b[2J\\x07\\x7f"},
        {"one\nERROR two\r\t", "one\\nERROR two\\r\\t"},
        {"\xc2\x9b"
         "31m \xc2\xa0",
         "\\u009b31m \xc2\xa0"},
        {"\xc2", "\xc2"},
    };
    for (const auto& [text, printable] : cases) {
        EXPECT_EQ(Strings::Printable(text), printable);
    }
}

TEST_F(HostileServerTest, AServersNamesReachTheLogOnOneLineAndWithoutControls) {
    const LogLines log;
    // Keeps the peer in the lobby, so that the matchmaking scene is still up when the update
    // arrives.
    peer.HoldAt(LobbyPeer::Hold::LOBBY);
    MessageHelper::SendMatchRequest("", "Tumbo", 0, -1, false);
    Await([] { return Scenes::IsLoaded("MultiplayerMatchmaking"); });
    Proto::MatchUpdateResponse update;
    update.mutable_player()->set_playeridingame(7);
    // The s suffix makes a string from the literal's full length. Without it the name would end at
    // the zero byte, after four letters, and the controls would never be sent.
    update.mutable_player()->set_playername("Evil\0\x1b[2J\nERROR forged\x07"s);
    update.set_state(1);
    peer.Send(Response::MATCHUPDATE_RESPONSE, update);
    Sync();
    // Finds the line by the participant's id, which comes from this test alone, and then checks
    // that the whole name stands escaped within that same line.
    const auto named = std::ranges::find_if(*log.lines, [](const std::string& line) {
        return line.find("RemovePlayer 7") != std::string::npos;
    });
    ASSERT_NE(named, log.lines->end());
    EXPECT_THAT(*named, testing::HasSubstr("Evil\\x00\\x1b[2J\\nERROR forged\\x07"));
}

}  // namespace
