/*
 * Checks how envelopes are framed as bytes and how a link carries them over a local socket. Frame
 * and CutFrame are tried on plain strings; the rest runs an EnvelopeLink against a RealtimePeer.
 * Connect opens the link and then lets the peer accept, after which the peer sends raw bytes that
 * Take reads back as messages. Message types mostly serve as sequence numbers, so a lost, repeated
 * or leftover envelope shows as a wrong type.
 */
#include "realtime/net/envelope_link.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/random.h"
#include "rig/realtime_peer.h"

using namespace std::string_literals;
using namespace TFYServer;
using Status = FrameCut::Status;

namespace {

TEST(Framing, PrefixesABodyWithItsLengthAsAVarint) {
    EXPECT_EQ(Frame(""), "\0"s);
    // 127 is the last length that fits one prefix byte; 128 takes two, where the high bit of the
    // first says that another follows.
    EXPECT_EQ(Frame(std::string(127, 'x')).substr(0, 2), "\x7fx");
    EXPECT_EQ(Frame(std::string(128, 'x')).substr(0, 3), "\x80\x01x");
}

TEST(Framing, TellsAFrameThatIsCutShortFromOneThatCanNeverArrive) {
    // A prefix byte gives seven bits, lowest first: fd ff 3f is 125 + 127 * 128 + 63 * 16384 =
    // 1,048,573, which with its three prefix bytes makes 1,048,576. One more is refused on the
    // prefix alone, with no wait for a body. The length beyond 32 bits is 2^32 + 1: cut to 32 bits
    // it would read as 1, and the x behind it would pass for a whole body.
    const struct {
        const char* what;
        std::string bytes;
        Status status;
    } cases[] = {
        {"nothing yet", "", Status::Incomplete},
        {"half a prefix", "\x80", Status::Incomplete},
        {"half a body", "\x03xy", Status::Incomplete},
        {"a padded prefix", "\x81\x80\x00x"s, Status::Complete},
        {"exactly the buffer", "\xfd\xff\x3f", Status::Incomplete},
        {"a byte more", "\xfe\xff\x3f", Status::Malformed},
        {"a length beyond 32 bits", "\x81\x80\x80\x80\x10x", Status::Malformed},
        {"an endless prefix", "\x80\x80\x80\x80\x80", Status::Malformed},
    };
    for (const auto& [what, bytes, status] : cases) {
        EXPECT_EQ(CutFrame(bytes).status, status) << what;
    }
}

class EnvelopeLinkTest : public testing::Test {
protected:
    NetworkResult Open(const std::string& host, int port) {
        // Open only starts the attempt, so the outcome is polled until it is something other than
        // NONE.
        link.Open(host, port);
        NetworkResult result = NetworkResult::NONE;
        AwaitInRealTime([&] {
            result = link.TakeConnectOutcome().result;
            return result != NetworkResult::NONE;
        });
        return result;
    }

    void Connect() {
        // A failed assertion leaves this helper but not the test that called it.
        ASSERT_EQ(Open("127.0.0.1", peer.Port()), NetworkResult::CONNECTED);
        peer.Accept();
    }

    WrapMessage Take() {
        std::optional<WrapMessage> message;
        AwaitInRealTime([&] { return (message = link.TakeMessage()).has_value(); });
        return *message;
    }

