/*
 * Builds, sends and receives the frames of messages between composition and runner. A message goes
 * out as a type frame followed by its data frames; the receiving side takes one frame per call, in
 * the same order, and can ask whether another follows. The ZeroMQ calls that send and receive go
 * through one retry helper, and their failures are worded here and passed to a common report
 * function.
 */
#include "base/framing/QozTelemetry.h"

#include "base/QozLog.h"
#include "base/Strings.h"

#include <atomic>
#include <cerrno>
#include <cstring>

using namespace qoz;

namespace {

constexpr const char *connection = "The connection between the composition and runner";

void report(char **error, const std::string &text)
{
    // Success leaves `*error` untouched, so a caller that wants to detect failure must set it to
    // null first. A text already there is overwritten, not freed.
    if (error)
        *error = copyString(text);
    else
        QOZ_LOG("%s", text.c_str());
}

std::string receiveFailure(int code)
{
    if (code == EAGAIN)
        return format("%s timed out when trying to receive a message", connection);
    return format("%s failed when trying to receive a message (%s)", connection, zmq_strerror(code));
}

std::string sendFailure(int code, int type, const char *channelName)
{
    const std::string attempt = format("when trying to send a message of type %i on '%s'", type, channelName);
    if (code == EAGAIN)
        return format("%s timed out %s", connection, attempt.c_str());
    return format("%s failed %s (%s)", connection, attempt.c_str(), zmq_strerror(code));
}

/// The error number of a ZeroMQ call, or 0. A call that a signal interrupts is made again.
template <class Call>
int errorOf(Call call)
{
    // EINTR only means that a signal arrived before anything was transferred, so the same call can
    // be repeated.
    while (call() < 0)
        if (zmq_errno() != EINTR)
            return zmq_errno();
    return 0;
}

struct ReceivedFrame {
    explicit ReceivedFrame(void *socket)
    {
        // The message must be initialised before receiving, since the destructor closes it even if
        // the receive fails.
        zmq_msg_init(&message);
        error = errorOf([&] { return zmq_msg_recv(&message, socket, 0); });
    }
    // A copy would close the same message twice.
    ReceivedFrame(const ReceivedFrame &) = delete;
    ~ReceivedFrame() { zmq_msg_close(&message); }

    zmq_msg_t message;
    int error;
};

void initMessage(zmq_msg_t *message, const void *bytes, size_t size)
{
    // If memory runs out, the frame becomes an empty one, so that it can still be sent and closed.
    if (zmq_msg_init_size(message, size) == 0)
        std::memcpy(zmq_msg_data(message), bytes, size);
    else
        zmq_msg_init(message);
}

template <class T>
T receive(void *socket, char **error)
{
    T value;
    // The type fixes the expected frame size: 4 bytes for an int, 1 for a bool, 8 for a uint64_t.
    // `value` needs no initialiser, as the callee fills it even on failure.
    qozReceiveBlocking(socket, &value, sizeof value, error);
    return value;
}

} // namespace

void qozInitMessageWithString(zmq_msg_t *message, const char *text)
{
    // "ab" travels as 3 bytes and an empty text as 1, which keeps it distinct from null with 0.
    initMessage(message, orElse(text), text ? std::strlen(text) + 1 : 0);
}

void qozInitMessageWithInt(zmq_msg_t *message, int value)
{
    initMessage(message, &value, sizeof value);
}

void qozInitMessageWithBool(zmq_msg_t *message, bool value)
{
    initMessage(message, &value, sizeof value);
}

char *qozCopyStringFromMessage(zmq_msg_t *message)
{
    const size_t size = zmq_msg_size(message);
    return size ? copyString({static_cast<const char *>(zmq_msg_data(message)), size}) : nullptr;
}

char *qozReceiveAndCopyString(void *socket, char **error)
{
    ReceivedFrame frame{socket};
    if (!frame.error)
        return qozCopyStringFromMessage(&frame.message);
    report(error, receiveFailure(frame.error));
    return nullptr;
}

void qozReceiveBlocking(void *socket, void *buffer, size_t size, char **error)
{
    ReceivedFrame frame{socket};
    const size_t received = zmq_msg_size(&frame.message);
    // Zeroed before any check, so every failing branch leaves zeros behind.
    std::memset(buffer, 0, size);
    if (frame.error == ETERM)
        report(error,
               format("%s failed because the context was terminated when trying to receive a message", connection));
    else if (frame.error)
        report(error, receiveFailure(frame.error));
    else if (received != size)
        report(error, format("A wrong-sized message was received in the connection between the composition and runner "
                             "(expected %lu bytes, received %lu bytes)",
                             size, received));
    else
        std::memcpy(buffer, zmq_msg_data(&frame.message), size);
}

int qozReceiveInt(void *socket, char **error)
{
    return receive<int32_t>(socket, error);
}

bool qozReceiveBool(void *socket, char **error)
{
    // Read as a byte because a bool may not hold values other than 0 and 1; any nonzero byte
    // counts as true.
    return receive<uint8_t>(socket, error) != 0;
}

uint64_t qozReceiveUnsignedInt64(void *socket, char **error)
{
    return receive<uint64_t>(socket, error);
}

void qozSend(const char *channelName, void *socket, int type, zmq_msg_t *frames, int count, bool dontBlock,
             char **error)
{
    // With two frames, the type goes out with 2 left and the first frame with 1, both marked as
    // having more; the last has 0 left and completes the message.
    const auto flags = [&](int framesLeft) {
        return (framesLeft > 0 ? ZMQ_SNDMORE : 0) | (dontBlock ? ZMQ_DONTWAIT : 0);
    };
    int code = errorOf([&] { return zmq_send(socket, &type, sizeof type, flags(count)); });
    for (int i = 0; i < count && !code; ++i)
        code = errorOf([&] { return zmq_msg_send(&frames[i], socket, flags(count - 1 - i)); });
    // A successful send leaves its message empty but still valid to close, so sent and unsent
    // frames are treated alike.
    closeFrames(frames, count);
    if (code)
        report(error, sendFailure(code, type, channelName));
}

void qozMemoryBarrier()
{
    // A read-modify-write orders as a fence does, and unlike a fence it is understood by the thread sanitizer.
    static std::atomic<unsigned> barrier;
    // The count is never read and may wrap; only the ordering matters.
    ++barrier;
}

void Frames::add(uint64_t value)
{
    // Frames does not close its messages when destroyed, so they must go through qozSend or
    // closeFrames.
    initMessage(&_frames.emplace_back(), &value, sizeof value);
}

void qoz::closeFrames(zmq_msg_t *frames, int count)
{
    for (int i = 0; i < count; ++i)
        zmq_msg_close(&frames[i]);
}

bool qoz::hasMoreFrames(void *socket)
{
    int hasMore = 0;
    size_t size = sizeof hasMore;
    // If the query fails, `hasMore` keeps its 0 and the answer is no.
    zmq_getsockopt(socket, ZMQ_RCVMORE, &hasMore, &size);
    return hasMore;
}
