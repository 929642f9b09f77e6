// The socket on which a runner's requests arrive. `ControlRequests.h` says what they do.
#pragma once

#include "base/framing/QozTelemetry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

/// Answers the request that is being served, unless it has been answered already. Closes the frames. Any thread.
extern "C" void qozControlReplySend(int type, zmq_msg_t *frames, int count);

namespace qoz::runtime::control {

/// Reads a request's frames in order. One that is missing or has the wrong size is logged.
class Request {
public:
    explicit Request(void *socket) : _socket{socket} {}

    std::optional<int> readInt();
    /// False for a bad frame.
    bool readBool();
    /// Empty for a bad frame and for the null text.
    std::string readText();

private:
    bool expectFrame();

    void *_socket;
};

/// Logs and returns false if the endpoint cannot be bound.
bool open(void *context, const char *endpoint);

/// Calls `serve` in the background for each request, one at a time, until the channel is closed. A request that it
/// leaves unanswered or half read does not affect the next.
void startServing(std::function<void(Request &)> serve);

/// Waits for the request that is being served, if any.
void close();

/// The number of the request that is being served, or of the last one. On the control queue.
uint64_t currentRequest();

/// Ends the process, after giving `request` a reply of `type` if it is still being served and had none. Any thread.
[[noreturn]] void replyAndKillProcess(QozControlRequest type, uint64_t request);

} // namespace qoz::runtime::control
