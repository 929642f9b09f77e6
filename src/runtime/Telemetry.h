// Telling the runner what happens inside the composition.
//
// Any thread may send. A sender whose message the runner has not asked for returns at once; texts stay the caller's.
#pragma once

#include "base/framing/QozTelemetry.h"

#include <chrono>
#include <string>

extern "C" {

void sendNodeExecutionStarted(const char *nodeIdentifier);
void sendNodeExecutionFinished(const char *nodeIdentifier);

// A summary may be null.
void sendInputPortsUpdated(const char *portIdentifier, bool receivedEvent, bool receivedData, const char *summary);
void sendOutputPortsUpdated(const char *portIdentifier, bool sentData, const char *summary);
void sendPublishedOutputPortsUpdated(const char *name, bool sentData, const char *summary);

void sendEventDropped(const char *portIdentifier);
void sendError(const char *message);

/// Whether a summary of the port's value would be sent, and so is worth making.
bool qozShouldSendPortDataTelemetry(const char *portIdentifier);

/// Closes the frames, also when there is no runner to send them to.
void qozTelemetrySend(int type, zmq_msg_t *frames, int count);

/// What the runner has asked for, as JSON, for a host to carry over to a replacement. The caller frees the text.
char *qozSerializeTelemetryState();
void qozUnserializeTelemetryState(const char *state);
}

namespace qoz::runtime::telemetry {

/// Logs and returns false if the endpoint cannot be bound.
bool open(void *context, const char *endpoint);
void close();

/// Sends the process's processor time now, and then at every interval.
void sendStatsEvery(std::chrono::milliseconds interval);
void sendStopRequested();

void setSendingAll(bool isSending);
void setSendingEvents(bool isSending);
void setWatching(const std::string &portIdentifier, bool isWatching);

} // namespace qoz::runtime::telemetry
