/*
 * Checks how a cast is shared out between this client and the server in an online match.
 * ActivateAbility sends an action request; the server's echo is played by setting
 * CurrCastingAbilityType and then calling StartAbilityEffect, and its end by EndAbilityEffect
 * followed by EndAbility. The fixture connects and sets the match to playing before a character is
 * spawned. Charges are compared around these calls, because the request and its echo together may
 * cost only one.
 */
#include "abilities/abilities.h"
#include "abilities/ability_handler.h"
#include "characters/movement/basic_movement.h"
#include "characters/player_handler.h"
#include "engine/content/content.h"
#include "foundation/data/character_list.h"
#include "realtime/gameplay/network_character_controller.h"
#include "realtime/match/multiplayer_controller.h"
#include "support/online_test.h"

namespace {

constexpr int kPlayerId = 7;

class OnlineCasts : public OnlineTest {
protected:
    OnlineCasts() {
        Connect();
        MultiplayerController::Instance()->gameStatus = MultiGameStatus::PLAYING;
    }

    Ref<PlayerHandler> Spawn(Ref<Entity> character, bool isLocal) {
        const Ref<Entity> avatar = Instantiate(character);
        avatar->Add<NetworkCharacterController>([&](NetworkCharacterController& controller) {
            controller.netPlayer = std::make_shared<NetPlayer>();
            // ExpectOneRequestFor looks for this id in the request's botid, whether or not the
            // character is a bot.
            controller.netPlayer->NetID = kPlayerId;
            controller.netPlayer->IsLocalPlayer = isLocal;
        });
        Play("wait 0.1");
        return avatar->Get<PlayerHandler>();
    }

    // Picks the casts out of whatever else the client has sent. The tests count on Requests()
    // handing over only what is new: the second slot must again find exactly one.
    std::vector<Proto::ActionRequest> ActionRequests() {
        std::vector<Proto::ActionRequest> actions;
        for (const Proto::WrapMessage& request : Requests()) {
            if (request.type() == TFYServer::RequestType::ACTION_REQUEST) {
                actions.emplace_back().ParseFromString(request.data());
            }
        }
        return actions;
    }

    void ExpectOneRequestFor(Ability kind) {
        const std::vector<Proto::ActionRequest> actions = ActionRequests();
        // An assertion and not an expectation, since the lines below read the first element.
        ASSERT_EQ(actions.size(), 1U);
        EXPECT_EQ(actions[0].abilitytype(), static_cast<int>(kind));
        EXPECT_EQ(actions[0].botid(), kPlayerId);
    }

