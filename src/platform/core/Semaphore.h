// Waiting for other threads: a counting semaphore, and a group that counts unfinished work.
// Whoever returns from a wait may destroy the object at once.
#pragma once

#include <condition_variable>
#include <mutex>

namespace qoz::platform {

/// Unlike a mutex, it may be signalled by another thread than the one that waited.
class Semaphore {
public:
    explicit Semaphore(long count = 0) : _count{count} {}

    void wait();
    /// Takes the semaphore only if that needs no waiting.
    [[nodiscard]] bool tryWait();
    [[nodiscard]] bool waitFor(std::chrono::duration<double> limit);
    void signal();

private:
    std::mutex _mutex;
    std::condition_variable _signalled;
    long _count;
};

class Group {
public:
    void enter();
    void leave();
    /// Returns once everyone who entered has left.
    void wait();

private:
    std::mutex _mutex;
    std::condition_variable _emptied;
    long _members = 0;
};

} // namespace qoz::platform
