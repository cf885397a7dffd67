/*
 * Runs a client in an online match against a peer that plays the server, and checks that the
 * client follows what the server sends. Tests build a message, send it through the peer and wait
 * on the peer's tick or on the state they expect before they look at the mode, the character or
 * the scene. The messages range from single, exact ones to a seeded stream of random ones that
 * must not bring the match down. A last suite casts both abilities of a row of characters, from
 * the request to the end of the cast.
 */
#include "realtime/gameplay/base_game_mode.h"

#include <cmath>
#include <random>

#include "abilities/ability_handler.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/stats/ability_types.h"
#include "engine/scene/scenes.h"
#include "foundation/game_globals.h"
#include "meta/emotes/emote_display.h"
#include "realtime/gameplay/network_character_controller.h"
#include "realtime/gameplay/network_map_objects.h"
#include "realtime/match/multiplayer_controller.h"
#include "realtime/net/realtime.pb.h"
#include "support/online_test.h"

namespace {

using Response = TFYServer::ResponseType;
using Request = TFYServer::RequestType;

/// An Orb Rush in play, with this client as its only human.
class GameModeTest : public OnlineMatchTest {
protected:
    void SetUp() override {
        mode = PlayMatch(0);
        local = Local(mode);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // local character without checking it again.
        ASSERT_TRUE(local);
        // Messages name players by this id, so tests put it in wherever the client's own character
        // is meant.
        id = local->netPlayer->NetID;
    }

    /// Sends the message and waits until the client has handled it and the next state.
    void Deliver(int type, const google::protobuf::MessageLite& message) {
        peer.Send(type, message);
        // The tick is read after the send, and the wait ends two ticks later: sent at tick 10, it
        // ends at 12. A single tick would not do, as that state could already have been on its way
        // before the message.
        const int tick = peer.Tick();
        Await([&] { return peer.Tick() > tick + 1; });
    }

