/*
 * Each class guards a plain count with a mutex, and waits on a condition variable until the count
 * lets it go on.
 */
#include "platform/core/Semaphore.h"

namespace qoz::platform {

void Semaphore::wait()
{
    std::unique_lock lock{_mutex};
    _signalled.wait(lock, [this] { return _count > 0; });
    --_count;
}

bool Semaphore::tryWait()
{
    std::lock_guard lock{_mutex};
    if (_count <= 0)
        return false;
    --_count;
    return true;
}

bool Semaphore::waitFor(std::chrono::duration<double> limit)
{
    std::unique_lock lock{_mutex};
    if (!_signalled.wait_for(lock, limit, [this] { return _count > 0; }))
        return false;
    --_count;
    return true;
}

void Semaphore::signal()
{
    std::lock_guard lock{_mutex};
    ++_count;
    // Notified under the lock, so that a woken waiter can't return and destroy the semaphore while
    // this thread still uses the condition variable.
    _signalled.notify_one();
}

void Group::enter()
{
    std::lock_guard lock{_mutex};
    ++_members;
}

void Group::leave()
{
    std::lock_guard lock{_mutex};
    if (--_members == 0)
        _emptied.notify_all();
}

void Group::wait()
{
    std::unique_lock lock{_mutex};
    _emptied.wait(lock, [this] { return _members == 0; });
}

} // namespace qoz::platform
