/*
 * Pins the exact bytes that the send functions of MessageHelper put on the wire, and what a send
 * does when there is no link. Each case calls one function through a live connection, takes the
 * request that the peer received and compares its command, type and hex-coded data with the table.
 * The version check is answered first, so that the manager's own requests are out of the way.
 */
#include "realtime/net/message_helper.h"

#include <fmt/format.h>

#include "foundation/helpers/string_extensions.h"
#include "realtime/match/multiplayer_controller.h"
#include "support/online_test.h"

namespace {

using MessageHelperTest = OnlineTest;
using M = MessageHelper;

std::string Hex(const std::string& bytes) {
    // The format applies to each joined byte. They are unsigned because a plain char may be
    // negative from 0x80 on.
    return fmt::format("{:02x}",
                       fmt::join(std::vector<unsigned char>(bytes.begin(), bytes.end()), ""));
}

/// The bytes were worked out by hand, so a changed field number or code shows here.
TEST_F(MessageHelperTest, PutsTheAgreedBytesOnTheWire) {
    // In the data, 10 ef 07 is field 2 with 0x6f + 7 * 128 = 1007, made from "1.0.07". A -1 takes
    // ten bytes as a varint, and 2a 03 4e 49 4c is the text NIL in field 5. Zeros are left out: a
    // move by 0, 0 keeps just 12 00, an empty vector that is still present. The 9 of the first
    // move is not sent at all.
    const struct {
        void (*send)();
        int command;
        int type;
        const char* data;
    } cases[] = {
        {[] { M::SendMasterDataRequest("1.0.07"); }, 0, 1, "10ef07"},
        {[] { M::SendGuestRegister("A", "B"); }, 0, 2, "0a0141 120142"},
        {[] {
             M::SendOnlineCheck({"A", "B"}, nullptr);
         },
         0, 3, "0a0141 0a0142"},
        {[] { M::SendUpdateGamerIDRequest("A"); }, 0, 4, "0a0141"},
        {[] { M::SendCreateBotRequest("A", "B", "C"); }, 1, 1001, "0a0141 120142 1a0143"},
        {[] { M::SendMatchRequest("A", "B", 2, -1, true); }, 1, 1000,
         "0a0141 120142 1802 20ffffffffffffffffff01 2a034e494c 3001 3a0142"},
        {[] { M::SendCreateMatchRequest("A"); }, 1, 1002, "0a0141"},
        {[] { M::SendLeaveRequest(); }, 1, 1003, ""},
        {[] { M::SendPlayerReadyStatus(true); }, 1, 1004, "0801"},
        {[] { M::SendStartMatchRequest("A"); }, 1, 1005, "0a0141"},
        {[] { M::SendLoadedRequest(); }, 1, 1006, ""},
        {[] { M::SendCreatePartyRequest("A"); }, 1, 1007, "0a0141"},
        {[] { M::SendJoinPartyRequest("A"); }, 1, 1008, "0a0141"},
        {[] { M::SendLeavePartyRequest("A"); }, 1, 1009, "0a0141"},
        {[] { M::SendPartyMatchRequest("A", 3); }, 1, 1010, "0a0141 1003"},
        {[] { M::SendCancelMatchRequest(); }, 1, 1011, ""},
        {[] { M::SendMoveRequest(5, 1, 9, 2, 3); }, 1, 1100, "0805 120a0d0000803f1500000040 1803"},
        {[] { M::SendMoveRequest(5, 0, 0, -1); }, 1, 1100, "0805 1200"},
        {[] { M::SendDashRequest(5, 0, 1); }, 1, 1101, "0805 1205150000803f"},
        {[] { M::SendActionRequest(5, 8, 1, 0, 0, 2, 4); }, 1, 1102,
         "0805 1008 1a050d0000803f 22051500000040 2804"},
        {[] { M::SendEmoteRequest(1, 2, "A"); }, 1, 1103, "0801 1002 1a0141"},
    };
    Connect();
    // An empty answer reads as code 0, which accepts the version and makes the manager register.
    // The Requests call below discards that registration, so that the first request in each case
    // is its own.
    peer.SendBytes(RealtimePeer::FrameOf(TFYServer::ResponseType::MASTER_DATA_RESPONSE));
    Sync();
    Requests();

    for (const auto& [send, command, type, data] : cases) {
        SCOPED_TRACE(type);
        send();
        const Proto::WrapMessage request = Requests().at(0);
        EXPECT_EQ(request.command(), command);
        EXPECT_EQ(request.type(), type);
        // Data must be present even where it is empty, as for a request without fields.
        EXPECT_TRUE(request.has_data());
        EXPECT_EQ(Hex(request.data()), StringExtensions::RemoveAllWhiteSpace(data));
    }
}

TEST_F(MessageHelperTest, SendingWithoutALinkEndsAnOnlineMatch) {
    MultiplayerController::Instance()->ChangeGameStatus(MultiGameStatus::PLAYING);
    // The status changes within this call, before another frame runs; the notice may take some
    // frames to show.
    M::SendMoveRequest(1, 0, 0, 0);
    EXPECT_FALSE(MultiplayerController::IsPlayingMulti());
    rig->UntilText("You have been disconnected");
}

}  // namespace
