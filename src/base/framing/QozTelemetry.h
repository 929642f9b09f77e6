// The messages between a composition and its runner, and their framing on ZeroMQ sockets; see docs/protocol.md.
//
// A function that fails stores a text in `*error` for the caller to free or, if `error` is null, logs it.
// A socket belongs to one thread at a time.
#pragma once

#include <zmq.h>

#include <cstdint>
#include <vector>

extern "C" {

/// A reply has the type of its request.
enum QozControlRequest : int32_t {
    QozControlStop,
    QozControlPause,
    QozControlUnpause,
    QozControlSetInputPortValue,
    QozControlGetInputPortValue,
    QozControlGetOutputPortValue,
    QozControlGetInputPortSummary,
    QozControlGetOutputPortSummary,
    QozControlFireTriggerPortEvent,
    QozControlGetPublishedInputPortNames,
    QozControlGetPublishedOutputPortNames,
    QozControlGetPublishedInputPortTypes,
    QozControlGetPublishedInputPortDetails,
    QozControlGetPublishedOutputPortTypes,
    QozControlGetPublishedOutputPortDetails,
    QozControlFirePublishedInputPortEvent,
    QozControlSetPublishedInputPortValue,
    QozControlGetPublishedInputPortValue,
    QozControlGetPublishedOutputPortValue,
    QozControlSlowStats,
    QozControlStartInputPortDataTelemetry,
    QozControlStartOutputPortDataTelemetry,
    QozControlStopInputPortDataTelemetry,
    QozControlStopOutputPortDataTelemetry,
    QozControlStartEventTelemetry,
    QozControlStopEventTelemetry,
    QozControlStartAllTelemetry,
    QozControlStopAllTelemetry,
};

enum QozTelemetry : int32_t {
    QozTelemetryStats,
    QozTelemetryNodeExecutionStarted,
    QozTelemetryNodeExecutionFinished,
    QozTelemetryInputPortsUpdated,
    QozTelemetryOutputPortsUpdated,
    QozTelemetryPublishedOutputPortsUpdated,
    QozTelemetryEventDropped,
    QozTelemetryError,
    QozTelemetryStopRequested,
};

/// A text travels with its terminator; null travels as an empty frame.
void qozInitMessageWithString(zmq_msg_t *message, const char *text);
void qozInitMessageWithInt(zmq_msg_t *message, int value);
void qozInitMessageWithBool(zmq_msg_t *message, bool value);

/// For the caller to free; terminated even if the frame is not. Null for an empty frame.
char *qozCopyStringFromMessage(zmq_msg_t *message);

// Each receives one frame, and gives null or zeros if that fails or the frame has the wrong size.
char *qozReceiveAndCopyString(void *socket, char **error);
void qozReceiveBlocking(void *socket, void *buffer, size_t size, char **error);
int qozReceiveInt(void *socket, char **error);
bool qozReceiveBool(void *socket, char **error);
uint64_t qozReceiveUnsignedInt64(void *socket, char **error);

/// Sends the type and then the frames, and closes the frames whether or not they were sent.
void qozSend(const char *channelName, void *socket, int type, zmq_msg_t *frames, int count, bool dontBlock,
             char **error);

void qozMemoryBarrier();
}

namespace qoz {

/// The data frames of one message, in the form that the send functions take.
class Frames {
public:
    template <class... Values>
    explicit Frames(Values... values)
    {
        _frames.reserve(sizeof...(values));
        (add(values), ...);
    }
    Frames(Frames &&) = default;

    void add(const char *text) { qozInitMessageWithString(&_frames.emplace_back(), text); }
    void add(int value) { qozInitMessageWithInt(&_frames.emplace_back(), value); }
    void add(bool value) { qozInitMessageWithBool(&_frames.emplace_back(), value); }
    void add(uint64_t value);

    zmq_msg_t *data() { return _frames.data(); }
    int count() const { return static_cast<int>(_frames.size()); }

private:
    std::vector<zmq_msg_t> _frames;
};

/// What sending does with frames, for a message that is not sent after all.
void closeFrames(zmq_msg_t *frames, int count);

/// Whether the frame last received has another after it.
bool hasMoreFrames(void *socket);

} // namespace qoz
