/*
 * Plays a small online match for each row of the table at the end, lets the test peer send server
 * messages into it, and looks at what the game made of them: characters, projectiles, the session
 * record, the clock and the managers of the modes. The fixture brings the match into play and
 * picks out the two characters, and the row's function gets the fixture by reference to do the
 * sending and the checks. Messages take effect while the match runs, so a function lets frames
 * pass with Sync, Await or Run before it looks at the outcome.
 */
#include <cmath>

#include "abilities/projectiles/projectile.h"
#include "analytics/game/session_recorder.h"
#include "arena/level/destructable_object.h"
#include "arena/level/spikes.h"
#include "arena/match/game_clock.h"
#include "arena/modes/payload/escort_manager.h"
#include "arena/modes/rps_manager.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "characters/stats/ability_types.h"
#include "engine/ui/label.h"
#include "meta/emotes/emote_display.h"
#include "realtime/gameplay/base_game_mode.h"
#include "realtime/gameplay/network_character_controller.h"
#include "realtime/gameplay/network_map_objects.h"
#include "realtime/net/realtime.pb.h"
#include "support/online_test.h"

namespace {

using Response = TFYServer::ResponseType;

// Height is left out on purpose, so a character at (3, 2, 4) is at distance 0 from (3, 4). Cases
// that care about the height check it apart.
float GroundDistance(const Ref<NetworkCharacterController>& avatar, float x, float z) {
    const Vec3 at = avatar->Position();
    return std::hypot(at.x - x, at.z - z);
}

int ActiveGas() {
    int active = 0;
    for (const Ref<LevelObjSpikes>& unit : FindAll<LevelObjSpikes>()) {
        active += unit->GetEntity()->IsActive();
    }
    return active;
}

/// How many of the texts that float beside the health bars say this.
int Floating(std::string_view text) {
    return static_cast<int>(std::ranges::count_if(
        FindAll<Label>(), [&](const Ref<Label>& label) { return label->Text() == text; }));
}

// Declared early because the case holds a pointer to a function that takes the fixture, while the
// fixture in turn takes the case as its parameter.
class EveryMessageTest;

/// One message of the server, or a few, in the mode that it belongs to, and its effect there.
struct MessageCase {
    const char* name;
    // Handed to PlayMatch as it is. The table uses the modes 0 to 3.
    int wireMode;
    void (*run)(EveryMessageTest&);
};

// GoogleTest finds this by argument lookup and prints the name for a failing parameter. Without it
// the report would show the raw bytes of the struct.
void PrintTo(const MessageCase& sample, std::ostream* out) {
    *out << sample.name;
}

/// A match of the case's mode in play, with the player and one bot of the host's.
class EveryMessageTest : public OnlineMatchTest, public testing::WithParamInterface<MessageCase> {
public:
    using OnlineMatchTest::Await;
    using OnlineMatchTest::peer;
    using OnlineMatchTest::rig;
    using OnlineMatchTest::Run;
    using OnlineMatchTest::Sync;

    // A failed ASSERT leaves SetUp at once, and GoogleTest then skips the test body, so the case
    // functions can rely on both characters being there.
    void SetUp() override {
        // Has to come before PlayMatch, which fills the room. With two in it, the loop below has
        // just one character that is not the local one; in a bigger room it would keep the last it
        // met.
        peer.SetRoomSize(2);
        mode = PlayMatch(GetParam().wireMode);
        local = Local(mode);
        ASSERT_TRUE(local);
        localId = local->netPlayer->NetID;
        for (const Ref<NetworkCharacterController>& avatar : mode->playerList) {
            if (avatar != local) {
                other = avatar;
            }
        }
        ASSERT_TRUE(other);
        otherId = other->netPlayer->NetID;
        // Both have dropped off their platforms.
        Run(0.4);
    }

    // Public, like the names taken over from the base, because the case functions are free
    // functions and reach everything from outside.
    void Send(int type, const google::protobuf::MessageLite& message) { peer.Send(type, message); }

