/*
 * Sends messages through one in-process ZeroMQ socket and receives them from another, checking
 * values and error texts. The fixture binds the receiving end, but a test must connect the sending
 * end itself; the time-out test leaves that out on purpose. Failures arrive in a shared `error`,
 * which a test empties by taking it before it checks the next one.
 */
#include "base/framing/QozTelemetry.h"
#include "harness/Harness.h"

using namespace qoz;

namespace {

struct Framing : testing::Test {
    Framing()
    {
        const int noWait = 0;
        // A time-out of 0 makes a receive with nothing to read fail at once, so a failing test
        // cannot hang here.
        zmq_setsockopt(in, ZMQ_RCVTIMEO, &noWait, sizeof noWait);
        zmq_bind(in, "inproc://framing");
    }
    ~Framing() override
    {
        // Both sockets must be closed first, because `zmq_ctx_term` blocks while a socket of its
        // context is still open.
        zmq_close(in);
        zmq_close(out);
        zmq_ctx_term(context);
    }

    // Every message has type 7, which arrives ahead of the frames. Not blocking matters when there
    // is no peer: the send then fails instead of waiting for one.
    void send(Frames frames) { qozSend("Test", out, 7, frames.data(), frames.count(), /*dontBlock=*/true, &error); }
    // Resetting `error` to null as it is taken lets the next check see only a newer error, and
    // keeps the string from being taken twice.
    std::string takeError() { return takeString(std::exchange(error, nullptr)); }

    // Members are initialised in the order they are declared, so the context must stay ahead of
    // the sockets made from it.
    void *context = zmq_ctx_new(), *in = zmq_socket(context, ZMQ_PAIR), *out = zmq_socket(context, ZMQ_PAIR);
    char *error = nullptr;
};

} // namespace

TEST_F(Framing, TellsNullFromEmptyAndChecksSizes)
{
    zmq_connect(out, "inproc://framing");
    // The cast makes the null a string frame, not a frame of some other kind. 1 << 40 does not fit
    // in 32 bits, so a shortened number would show. "four" takes 5 bytes with its terminator and
    // is there to be read as the wrong type.
    send(Frames{static_cast<const char *>(nullptr), "", uint64_t{1} << 40, "four"});
    // Receives must follow the order of sending: first the type, then each frame.
    EXPECT_EQ(qozReceiveInt(in, &error), 7);
    EXPECT_EQ(qozReceiveAndCopyString(in, &error), nullptr);
    EXPECT_STREQ(CString{qozReceiveAndCopyString(in, &error)}.get(), "");
    EXPECT_EQ(qozReceiveUnsignedInt64(in, &error), uint64_t{1} << 40);
    EXPECT_EQ(takeError(), "");
    // An integer needs 4 bytes but the frame has 5, so the result is 0 and the error names both
    // sizes.
    EXPECT_EQ(qozReceiveInt(in, &error), 0);
    EXPECT_THAT(takeError(), testing::EndsWith("and runner (expected 4 bytes, received 5 bytes)"));
}

TEST_F(Framing, ReportsTimeOuts)
{
    const std::string timedOut = "The connection between the composition and runner timed out when trying to ";
    // `out` was never connected, so there is no peer to take the message. The temporary string
    // lives until the end of the statement and so outlasts the send.
    send(Frames{std::string(100, 'x').c_str()});
    EXPECT_EQ(takeError(), timedOut + "send a message of type 7 on 'Test'");
    // Nothing was delivered, so the receive times out too and falls back to false.
    EXPECT_FALSE(qozReceiveBool(in, &error));
    EXPECT_EQ(takeError(), timedOut + "receive a message");
}