    Ref<BaseGameMode> mode;
    Ref<NetworkCharacterController> local;
    int id = 0;
};

// A candy that is announced twice is one candy, found by its id. The server's second axis is
// depth, so the target (4, 2) gives x = 4 while the height y ends at 0.
TEST_F(GameModeTest, ShowsTheServersCandiesArrivingAndTakenOnce) {
    Proto::OrbSpawnResponse spawn;
    Proto::OrbSpawnInfo& orb = *spawn.add_allorbs();
    orb.set_id(7);
    Place(*orb.mutable_frompos(), 0, 0);
    Place(*orb.mutable_topos(), 4, 2);
    // The flight lasts 0.2 seconds, and the 0.3 seconds run below let it finish before the
    // position is read.
    orb.set_duration(0.2F);
    Deliver(Response::ORB_SPAWN, spawn);
    Deliver(Response::ORB_SPAWN, spawn);
    ASSERT_EQ(mode->AllObrs().size(), 1U);
    const Ref<NetworkOrb> view = mode->AllObrs().at(7);
    Run(0.3);
    EXPECT_NEAR(view->GetEntity()->Position().x, 4, 1e-3);
    EXPECT_NEAR(view->GetEntity()->Position().y, 0, 1e-3);

    Proto::OrbPickUpResponse pickup;
    pickup.set_playerid(id);
    pickup.set_orbid(7);
    Deliver(Response::ORB_PICKUP, pickup);
    // The candy does not vanish with the message, so its way to the player gets time to play out.
    Run(1.5);
    EXPECT_TRUE(mode->AllObrs().empty());
    // The reference is still held here but turns false when the candy is destroyed; holding it
    // does not keep the candy alive.
    EXPECT_FALSE(view);
    // A second pickup names an id that is no longer in the map, which the client has to pass over.
    Deliver(Response::ORB_PICKUP, pickup);
}

TEST_F(GameModeTest, KnocksOutHitsAndShowsEmotesAsTheServerSays) {
    // A respawn for a player who is already in the match must reuse that player. If it created
    // another, the list would grow to 2.
    Proto::RespawnResponse again;
    again.set_playerid(id);
    again.set_characterid("Tumbo");
    Place(*again.mutable_position(), 3, 4);
    Deliver(Response::RESPAWN_RESPONSE, again);
    EXPECT_EQ(mode->playerList.size(), 1U);

    Proto::RespawningResponse knockedOut;
    knockedOut.set_playerid(id);
    Place(*knockedOut.mutable_position(), 2, 2);
    peer.Send(Response::RESPAWNING_RESPONSE, knockedOut);
    const Ref<BasicMovement> movement = local->Get<PlayerHandler>()->BasicMovement();
    // Waits for the flag itself and not for a number of ticks, so the knock-out is noticed as soon
    // as it begins.
    Await([&] { return movement->IsRespawning; });

    Proto::HitResponse hit;
    hit.set_attackerplayerid(9);
    hit.set_targetplayerid(id);
    hit.set_damage(12);
    Deliver(Response::HIT_RESPONSE, hit);
    // The attacker's id is kept just as it was sent, although the list holds a single player.
    EXPECT_EQ(local->PusherID, 9);

    Proto::EmoteRequest emote;
    emote.set_id(id);
    emote.set_emote("Happy");
    Deliver(Response::EMOTE_RESPONSE, emote);
    // Any of the display's bubbles may have been used for the emote, so one that is alive is
    // enough.
    const auto bubbles = EmoteDisplay::Instance()->elements;
    EXPECT_TRUE(std::ranges::any_of(bubbles, [](const auto& bubble) { return bubble->IsAlive(); }));
}

TEST_F(GameModeTest, ACastEndsOnlyByItsEndCode) {
    // With 0 the peer sends no end code of its own accord, which leaves the cast open until the
    // test sends one.
    peer.SetCastTicks(0);
    const Ref<AbilityHandler> abilities = local->Get<PlayerHandler>()->AbilityHandler();
    ASSERT_TRUE(abilities->ActivateAbility(ATKType::NORMAL));
    Await([&] { return abilities->IsCasting; });
    // Two seconds pass without an end code; a client that timed its casts itself could have
    // stopped by now.
    Run(2);
    EXPECT_TRUE(abilities->IsCasting);

    Proto::RealtimePlayerSync end;
    Proto::PlayerState& state = *end.add_nearestplayer();
    state.set_playerid(id);
    // The sync carries a position too, so it repeats the one that the peer already has for the
    // player. That way the end code is the one thing that changes.
    const auto found = peer.Find(id);
    Place(*state.mutable_transform()->mutable_position(), found->x, found->z);
    state.add_playereventcode(TFYServer::PlayerOneTimeEventType::END_DASH);
    peer.Send(Response::REALTIME_PLAYER_SYNC, end);
    Await([&] { return !abilities->IsCasting; });
}

/// Well-formed nonsense: every in-match and lobby type with random ids, teams, numbers and texts,
/// in any order.
std::string RandomMessage(std::mt19937& dice, int& type) {
    // Types without a case of their own below, such as 1003 or 1102, are served by the default
    // branch. Adding or removing a type here shifts every later pick for the same seed.
    const int types[] = {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1100,
                         1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109,
                         1110, 1111, 1112, 1113, 1114, 1115, 1116, 1117, 1118};
    type = types[dice() % std::size(types)];
    // Gives -3 to 12, which covers negative values, the few that are really in use and some beyond
    // them. It also fills teams, modes, types and counts.
    const auto id = [&] { return static_cast<int>(dice() % 16) - 3; };
    // One draw in four takes a value from the odd list, such as NaN or infinity; the others lie
    // between -30 and 30. The standard fixes the engine's sequence but not that of the
    // distribution, so one seed can give different numbers with another standard library.
    const auto number = [&] {
        const float odd[] = {NAN, INFINITY, -INFINITY, 1e30F, -1e30F, 0};
        return dice() % 4 == 0 ? odd[dice() % std::size(odd)]
                               : std::uniform_real_distribution<float>(-30, 30)(dice);
    };
    const auto place = [&](Proto::NVector2* vector) { Place(*vector, number(), number()); };
    // Mixes real characters, an emote, an empty text and an unknown name, because the same texts
    // serve as character, skin, emote, map and match id.
    const char* names[] = {"Tumbo", "Spider", "", "Nobody", "Happy", "Boo"};
    const auto name = [&] { return std::string(names[dice() % std::size(names)]); };
    const auto player = [&](Proto::PlayerInfo* info) {
        info->set_playeridingame(id());
        info->set_playername(name());
        info->set_characterid(name());
        info->set_team(id());
        info->set_isbot(dice() % 2);
        info->set_isready(dice() % 2);
    };
    switch (type) {
        case 1000: {
            Proto::MatchResponse m;
            m.set_code(static_cast<int>(dice() % 2));
            m.set_playeridingame(id());
            m.set_gamemode(id());
            m.set_hostid(id());
            m.set_matchid(name());
            // Up to 11 players with ids from a range of 16, so a list can be empty or name the
            // same id twice.
            for (int i = dice() % 12; i > 0; --i) {
                player(m.add_playerlist());
            }
            return m.SerializeAsString();
        }
        case 1001: {
            Proto::MatchUpdateResponse m;
            m.set_state(static_cast<int>(dice() % 3));
            m.set_hostid(id());
            // In one message out of four the player is left out, so the client also meets an
            // update without its inner message.
            if (dice() % 4 != 0) {
                player(m.mutable_player());
            }
            return m.SerializeAsString();
        }
        case 1002: {
            Proto::CancelMatchResponse m;
            m.set_reason(static_cast<int>(dice() % 3));
            return m.SerializeAsString();
        }
        case 1004: {
            Proto::PlayerReadyStatusResponse m;
            if (dice() % 4 != 0) {
                player(m.mutable_player());
            }
            return m.SerializeAsString();
        }
        case 1005: {
            Proto::StartLoadingResponse m;
            m.set_code(static_cast<int>(dice() % 3));
            m.set_mapname(name());
            return m.SerializeAsString();
        }
        case 1007: {
            Proto::PartyMatchResponse m;
            m.set_matchid(name());
            m.set_teamid(id());
            return m.SerializeAsString();
        }
        case 1006: {
            Proto::StartGameResponse m;
            // The cast comes before the multiplication, as a 32-bit draw times 1000 needs 64 bits.
            m.set_starttime(static_cast<std::int64_t>(dice()) * 1000);
            return m.SerializeAsString();
        }
        case 1100: {
            Proto::RespawnResponse m;
            m.set_playerid(id());
            m.set_characterid(name());
            m.set_skinid(name());
            place(m.mutable_position());
            return m.SerializeAsString();
        }
        case 1101: {
            Proto::RealtimePlayerSync m;
            // Between 0 and 3 states, each with its own draws, so one sync can hold the same
            // player twice with values that disagree.
            for (int i = dice() % 4; i > 0; --i) {
                Proto::PlayerState& state = *m.add_nearestplayer();
                state.set_playerid(id());
                place(state.mutable_transform()->mutable_position());
                place(state.mutable_transform()->mutable_veloc());
                state.set_healthpoint(number());
                state.set_maxhealthpoint(number());
                state.set_orbcount(id());
                // Codes run from -2 to 57, so values that stand for no event can come up as well.
                state.add_playereventcode(static_cast<int>(dice() % 60) - 2);
            }
            return m.SerializeAsString();
        }
        // The candy is built for both types, and for 1110 its bytes are then replaced by those of
        // a pack. Its draws are used up either way, so skipping it for 1110 would change all
        // messages that follow.
        case 1103:
        case 1110: {
            Proto::OrbSpawnResponse m;
            Proto::OrbSpawnInfo& info = *m.add_allorbs();
            info.set_id(id());
            place(info.mutable_frompos());
            place(info.mutable_topos());
            info.set_duration(number());
            std::string data = m.SerializeAsString();
            if (type == 1110) {
                Proto::PowerPackSpawnResponse packs;
                Proto::PowerPackSpawnInfo& pack = *packs.add_allpowerpacks();
                pack.set_id(id());
                pack.set_type(id());
                place(pack.mutable_frompos());
                place(pack.mutable_topos());
                pack.set_duration(number());
                data = packs.SerializeAsString();
            }
            return data;
        }
        case 1105: {
            Proto::ActionResponse m;
            m.set_playerid(id());
            // Ability types run from -2 to 23, here as in the hit and heal messages.
            m.set_abilitytype(static_cast<int>(dice() % 26) - 2);
            place(m.mutable_direction());
            place(m.mutable_endpos());
            m.set_remainingdistance(number());
            return m.SerializeAsString();
        }
        case 1106: {
            Proto::ProjectileSpawnResponse m;
            Proto::ProjectileSpawnInfo& info = *m.add_allprojectiles();
            info.set_projectiletype(id());
            info.set_ownerid(id());
            place(info.mutable_frompos());
            place(info.mutable_endpos());
            place(info.mutable_direction());
            info.set_speed(number());
            // The sign is taken off, so no negative duration is sent, but NaN and infinity still
            // get through.
            info.set_duration(std::abs(number()));
            return m.SerializeAsString();
        }
        case 1108: {
            Proto::HitResponse m;
            m.set_attackerplayerid(id());
            m.set_targetplayerid(id());
            m.set_abilitytype(static_cast<int>(dice() % 26) - 2);
            m.set_isdead(dice() % 2);
            m.set_damage(number());
            return m.SerializeAsString();
        }
        case 1109: {
            Proto::KnockbackResponse m;
            m.set_playerid(id());
            place(m.mutable_direction());
            m.set_duration(number());
            m.set_iswallknockback(dice() % 2);
            return m.SerializeAsString();
        }
        case 1113: {
            Proto::GameValueSync m;
            m.set_accumulatedtime(number());
            m.set_countdowntime(number());
            return m.SerializeAsString();
        }
        case 1114: {
            Proto::HealResponse m;
            m.set_targetplayerid(id());
            m.set_abilitytype(static_cast<int>(dice() % 26) - 2);
            m.set_healamount(number());
            return m.SerializeAsString();
        }
        // Both types carry the same team values: 1117 sends them bare, 1116 wraps them in a sync
        // message. Types and scores are added in pairs, so the two lists have equal length, from 0
        // to 4.
        case 1116:
        case 1117: {
            Proto::RPSGameValue value;
            for (int i = dice() % 5; i > 0; --i) {
                value.add_teamtypes(id());
                value.add_teamscores(id());
            }
            if (type == 1117) {
                return value.SerializeAsString();
            }
            Proto::RealtimeRPSSync m;
            *m.mutable_value() = value;
            return m.SerializeAsString();
        }
        case 1118: {
            Proto::EmoteRequest m;
            m.set_id(id());
            m.set_emote(name());
            return m.SerializeAsString();
        }
        default: {
            // The rest carry an id or two and a number; random bytes of the right shape will do.
            Proto::OrbPickUpResponse m;
            m.set_playerid(id());
            m.set_orbid(id());
            // One message in eight has no bytes at all, which protobuf reads as a message with its
            // fields at their defaults.
            return dice() % 8 == 0 ? std::string() : m.SerializeAsString();
        }
    }
}

TEST_F(GameModeTest, SeededNonsenseNeitherBreaksNorStopsTheMatch) {
    // The fixed seed makes a failure repeatable, as the whole stream comes from this one engine,
    // draw by draw.
    std::mt19937 dice(20261228);
    // Forty rounds of up to 25 messages, at 0.05 seconds each, put as many as 1000 messages into
    // two seconds of play.
    for (int round = 0; round < 40; ++round) {
        // The frames of a round are joined and sent as one block, so the client has to split them
        // itself and handle many at once.
        std::string bytes;
        for (int i = 0; i < 25; ++i) {
            int type = 0;
            // The message is built before its type is looked at, since the type is drawn inside. A
            // dropped end message has therefore used its draws like any other.
            const std::string data = RandomMessage(dice, type);
            // An end message is the one that the server may send at any time.
            if (type != Response::ENDMATCH_RESPONSE) {
                bytes += RealtimePeer::FrameOf(type, data);
            }
        }
        peer.SendBytesTo(id, bytes);
        Run(0.05);
    }
    // The checks below need the running match, so the test stops here if the nonsense has already
    // led to another scene.
    ASSERT_TRUE(Scenes::IsLoaded("CustomMultiGameScene"));
    // The random ids can name up to 16 different players, so the client has to limit the list and
    // not add everyone it hears of.
    EXPECT_LE(mode->playerList.size(), 10U);

    // The match still ends as it should, and what follows its scene is dropped.
    peer.EndMatch(local->netPlayer->TeamID);
    Await([&] { return Scenes::IsLoaded("Team Result Page"); });
    EXPECT_EQ(GameGlobals::placement, 1);
    // End messages are let through this time, and every frame is sent on its own. None of them may
    // move the client off the result page.
    for (int i = 0; i < 200; ++i) {
        int type = 0;
        const std::string data = RandomMessage(dice, type);
        peer.SendBytesTo(id, RealtimePeer::FrameOf(type, data));
    }
    Run(0.5);
    EXPECT_TRUE(Scenes::IsLoaded("Team Result Page"));
}

}  // namespace

