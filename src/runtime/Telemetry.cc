/*
 * Turns events in the composition into messages on a ZeroMQ publishing socket. Most senders first
 * check what the runner has asked for, through two atomic switches and a locked set of watched
 * ports, and then pack their values into frames. Those go through `qozTelemetrySend` to a serial
 * queue, which alone uses the socket once it has been opened. Messages sent before `open` succeeds
 * or after `close` are dropped there. The switches and the set can be written out as JSON and read
 * back, independently of the socket.
 */
#include "runtime/Telemetry.h"

#include "base/Json.h"
#include "base/QozLog.h"
#include "base/Strings.h"
#include "platform/core/Immortal.h"
#include "platform/core/SerialQueue.h"
#include "platform/core/Timer.h"
#include "runtime/QozRuntime.h"
#include "runtime/Socket.h"

#include <sys/resource.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <set>

using namespace qoz;
using namespace qoz::runtime;
using namespace std::chrono_literals;

namespace {

/// About a second of all telemetry. A runner that falls further behind loses messages rather than costing us memory.
constexpr int backlogLimit = 10'000;

// Ports are added and removed under the lock, while the atomic flag lets `contains` answer without
// it when the set is empty.
class PortSet {
public:
    void set(const std::string &port, bool isMember)
    {
        std::lock_guard lock{_mutex};
        if (isMember)
            _ports.insert(port);
        else
            _ports.erase(port);
        // Set while the lock is still held, so that two changes at once cannot leave the flag at
        // odds with the set.
        _isEmpty = _ports.empty();
    }

    bool contains(std::string_view port)
    {
        if (_isEmpty)
            return false;
        std::lock_guard lock{_mutex};
        return _ports.contains(port);
    }

    json_object *getJson()
    {
        std::lock_guard lock{_mutex};
        return json::makeArray(_ports, [](const std::string &port) { return json::makeString(port.c_str()); });
    }

private:
    std::mutex _mutex;
    std::set<std::string, std::less<>> _ports;
    std::atomic<bool> _isEmpty = true; ///< Spares every port update the lock while nothing is watched.
};

// The first switch stands for everything: with it on, the second and the set make no difference to
// what is sent.
std::atomic<bool> isSendingAllTelemetry, isSendingEventTelemetry;
Immortal<PortSet> portsSendingDataTelemetry;

Immortal<platform::SerialQueue> QozTelemetryQueue{"org.qoz.runtime.telemetry"};
Immortal<Socket> ZMQTelemetry; ///< Belongs to `QozTelemetryQueue`.

// The order of the values is the order of the frames. The call closes the frames, so they serve
// for one message.
template <class... Values>
void send(QozTelemetry type, Values... values)
{
    Frames frames{values...};
    qozTelemetrySend(type, frames.data(), frames.count());
}

bool isSendingEvents()
{
    return isSendingAllTelemetry || isSendingEventTelemetry;
}

/// The message's last frame is the summary, if the runner wants the port's data, and otherwise empty.
template <class... Flags>
void sendPortUpdate(QozTelemetry type, const char *port, const char *summary, Flags... flags)
{
    // Suppose the switch for all telemetry is off and only port A is watched. With events on, A's
    // update carries its summary and B's goes out with an empty last frame; with events off, B's
    // is not sent.
    const bool wantsData = qozShouldSendPortDataTelemetry(port);
    if (wantsData || isSendingEventTelemetry)
        send(type, port, flags..., wantsData ? orElse(summary) : "");
}

void sendStats()
{
    // Seconds and microseconds become one number: 2 s and 500,000 µs give 2,500,000.
    const auto microseconds = [](timeval time) {
        return static_cast<uint64_t>(time.tv_sec * 1'000'000 + time.tv_usec);
    };
    if (rusage usage; getrusage(RUSAGE_SELF, &usage) == 0)
        send(QozTelemetryStats, microseconds(usage.ru_utime), microseconds(usage.ru_stime));
    else
        QOZ_LOG("The composition couldn't get the information to send for QozTelemetryStats : %s",
                std::strerror(errno));
}

Immortal<platform::Timer> telemetryTimer{sendStats};

} // namespace

void sendNodeExecutionStarted(const char *nodeIdentifier)
{
    if (isSendingEvents())
        send(QozTelemetryNodeExecutionStarted, nodeIdentifier);
}

void sendNodeExecutionFinished(const char *nodeIdentifier)
{
    if (isSendingEvents())
        send(QozTelemetryNodeExecutionFinished, nodeIdentifier);
}

