// Plays the runner of a composition in another process. It spells out the bytes of each frame by itself, so that a
// fault in the program's framing cannot cancel out.
#pragma once

#include "base/framing/QozTelemetry.h"
#include "runner/Process.h"

#include <chrono>
#include <functional>

namespace qoz::test {

using Multipart = std::vector<std::string>;

template <class T>
std::string frame(const T &value)
{
    if constexpr (std::is_convertible_v<T, std::string>)
        return std::string{value} + '\0';
    else
        return {reinterpret_cast<const char *>(&value), sizeof value};
}

template <class... Values>
Multipart message(const Values &...values)
{
    return {frame(values)...};
}

class Runner {
public:
    /// The program's runner pipe is its standard input; see `Process::closeInput`.
    explicit Runner(const std::string &program, std::vector<std::string> options = {});
    ~Runner();

    /// The reply; empty if none comes in time, and then the next request may be sent all the same.
    Multipart exchange(const Multipart &request, std::chrono::milliseconds limit = std::chrono::seconds{30});

    template <class... Values>
    Multipart ask(QozControlRequest type, const Values &...values)
    {
        return exchange(message(type, values...));
    }

    /// A port's value as JSON text.
    std::string get(const std::string &port);
    void set(const std::string &port, const std::string &value);

    /// Orders a stop with a generous time-out and returns the exit status.
    int stop();

    /// Returns once telemetry is arriving; from then on none is missed.
    void subscribe();

    /// The telemetry, less statistics, up to and including the first message that satisfies `isLast`.
    std::vector<Multipart> listenUntil(const std::function<bool(const Multipart &)> &isLast);
    std::vector<Multipart> listenUntil(const Multipart &last);

    /// The next telemetry message of any type; empty if none comes in time.
    Multipart listen(std::chrono::milliseconds limit = std::chrono::seconds{20});

private:
    ScratchFolder _folder;
    void *_context, *_control, *_telemetry;

public:
    Process process;
};

} // namespace qoz::test