namespace {

/// The characters whose abilities all have a kind on the wire.
class EveryCastTest : public OnlineMatchTest, public testing::WithParamInterface<const char*> {};

// The cast does not begin with the press: a request goes out, the server's echo starts the cast
// and its end code finishes it. The peer keeps its normal cast length here, so it sends that code
// itself.
TEST_P(EveryCastTest, BothAbilitiesStartByTheirEchoAndEndByTheirEndCode) {
    const Ref<BaseGameMode> game = PlayMatch(0, GetParam());
    const Ref<NetworkCharacterController> local = Local(game);
    ASSERT_TRUE(local);
    const Ref<AbilityHandler> abilities = local->Get<PlayerHandler>()->AbilityHandler();
    // Counts the requests that are already accounted for, so that the wait for the second slot is
    // not met by the request of the first.
    int sent = 0;
    for (const ATKType slot : {ATKType::NORMAL, ATKType::SUPER}) {
        SCOPED_TRACE(slot == ATKType::NORMAL ? "normal" : "super");
        // Makes the slot ready at once, whatever its cooldown or charge, as the activation below
        // has to succeed.
        abilities->ResetAbility(slot);
        Run(0.2);
        // Has to be read before the activation; read later, it could already hold the new start,
        // and the wait for a change might never end.
        const float lastStart = abilities->AbilityExecuteTime;
        ASSERT_TRUE(abilities->ActivateAbility(slot));
        Await([&] { return peer.CountOf(Request::ACTION_REQUEST) > sent; });
        ++sent;
        // A short cast can begin and end within one slow frame, so its start is known by its time.
        Await([&] { return abilities->IsCasting || abilities->AbilityExecuteTime != lastStart; });
        Await([&] { return !abilities->IsCasting; });
        // Leaves a pause between the two casts, so the second slot does not start right on the end
        // of the first.
        Run(0.5);
    }
}

// No name function is given, so each test is named by its position in the list. A new character is
// best added at the end, where it leaves the names of the others as they are.
INSTANTIATE_TEST_SUITE_P(OnlineMatch, EveryCastTest,
                         testing::Values("Tumbo", "Spider", "Boo", "Velka", "Hedgeward", "Kamo",
                                         "Blue", "Enti", "Belobob", "Lick"));

}  // namespace
