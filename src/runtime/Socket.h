// Owning a ZeroMQ socket.
#pragma once

#include <zmq.h>

#include <chrono>
#include <memory>

namespace qoz::runtime {

struct CloseSocket {
    void operator()(void *socket) const { zmq_close(socket); }
};

using Socket = std::unique_ptr<void, CloseSocket>;

/// Once the socket is closed, what it has not sent within `linger` is given up, so that no peer can hold up the exit.
inline Socket openSocket(void *context, int type, std::chrono::milliseconds linger)
{
    Socket socket{zmq_socket(context, type)};
    const int milliseconds = static_cast<int>(linger.count());
    zmq_setsockopt(socket.get(), ZMQ_LINGER, &milliseconds, sizeof milliseconds);
    return socket;
}

} // namespace qoz::runtime