    // Declared before the link, so that the link is destroyed first, while its peer still exists.
    RealtimePeer peer;
    EnvelopeLink link;
};

TEST_F(EnvelopeLinkTest, ReassemblesEnvelopesSplitAtAnyByte) {
    Connect();
    // Over 127 bytes, so that the frame's prefix takes two bytes and one of the cuts falls inside
    // it.
    const std::string payload(200, 'p');
    const std::string pair = RealtimePeer::FrameOf(7, payload) + RealtimePeer::FrameOf(0);
    for (std::size_t cut = 0; cut <= pair.size(); ++cut) {
        // The marker's arrival proves that the first piece has been read on its own.
        peer.SendBytes(RealtimePeer::FrameOf(1) + pair.substr(0, cut));
        ASSERT_EQ(Take().type(), 1);
        peer.SendBytes(pair.substr(cut));
        ASSERT_EQ(Take().data(), payload) << cut;
        ASSERT_EQ(Take().ByteSizeLong(), 0U) << cut;
    }
}

TEST_F(EnvelopeLinkTest, GarbageEndsTheStreamButNeitherWhatCameBeforeNorTheNextConnection) {
    const std::string endings[] = {
        "\xfe\xff\x3f",           // Too long.
        std::string(64, '\xff'),  // An endless prefix.
        "\x02\x1a\x7f",           // A field that runs past its envelope.
        "\x01\x07",               // No such wire type.
        RealtimePeer::FrameOf(9, "abcdefghijklmnop").substr(0, 4),  // Closed in mid-message.
    };
    for (const std::string& ending : endings) {
        Connect();
        // Type 2 must not be delivered: a leftover would turn up where the next round expects type
        // 1, or the last check type 3. After the ending that stops in mid-message, its few bytes
        // only count towards the body that is still missing.
        peer.SendBytes(RealtimePeer::FrameOf(1) + ending + RealtimePeer::FrameOf(2));
        peer.HangUp();
        EXPECT_EQ(Take().type(), 1);
        EXPECT_TRUE(link.IsConnected()) << "only the keep-alive gives the link up";
    }
    Connect();
    peer.SendBytes(RealtimePeer::FrameOf(3));
    EXPECT_EQ(Take().type(), 3);
}

TEST_F(EnvelopeLinkTest, AFloodIsHeldBackAndNothingIsLost) {
    // The 9 is what surrounds the largest payload: three bytes of frame prefix, two for the type,
    // which stays below 128, and four for the tag and length of the data.
    const struct {
        int count;
        std::size_t payloadSize;
        std::size_t bound;
    } floods[] = {
        {100'000, 0, EnvelopeLink::MAX_BACKLOG},
        // The largest envelopes there are.
        {24, MAX_FRAME_BYTES - 9, EnvelopeLink::MAX_BACKLOG_BYTES / MAX_FRAME_BYTES},
    };
    Connect();
    for (const auto& flood : floods) {
        // Sends beside the takes below, because a sender may have to wait once the link stops
        // reading. The thread is joined at the end of each round, so the floods do not mix.
        const std::jthread sender([&] {
            for (int i = 1; i <= flood.count; ++i) {
                peer.SendBytes(RealtimePeer::FrameOf(i, std::string(flood.payloadSize, 'f')));
            }
        });
        AwaitInRealTime([&] { return link.Backlog() >= flood.bound; });
        for (int i = 1; i <= flood.count; ++i) {
            ASSERT_LE(link.Backlog(), flood.bound);
            ASSERT_EQ(Take().type(), i);
        }
    }
}

TEST_F(EnvelopeLinkTest, SurvivesBeingClosedAtAnyMomentUnderRandomBytes) {
    Dice dice(5);
    for (int round = 0; round < 200; ++round) {
        Connect();
        std::string noise(dice.Range(1, 4096), '\0');
        for (char& byte : noise) {
            // Mostly small values, which often make a frame.
            byte = static_cast<char>(dice.Range(0, dice.Range(1, 257)) / dice.Range(1, 64));
        }
        peer.SendBytes(noise);
        // A varying pause lets Close fall before, during or after the reading of the noise.
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 200)));
        link.Close();
        // Empties the backlog, so that a message found in front of type 3 below can only have been
        // delivered after the close.
        while (link.TakeMessage()) {
        }
    }
    Connect();
    peer.SendBytes(RealtimePeer::FrameOf(3));
    EXPECT_EQ(Take().type(), 3) << "a closed connection must deliver nothing";
}

TEST_F(EnvelopeLinkTest, WritesWholeAndInOrderUntilThePeerStopsReading) {
    WrapMessage message;
    EXPECT_FALSE(link.Send(message));
    Connect();
    message.set_data(std::string(50'000, 'w'));
    int sent = 0;
    do {
        message.set_type(++sent);
        ASSERT_LT(sent, 10'000) << "unsent bytes pile up without limit";
    } while (link.Send(message));
    // The last type was the one refused, so the accepted ones are 1 to sent - 1. Nothing of the
    // refused message may follow them, not even after the close.
    for (int type = 1; type < sent; ++type) {
        ASSERT_EQ(peer.Receive().value().type(), type);
    }
    link.Close();
    EXPECT_FALSE(peer.Receive());
}

TEST_F(EnvelopeLinkTest, ReportsOnlyTheLatestAttempt) {
    // The temporary peer is gone by the end of this statement, which leaves a port that nobody
    // listens on.
    const int deadPort = RealtimePeer().Port();
    EXPECT_THROW(link.Open("", peer.Port()), std::invalid_argument);
    EXPECT_THROW(link.Open("127.0.0.1", 65536), std::invalid_argument);

    // The first attempt could succeed, yet its outcome must not be taken for that of the second.
    // Below, the order is reversed, so that an old failure cannot hide a new success.
    link.Open("127.0.0.1", peer.Port());
    EXPECT_EQ(Open("127.0.0.1", deadPort), NetworkResult::FAILED);
    EXPECT_FALSE(link.IsConnected());

    link.Open("127.0.0.1", deadPort);
    EXPECT_EQ(Open("localhost", peer.Port()), NetworkResult::CONNECTED);
}

}  // namespace