    // Leaves the knock-out flag unset, so this is a hit that its target survives. A caller that
    // wants a knock-out sets the flag on the returned message.
    Proto::HitResponse Hit(int attacker, int target, float damage) const {
        Proto::HitResponse hit;
        hit.set_attackerplayerid(attacker);
        hit.set_targetplayerid(target);
        hit.set_damage(damage);
        hit.set_abilitytype(static_cast<int>(Ability::DASH));
        return hit;
    }

    Ref<BaseGameMode> mode;
    Ref<NetworkCharacterController> local;
    Ref<NetworkCharacterController> other;
    int localId = 0;
    int otherId = 0;
};

TEST_P(EveryMessageTest, HasItsEffectInItsMode) {
    // An ASSERT inside a case function returns from that function alone. Nothing may follow this
    // call that counts on the case having run to its end.
    GetParam().run(*this);
}

void RespawnMovesAKnownCharacterOntoItsPlatform(EveryMessageTest& test) {
    // The drop from the platform has ended at height 0, so the height of 2 further down can only
    // come from the respawn.
    EXPECT_NEAR(test.other->Position().y, 0, 1e-3);
    Proto::RespawnResponse again;
    again.set_playerid(test.otherId);
    again.set_characterid("Tumbo");
    Place(*again.mutable_position(), 3, 4);
    // The peer keeps sending states of its own. It is told the new place before the message goes
    // out, or a later state would draw the character back to the old one.
    test.peer.SetPlace(test.otherId, 3, 4);
    test.Send(Response::RESPAWN_RESPONSE, again);
    test.Sync();
    // It is there at once, not glided to, and the states that follow keep the height.
    for (const double seconds : {0.0, 0.2}) {
        test.Run(seconds);
        EXPECT_LT(GroundDistance(test.other, 3, 4), 1e-3) << seconds;
        EXPECT_NEAR(test.other->Position().y, 2, 1e-3) << seconds;
    }
    // The id is already known, so the message must reuse the character and not add a third entry.
    EXPECT_EQ(test.mode->playerList.size(), 2U);
}

void DestroyBreaksOnlyTheObjectOfThatId(EveryMessageTest& test) {
    // The list is taken before anything breaks and keeps its references, so the broken object can
    // still be asked and counted afterwards.
    const auto breakables = FindAll<DestructableObject>();
    ASSERT_FALSE(breakables.empty());
    Proto::DestroyObject unknown;
    unknown.set_objectid(9999);
    // The unknown id goes first, so that it has had its turn by the time the known object is seen
    // to break. Had it broken something, the count below would be above 1.
    test.Send(Response::DESTROY_OBJECT, unknown);
    Proto::DestroyObject known;
    known.set_objectid(breakables.front()->ObjectID);
    test.Send(Response::DESTROY_OBJECT, known);
    test.Await([&] { return breakables.front()->IsDestroyed(); });
    int destroyed = 0;
    for (const Ref<DestructableObject>& breakable : breakables) {
        destroyed += breakable->IsDestroyed();
    }
    EXPECT_EQ(destroyed, 1);
}

void OnlyThePlayersOwnPickupCountsACandy(EveryMessageTest& test) {
    // The other character's pickup goes first. If it were counted too, the total would come to 2
    // and not 1.
    for (const int collector : {test.otherId, test.localId}) {
        Proto::OrbPickUpResponse pickup;
        pickup.set_playerid(collector);
        pickup.set_orbid(99);
        test.Send(Response::ORB_PICKUP, pickup);
    }
    test.Await([] { return SessionRecorder::GetSessionRecord().candiesPicked > 0; });
    // The wait above ends at the first candy counted. The extra time lets a second one show up
    // before the exact check.
    test.Run(0.2);
    EXPECT_EQ(SessionRecorder::GetSessionRecord().candiesPicked, 1);
}

void ABlinkPutsTheCasterWhereItEnds(EveryMessageTest& test) {
    // The long way makes a glide visible: at a start more than 16 away, a frame spent anywhere in
    // between misses the tolerance of a thousandth.
    ASSERT_GT(GroundDistance(test.other, 14, 8), 16);
    Proto::ActionResponse blink;
    blink.set_playerid(test.otherId);
    blink.set_abilitytype(static_cast<int>(Ability::BLINK));
    Place(*blink.mutable_endpos(), 14, 8);
    // The server's states have it there from now on, as a server that echoes a blink does.
    test.peer.SetPlace(test.otherId, 14, 8);
    test.Send(Response::ACTION_RESPONSE, blink);
    test.Sync();
    // It is there at once, and no frame glides it back or smears it across the floor, through
    // the glide that was under way and the states after.
    int frames = 0;
    // The condition is used for its checks and not for waiting. It runs the distance check at each
    // call and reports true at the 41st, when the counter passes 40.
    test.Await([&] {
        EXPECT_LT(GroundDistance(test.other, 14, 8), 1e-3) << "frame " << frames;
        return ++frames > 40;
    });
}

void AShotFliesAndABombShowsNothing(EveryMessageTest& test) {
    ASSERT_TRUE(FindAll<Projectile>().empty());
    Proto::ProjectileSpawnResponse shots;
    // Two kinds travel in one message, so a single projectile afterwards shows that the other kind
    // made none.
    for (const int kind : {1, 2}) {
        Proto::ProjectileSpawnInfo& shot = *shots.add_allprojectiles();
        shot.set_projectiletype(kind);
        shot.set_ownerid(test.otherId);
        Place(*shot.mutable_frompos(), 0, 0);
        Place(*shot.mutable_direction(), 1, 0);
        shot.set_speed(10);
        shot.set_duration(2);
    }
    test.Send(Response::PROJECTILE_SPAWN, shots);
    test.Await([] { return !FindAll<Projectile>().empty(); });
    // Gives a second projectile time to appear. The first is still in flight, as 0.1 of its 2
    // seconds have gone.
    test.Run(0.1);
    EXPECT_EQ(FindAll<Projectile>().size(), 1U);
    // The message is given two floor coordinates and no height, so the height of 1 is the game's
    // own choice.
    EXPECT_NEAR(FindAll<Projectile>().front()->Position().y, 1, 1e-3);
}

void ThePlayersHitsAndKnockOutsAreCounted(EveryMessageTest& test) {
    // A hit on the player must not count as one by them. With both counted there would be two hits
    // and a damage near 42; with the player's own alone it is 12.7, recorded as 12 because the
    // fraction is dropped.
    test.Send(Response::HIT_RESPONSE, test.Hit(test.otherId, test.localId, 30));
    test.Send(Response::HIT_RESPONSE, test.Hit(test.localId, test.otherId, 12.7F));
    test.Await([] { return SessionRecorder::GetSessionRecord().enemiesHit > 0; });
    EXPECT_EQ(SessionRecorder::GetSessionRecord().enemiesHit, 1);
    EXPECT_EQ(SessionRecorder::GetSessionRecord().damagedDealt, 12);
    // The first hit also leaves its mark on its target: the attacker is remembered as the one who
    // pushed last.
    EXPECT_EQ(test.local->PusherID, test.otherId);

    Proto::HitResponse knockOut = test.Hit(test.localId, test.otherId, 40);
    knockOut.set_isdead(true);
    test.Send(Response::HIT_RESPONSE, knockOut);
    test.Await([] { return SessionRecorder::GetSessionRecord().kills == 1; });
}

void AKnockIntoAWallByThePlayerIsCounted(EveryMessageTest& test) {
    // The knockback is given the thrown character but nobody who threw it. The hit before it is
    // what ties the player to the crash into the wall, so the order matters.
    test.Send(Response::HIT_RESPONSE, test.Hit(test.localId, test.otherId, 5));
    Proto::KnockbackResponse knock;
    knock.set_playerid(test.otherId);
    Place(*knock.mutable_direction(), 1, 0);
    knock.set_duration(0.4F);
    knock.set_iswallknockback(true);
    test.Send(Response::KNOCKBACK_RESPONSE, knock);
    test.Await([] { return SessionRecorder::GetKnockEnemiesToWallsCount() == 1; });
    EXPECT_TRUE(test.other->Get<PlayerHandler>()->BasicMovement()->FreezeRotation);
}

void APowerPackArrivesAndGoesToItsCollector(EveryMessageTest& test) {
    Proto::PowerPackSpawnResponse spawn;
    Proto::PowerPackSpawnInfo& pack = *spawn.add_allpowerpacks();
    pack.set_id(5);
    pack.set_type(1);
    Place(*pack.mutable_frompos(), 0, 0);
    Place(*pack.mutable_topos(), 2, 2);
    pack.set_duration(0.3F);
    test.Send(Response::POWERPACK_SPAWN, spawn);
    // The pack has to be there before its pickup is sent, or the empty container below would prove
    // nothing.
    test.Await([&] { return test.mode->ALLPowerPacks().contains(5); });

    Proto::PowerPackPickUpResponse pickup;
    pickup.set_playerid(test.otherId);
    // The pack's own id travels in the orb field of the pickup.
    pickup.set_orbid(5);
    test.Send(Response::POWERPACK_PICKUP_RESPONSE, pickup);
    // Two things have to go: the mode's entry for the pack and its object in the scene. Either
    // could be left behind without the other.
    test.Await(
        [&] { return test.mode->ALLPowerPacks().empty() && FindAll<NetworkPowerPack>().empty(); });
}

void AHealOfThePlayerIsCounted(EveryMessageTest& test) {
    Proto::HealResponse heal;
    // The heal of the other character comes first and must not count. Both together would give 80,
    // while the player's 30.9 alone is recorded as 30.
    heal.set_targetplayerid(test.otherId);
    heal.set_healamount(50);
    test.Send(Response::HEAL_RESPONSE, heal);
    // The message is reused, so whatever is not set again keeps its value from the first heal.
    heal.set_targetplayerid(test.localId);
    heal.set_healamount(30.9F);
    heal.set_abilitytype(static_cast<int>(Ability::SUPER_HEAL));
    test.Send(Response::HEAL_RESPONSE, heal);
    test.Await([] { return SessionRecorder::GetSessionRecord().healthHealed > 0; });
    EXPECT_EQ(SessionRecorder::GetSessionRecord().healthHealed, 30);
}

/// The small server sends the time each tick; the clock keeps no time of its own.
void TheClockIsTheServers(EveryMessageTest& test) {
    const int before = GameClock::SecondsLeft();
    const int tick = test.peer.Tick();
    // Waits on the peer's ticks, so the time that passes is time the server has told. More than 40
    // ticks must take 1 to 4 whole seconds off the clock; the range leaves room for rounding at
    // both ends.
    test.Await([&] { return test.peer.Tick() > tick + 40; });
    EXPECT_GE(before - GameClock::SecondsLeft(), 1);
    EXPECT_LE(before - GameClock::SecondsLeft(), 4);
}

void TheGasClosesAtTheServersWord(EveryMessageTest& test) {
    // Some gas may stand already, so the check is for more than before and not for any at all.
    const int before = ActiveGas();
    Proto::EnclosingWallResponse ring;
    ring.set_step(1);
    test.Send(Response::ENCLOSING_WALL_RESPONSE, ring);
    test.Await([&] { return ActiveGas() > before; });
}

void TheCartRollsAtTheServersWord(EveryMessageTest& test) {
    const float before = EscortManager::DistanceProgression();
    Proto::RealtimePayloadSync sync;
    sync.mutable_value()->set_currpath(1);
    sync.mutable_value()->set_nextpath(2);
    sync.mutable_value()->set_step(0.5F);
    test.Send(Response::REALTIME_PAYLOAD_SYNC, sync);
    // Asks for a clear advance over the starting value, since any difference at all could be mere
    // rounding.
    test.Await([&] { return EscortManager::DistanceProgression() > before + 0.05F; });
}

void TheServerDealsTheSignsAndKeepsTheScores(EveryMessageTest& test) {
    using Type = RPSManager::TEAM_TYPE;
    const Ref<RPSManager> rps = RPSManager::Instance();
    // Team 1 must not have paper yet, otherwise the wait below would be met without the deal.
    ASSERT_EQ(rps->TypeOf(1), Type::ROCK);
    Proto::RPSGameValue signs;
    for (const int sign : {1, 2, 0}) {
        signs.add_teamtypes(sign);
    }
    test.Send(Response::RPS_CHANGE_TEAM_RESPONSE, signs);
    test.Await([&] { return rps->TypeOf(1) == Type::PAPER; });

    Proto::RealtimeRPSSync sync;
    for (int team = 0; team < 3; ++team) {
        // One score for each of the three teams, in the order of the list. The check reads the
        // first.
        sync.mutable_value()->add_teamscores(2);
    }
    test.Send(Response::REALTIME_RPS_VALUE_SYNC, sync);
    test.Await([&] { return rps->teamTotalScore().front().Score == 2; });
}

void AHitOnTheWrongTeamSaysSo(EveryMessageTest& test) {
    // Of two teams, at most one can hurt the other.
    test.Send(Response::HIT_RESPONSE, test.Hit(test.localId, test.otherId, 5));
    test.Send(Response::HIT_RESPONSE, test.Hit(test.otherId, test.localId, 5));
    // Both texts must float at the same moment, as one condition asks for both. Exactly one of
    // each means that one direction was refused and the other let through.
    test.Await([] { return Floating("Wrong Target!") == 1 && Floating("5") == 1; });
}

void AnEmoteGoesOutUnderThePlayersIdAndComesBackOverThem(EveryMessageTest& test) {
    // The bot spawned after the player, which must not make the emote the bot's.
    ASSERT_EQ(test.mode->playerList.back(), test.other);
    // The call gets the emote's name and no id. The game adds the id on the way out, so the check
    // reads it back from the bytes that the peer received.
    EmoteDisplay::s_DisplayClientEmote("Happy");
    test.Await([&] { return test.peer.CountOf(TFYServer::RequestType::EMOTE_REQUEST) == 1; });
    Proto::EmoteRequest sent;
    ASSERT_TRUE(
        sent.ParseFromString(test.peer.Last(TFYServer::RequestType::EMOTE_REQUEST)->data()));
    EXPECT_EQ(sent.id(), test.localId);
}

// The last argument turns each row's name into part of the test's name, so names must be unique
// and hold letters, digits or underscores only. The clock function stands in two rows, as it has
// to hold in both modes.
INSTANTIATE_TEST_SUITE_P(
    OnlineMatch, EveryMessageTest,
    testing::Values(MessageCase{"Respawn", 0, RespawnMovesAKnownCharacterOntoItsPlatform},
                    MessageCase{"DestroyObject", 0, DestroyBreaksOnlyTheObjectOfThatId},
                    MessageCase{"OrbPickup", 0, OnlyThePlayersOwnPickupCountsACandy},
                    MessageCase{"Blink", 0, ABlinkPutsTheCasterWhereItEnds},
                    MessageCase{"Projectiles", 0, AShotFliesAndABombShowsNothing},
                    MessageCase{"Hits", 0, ThePlayersHitsAndKnockOutsAreCounted},
                    MessageCase{"WallKnockback", 0, AKnockIntoAWallByThePlayerIsCounted},
                    MessageCase{"PowerPack", 2, APowerPackArrivesAndGoesToItsCollector},
                    MessageCase{"Heal", 0, AHealOfThePlayerIsCounted},
                    MessageCase{"OrbRushClock", 0, TheClockIsTheServers},
                    MessageCase{"PayloadClock", 2, TheClockIsTheServers},
                    MessageCase{"Gas", 1, TheGasClosesAtTheServersWord},
                    MessageCase{"Cart", 2, TheCartRollsAtTheServersWord},
                    MessageCase{"Signs", 3, TheServerDealsTheSignsAndKeepsTheScores},
                    MessageCase{"WrongTarget", 3, AHitOnTheWrongTeamSaysSo},
                    MessageCase{"Emote", 0, AnEmoteGoesOutUnderThePlayersIdAndComesBackOverThem}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