void sendInputPortsUpdated(const char *portIdentifier, bool receivedEvent, bool receivedData, const char *summary)
{
    sendPortUpdate(QozTelemetryInputPortsUpdated, portIdentifier, summary, receivedEvent, receivedData);
}

void sendOutputPortsUpdated(const char *portIdentifier, bool sentData, const char *summary)
{
    sendPortUpdate(QozTelemetryOutputPortsUpdated, portIdentifier, summary, sentData);
}

void sendPublishedOutputPortsUpdated(const char *name, bool sentData, const char *summary)
{
    send(QozTelemetryPublishedOutputPortsUpdated, name, sentData, orElse(summary));
}

// A port that is watched for its data reports its drops too, even with events off.
void sendEventDropped(const char *portIdentifier)
{
    if (isSendingEventTelemetry || qozShouldSendPortDataTelemetry(portIdentifier))
        send(QozTelemetryEventDropped, portIdentifier);
}

void sendError(const char *message)
{
    if (hasZMQConnection)
        send(QozTelemetryError, message);
}

bool qozShouldSendPortDataTelemetry(const char *portIdentifier)
{
    return isSendingAllTelemetry || portsSendingDataTelemetry->contains(portIdentifier);
}

void qozTelemetrySend(int type, zmq_msg_t *frames, int count)
{
    // Waiting for the queue keeps the caller's frames valid until they are dealt with, and lets
    // one thread at a time use the socket, which ZeroMQ requires.
    QozTelemetryQueue->sync([&] {
        if (*ZMQTelemetry)
            qozSend("QozTelemetry", ZMQTelemetry->get(), type, frames, count, /*dontBlock=*/true, nullptr);
        else
            closeFrames(frames, count);
    });
}

char *qozSerializeTelemetryState()
{
    const json::Owned state{json::makeObject({
        {"isSendingAllTelemetry", json_object_new_boolean(isSendingAllTelemetry)},
        {"isSendingEventTelemetry", json_object_new_boolean(isSendingEventTelemetry)},
        {"portsSendingDataTelemetry", portsSendingDataTelemetry->getJson()},
    })};
    return copyString(json::print(state.get()));
}

// Adds the listed ports to those already watched and removes none; elements that give no string
// are skipped.
void qozUnserializeTelemetryState(const char *state)
{
    const json::Owned parsed = json::parse(state);
    json::read(parsed.get(), "isSendingAllTelemetry", isSendingAllTelemetry, json_object_get_boolean);
    json::read(parsed.get(), "isSendingEventTelemetry", isSendingEventTelemetry, json_object_get_boolean);
    for (json_object *element : json::elements(json::member(parsed.get(), "portsSendingDataTelemetry")))
        if (const char *port = json::string(element))
            telemetry::setWatching(port, true);
}

bool telemetry::open(void *context, const char *endpoint)
{
    Socket socket = openSocket(context, ZMQ_PUB, 200ms);
    // Set before binding, since ZeroMQ applies this limit only to connections made later.
    zmq_setsockopt(socket.get(), ZMQ_SNDHWM, &backlogLimit, sizeof backlogLimit);
    if (zmq_bind(socket.get(), endpoint) != 0) {
        QOZ_LOG("The composition couldn't start because it couldn't establish communication to be listened to by the "
                "runner : %s",
                zmq_strerror(zmq_errno()));
        return false;
    }
    // Handed over only once bound; on failure the local socket closes itself and the queue's stays
    // as it was.
    QozTelemetryQueue->sync([&] { *ZMQTelemetry = std::move(socket); });
    return true;
}

void telemetry::close()
{
    telemetryTimer->cancel();
    // Closed on the queue, so not in the middle of a send. ZeroMQ cannot finish terminating a
    // context while one of its sockets is open.
    QozTelemetryQueue->sync([] { ZMQTelemetry->reset(); });
}

void telemetry::sendStatsEvery(std::chrono::milliseconds interval)
{
    telemetryTimer->start(0s, interval);
}

void telemetry::sendStopRequested()
{
    send(QozTelemetryStopRequested);
}

void telemetry::setSendingAll(bool isSending)
{
    isSendingAllTelemetry = isSending;
}

void telemetry::setSendingEvents(bool isSending)
{
    isSendingEventTelemetry = isSending;
}

void telemetry::setWatching(const std::string &portIdentifier, bool isWatching)
{
    portsSendingDataTelemetry->set(portIdentifier, isWatching);
}