    void CastAndHearTheEcho(Ref<PlayerHandler> player, int slot) {
        AbilityHandler& handler = *player->AbilityHandler();
        const Abilities& ability = *handler.abilities.at(slot);
        const Ability kind = ability.abilitySO->abilityType;
        SCOPED_TRACE(ability.abilitySO->assetName);
        if (kind == Ability::NONE) {
            // The server knows nothing of it: it plays out here, and nothing is sent.
            ASSERT_TRUE(handler.ActivateAbility(slot, kRight));
            Sync();
            EXPECT_TRUE(ActionRequests().empty());
            Play("wait 2");
            EXPECT_FALSE(ability.IsCasting);
            return;
        }
        ASSERT_TRUE(handler.ActivateAbility(slot, kRight));
        // Read after the activation, which has already taken its charge: the echo of the player's
        // own cast must not take another.
        const int charges = ability.CurrCharges;
        ExpectOneRequestFor(kind);

        // StartAbilityEffect is given only a direction, so the kind has to be in place before the
        // call.
        handler.CurrCastingAbilityType = kind;
        handler.StartAbilityEffect(kRight);
        EXPECT_EQ(ability.CurrCharges, charges);
        // Or the game would take the silence for a lost connection.
        peer.SendBytes(RealtimePeer::FrameOf(TFYServer::ResponseType::PING_RESPONSE));
        Sync();
        Play("wait 1");
        // A second has passed without a word from the server: the cast is still on, and the caster
        // has not moved an inch by itself.
        EXPECT_EQ(WithY(player->Position()), Vec3(0));
        EXPECT_TRUE(ability.IsCasting);
        handler.EndAbilityEffect();
        handler.EndAbility();
        EXPECT_FALSE(ability.IsCasting || handler.IsCasting);
    }
};

TEST_F(OnlineCasts, EachIsOneRequestAndOnlyTheServerMovesOrEndsIt) {
    for (const auto& it : Content::Load<CharacterList>("characters/playable")->PlayerCharacters) {
        const Ref<PlayerHandler> player = Spawn(it.CharacterTemplate, true);
        CastAndHearTheEcho(player, 0);
        CastAndHearTheEcho(player, 1);
        // The next character takes the same player id, so this one has to leave first.
        player->GetEntity()->Destroy();
    }
}

TEST_F(OnlineCasts, AnotherPlayersCastStartsWithItsEchoAndAnUnknownKindIsIgnored) {
    AbilityHandler& handler =
        *Spawn(Content::Template("characters/roster/tumbo"), false)->AbilityHandler();
    // Tumbo has no ability of this kind, so the echo finds nothing to start.
    handler.CurrCastingAbilityType = Ability::TESLA_COIL;
    handler.StartAbilityEffect(kRight);
    EXPECT_FALSE(handler.IsCasting);

    handler.CurrCastingAbilityType = Ability::EPIC_DASH;
    handler.StartAbilityEffect(kRight);
    // No activation came first: the handler found the slot from the kind alone.
    EXPECT_TRUE(handler.abilities.at(1)->IsCasting);
}

/// An echoed cast of a character that is not the player's, and whether this client started it.
struct EchoCase {
    const char* name;
    bool isBot;
    bool isHost;
    /// Only the host drives the bots, and so casts theirs itself.
    bool wasCastHere;
};

// GoogleTest finds this function through the type of its argument and prints the name instead of
// the raw bytes of the struct.
void PrintTo(const EchoCase& sample, std::ostream* out) {
    *out << sample.name;
}

class EchoedCasts : public OnlineCasts, public testing::WithParamInterface<EchoCase> {};

TEST_P(EchoedCasts, StartWhereTheyWereNotCastAndCostOneChargeEitherWay) {
    const EchoCase& echo = GetParam();
    MultiplayerController& match = *MultiplayerController::Instance();
    match.CurNetPlayer->NetID = 1;
    // This client has the id 1, so a HostId of 1 makes it the host and 2 makes it a guest. The
    // character's own id is 7, which is neither.
    match.HostId = echo.isHost ? 1 : 2;
    const Ref<PlayerHandler> character = Spawn(Content::Template("characters/roster/tumbo"), false);
    character->Get<NetworkCharacterController>()->netPlayer->IsBot = echo.isBot;
    AbilityHandler& handler = *character->AbilityHandler();
    const Abilities& ability = *handler.abilities.at(0);
    // Without charges the comparison at the end would say nothing.
    ASSERT_GT(ability.MaxCharges, 0);
    // Read before a possible activation, so the sum at the end covers both the activation and the
    // echo.
    const int charges = ability.CurrCharges;
    if (echo.wasCastHere) {
        ASSERT_TRUE(handler.ActivateAbility(0, kRight));
        ExpectOneRequestFor(ability.abilitySO->abilityType);
    }

    handler.CurrCastingAbilityType = ability.abilitySO->abilityType;
    handler.StartAbilityEffect(kRight);
    EXPECT_TRUE(ability.IsCasting);
    // The host's bot paid when it was activated and the echo takes nothing more; in the other
    // cases the echo itself takes the charge.
    EXPECT_EQ(ability.CurrCharges, charges - 1);
}

INSTANTIATE_TEST_SUITE_P(OnlineCasts, EchoedCasts,
                         testing::Values(EchoCase{"TheHostsBot", true, true, true},
                                         EchoCase{"ABotOfAnotherHost", true, false, false},
                                         EchoCase{"AnotherPlayerOnTheHost", false, true, false},
                                         EchoCase{"AnotherPlayerElsewhere", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
