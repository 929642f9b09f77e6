/*
 * Runs a program as a child process and talks to it over two ZeroMQ sockets in a scratch folder.
 * Requests go out on the control socket and each waits for its reply, while telemetry arrives on a
 * subscription that is silent until `subscribe`. Both directions use lists of frames, and an empty
 * list means that nothing came in time. Failed requests for values throw with the child's log.
 */
#include "runner/Runner.h"

#include "harness/Harness.h"

namespace qoz::test {
namespace {

void setOption(void *socket, int option, int value)
{
    zmq_setsockopt(socket, option, &value, sizeof value);
}

void *connect(void *context, int type, const std::string &path)
{
    void *socket = zmq_socket(context, type);
    // Unsent messages are dropped on closing, or ending the context could wait forever for a child
    // that has gone.
    setOption(socket, ZMQ_LINGER, 0);
    // The child may not have bound its end yet, so a quick retry, in milliseconds, keeps the start
    // short.
    setOption(socket, ZMQ_RECONNECT_IVL, 5);
    if (type == ZMQ_REQ) {
        // After a timeout a request socket would refuse to send again. Relaxed mode lets it, and
        // correlation discards a late reply to the earlier request.
        setOption(socket, ZMQ_REQ_RELAXED, true);
        setOption(socket, ZMQ_REQ_CORRELATE, true);
    }
    zmq_connect(socket, ("ipc://" + path).c_str());
    return socket;
}

Multipart receive(void *socket, std::chrono::milliseconds limit)
{
    setOption(socket, ZMQ_RCVTIMEO, static_cast<int>(limit.count()));
    Multipart frames;
    zmq_msg_t received;
    zmq_msg_init(&received);
    // The first frame may time out, which leaves the list empty. After it, reading goes on while
    // the last frame says that more belong to the message.
    while ((frames.empty() || zmq_msg_more(&received)) && zmq_msg_recv(&received, socket, 0) >= 0)
        frames.emplace_back(static_cast<char *>(zmq_msg_data(&received)), zmq_msg_size(&received));
    zmq_msg_close(&received);
    return frames;
}

std::vector<std::string> command(const std::string &program, std::vector<std::string> options,
                                 const ScratchFolder &folder)
{
    options.insert(options.begin(), {program, "--qoz-control=ipc://" + folder / "control",
                                     "--qoz-telemetry=ipc://" + folder / "telemetry", "--qoz-runner-pipe=0"});
    return options;
}

} // namespace

Runner::Runner(const std::string &program, std::vector<std::string> options)
    : _context{zmq_ctx_new()},
      _control{connect(_context, ZMQ_REQ, _folder / "control")},
      _telemetry{connect(_context, ZMQ_SUB, _folder / "telemetry")},
      process{command(program, std::move(options), _folder)}
{}

Runner::~Runner()
{
    // Ending the context blocks until its sockets are closed, so they go first.
    zmq_close(_control);
    zmq_close(_telemetry);
    zmq_ctx_term(_context);
}

Multipart Runner::exchange(const Multipart &request, std::chrono::milliseconds limit)
{
    for (const std::string &bytes : request)
        zmq_send(_control, bytes.data(), bytes.size(), &bytes == &request.back() ? 0 : ZMQ_SNDMORE);
    return receive(_control, limit);
}

std::string Runner::get(const std::string &port)
{
    const Multipart reply = ask(QozControlGetOutputPortValue, false, port);
    if (reply.size() != 2)
        throw std::runtime_error{"No value of " + port + " came back.\n" + process.log()};
    // The text ends at its null byte. Without one, `find` gives `npos` and the whole frame is
    // kept.
    return reply[1].substr(0, reply[1].find('\0'));
}

void Runner::set(const std::string &port, const std::string &value)
{
    // Success is a reply of the bare message type, so anything else, a timeout included, throws.
    if (ask(QozControlSetInputPortValue, port, value) != message(QozControlSetInputPortValue))
        throw std::runtime_error{"Setting " + port + " to " + value.substr(0, 200) + " failed.\n" + process.log()};
}

int Runner::stop()
{
    EXPECT_EQ(ask(QozControlStop, 60, false), message(QozControlStop));
    return process.wait();
}

void Runner::subscribe()
{
    // A prefix of length 0 matches every message. The subscription takes time to reach the
    // publisher and what is sent before is lost, so the first arrival proves that it works.
    zmq_setsockopt(_telemetry, ZMQ_SUBSCRIBE, "", 0);
    EXPECT_FALSE(listen().empty());
}

std::vector<Multipart> Runner::listenUntil(const std::function<bool(const Multipart &)> &isLast)
{
    std::vector<Multipart> heard;
    // Short waits let the deadline be checked even in silence, and a steady flow of messages
    // doesn't extend it.
    for (const auto deadline = std::chrono::steady_clock::now() + 30s; std::chrono::steady_clock::now() < deadline;) {
        Multipart next = listen(100ms);
        // Statistics are left out before `isLast` sees them. The message that ends the wait is
        // kept as the last of the result.
        if (!next.empty() && next[0] != frame(QozTelemetryStats) && isLast(heard.emplace_back(std::move(next))))
            return heard;
    }
    ADD_FAILURE() << "The awaited telemetry didn't come.";
    return heard;
}

std::vector<Multipart> Runner::listenUntil(const Multipart &last)
{
    return listenUntil([&](const Multipart &heard) { return heard == last; });
}

Multipart Runner::listen(std::chrono::milliseconds limit)
{
    return receive(_telemetry, limit);
}

} // namespace qoz::test
