#include "runtime/ControlChannel.h"

#include "base/QozLog.h"
#include "base/Strings.h"
#include "platform/core/Immortal.h"
#include "platform/core/Semaphore.h"
#include "platform/core/SerialQueue.h"
#include "runtime/Socket.h"

#include <csignal>
#include <thread>
#include <utility>

using namespace qoz;
using namespace qoz::runtime;
using namespace std::chrono_literals;

namespace {

constexpr const char *selfEndpoint = "inproc://qoz-runtime-self";

/// How long a last reply is given to leave before the process is killed.
constexpr auto replyGrace = 100ms;

/// To its clients this is a reply socket. It is really a router, which unlike a reply socket may leave a request
/// unanswered; in return we must echo each request's envelope ourselves.
struct Channel {
    Socket ZMQControl;
    Socket ZMQSelfReceive, ZMQSelfSend; ///< A byte through this pair ends the wait for requests.
    platform::Group server;

    /// The server reads the socket freely, since nobody may write it unless the server is waiting for a reply.
    platform::SerialQueue replyQueue{"org.qoz.runtime.reply"};
    std::vector<std::string> envelope; ///< Of the request that awaits its reply; otherwise empty.
    uint64_t requestCount = 0;         ///< Of those received so far.
};

Immortal<Channel> channel;

/// False once the channel is being closed.
bool awaitRequest()
{
    zmq_pollitem_t items[] = {{.socket = channel->ZMQControl.get(), .events = ZMQ_POLLIN},
                              {.socket = channel->ZMQSelfReceive.get(), .events = ZMQ_POLLIN}};
    while (zmq_poll(items, std::size(items), -1) < 0)
        if (zmq_errno() != EINTR)
            return false;
    return !(items[1].revents & ZMQ_POLLIN);
}

/// The frames up to and including the empty one that precedes the request; none if no request follows.
std::vector<std::string> receiveEnvelope(void *socket)
{
    std::vector<std::string> envelope;
    do {
        char address[256]; // The longest that ZeroMQ allows.
        const int size = zmq_recv(socket, address, sizeof address, ZMQ_DONTWAIT);
        if (size < 0 || !hasMoreFrames(socket))
            return {};
        envelope.emplace_back(address, std::min<size_t>(size, sizeof address));
    } while (!envelope.back().empty());
    return envelope;
}

void skipUnreadFrames(void *socket)
{
    while (hasMoreFrames(socket) && zmq_recv(socket, nullptr, 0, ZMQ_DONTWAIT) >= 0) {
    }
}

void serveOneRequest(const std::function<void(control::Request &)> &serve)
{
    void *socket = channel->ZMQControl.get();
    std::vector<std::string> envelope = receiveEnvelope(socket);
    if (envelope.empty())
        return;
    channel->replyQueue.sync([&] {
        channel->envelope = std::move(envelope);
        ++channel->requestCount;
    });

    control::Request request{socket};
    serve(request);

    channel->replyQueue.sync([&] {
        channel->envelope.clear();
        skipUnreadFrames(socket);
    });
}

} // namespace

void qozControlReplySend(int type, zmq_msg_t *frames, int count)
{
    channel->replyQueue.sync([&] {
        if (channel->envelope.empty())
            return closeFrames(frames, count);
        void *socket = channel->ZMQControl.get();
        for (const std::string &address : std::exchange(channel->envelope, {}))
            zmq_send(socket, address.data(), address.size(), ZMQ_SNDMORE);
        qozSend("QozControl", socket, type, frames, count, /*dontBlock=*/false, nullptr);
    });
}

std::optional<int> control::Request::readInt()
{
    if (!expectFrame())
        return std::nullopt;
    char *error = nullptr;
    const int value = qozReceiveInt(_socket, &error);
    if (!error)
        return value;
    QOZ_LOG("%s", takeString(error).c_str());
    return std::nullopt;
}

bool control::Request::readBool()
{
    return expectFrame() && qozReceiveBool(_socket, nullptr);
}

std::string control::Request::readText()
{
    return expectFrame() ? takeString(qozReceiveAndCopyString(_socket, nullptr)) : "";
}

bool control::Request::expectFrame()
{
    if (hasMoreFrames(_socket))
        return true;
    QOZ_LOG("A request from the runner has too few frames.");
    return false;
}

bool control::open(void *context, const char *endpoint)
{
    channel->ZMQControl = openSocket(context, ZMQ_ROUTER, 1s);
    channel->ZMQSelfReceive = openSocket(context, ZMQ_PAIR, 0s);
    channel->ZMQSelfSend = openSocket(context, ZMQ_PAIR, 0s);

    const bool isBound = zmq_bind(channel->ZMQControl.get(), endpoint) == 0;
    if (!isBound)
        QOZ_LOG("The composition couldn't start because it couldn't establish communication to be controlled by the "
                "runner : %s",
                zmq_strerror(zmq_errno()));

    const auto succeeded = [](int result, const char *attempt) {
        if (const int code = zmq_errno(); result != 0)
            QOZ_LOG("Couldn't %s socket: %s (%d)", attempt, zmq_strerror(code), code);
        return result == 0;
    };
    const bool isSelfBound = succeeded(zmq_bind(channel->ZMQSelfReceive.get(), selfEndpoint), "bind self-receive");
    const bool isSelfConnected = succeeded(zmq_connect(channel->ZMQSelfSend.get(), selfEndpoint), "connect self-send");
    return isBound && isSelfBound && isSelfConnected;
}

void control::startServing(std::function<void(Request &)> serve)
{
    channel->server.enter();
    platform::runInBackground([serve = std::move(serve)] {
        while (awaitRequest())
            serveOneRequest(serve);
        channel->server.leave();
    });
}

void control::close()
{
    if (channel->ZMQSelfSend && zmq_send(channel->ZMQSelfSend.get(), "", 1, ZMQ_DONTWAIT) < 0) {
        const int code = zmq_errno();
        QOZ_LOG("Couldn't break: %s (%d)", zmq_strerror(code), code);
    }
    channel->server.wait();
    channel->replyQueue.sync([] {
        channel->ZMQSelfSend.reset();
        channel->ZMQSelfReceive.reset();
        channel->ZMQControl.reset();
    });
}

uint64_t control::currentRequest()
{
    return channel->replyQueue.sync([] { return channel->requestCount; });
}

void control::replyAndKillProcess(QozControlRequest type, uint64_t request)
{
    // Keeping the queue to the end keeps everyone else from the socket. A later request may still be being read, and
    // then the socket is the server's.
    channel->replyQueue.sync([&] {
        if (channel->requestCount == request)
            qozControlReplySend(type, nullptr, 0);
        std::this_thread::sleep_for(replyGrace);
        std::raise(SIGKILL);
    });
    std::abort();
}
