/*
 * Keeps background work and waiting threads in one line and hands a single turn along it.
 * `_isBusy` tells that the turn is taken or on its way, and `_owner` which thread has it. Whoever
 * ends a turn passes it on, either to a waiting thread through its semaphore or to a pool thread
 * that drains the line.
 */
#include "platform/core/SerialQueue.h"

#include "platform/core/Semaphore.h"

#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace qoz::platform {

class SerialQueue::State : public std::enable_shared_from_this<State> {
public:
    explicit State(std::string label) : label{std::move(label)} {}

    void enqueue(Work work)
    {
        std::lock_guard lock{_mutex};
        _items.push_back({.work = std::move(work)});
        // Only the step from idle to busy starts anything; otherwise whoever has the turn comes
        // upon the item later.
        if (!std::exchange(_isBusy, true))
            passTurn();
    }

    /// False if this thread has the turn already.
    bool takeTurn()
    {
        std::unique_lock lock{_mutex};
        if (_owner == std::this_thread::get_id())
            return false;
        if (std::exchange(_isBusy, true)) {
            // `_isBusy` stays true while the turn is handed over, so no newcomer can slip in
            // before this thread wakes.
            Semaphore turn;
            _items.push_back({.waiter = &turn});
            lock.unlock();
            turn.wait();
            lock.lock();
        }
        _owner = std::this_thread::get_id();
        return true;
    }

    void endTurn()
    {
        std::lock_guard lock{_mutex};
        passTurn();
    }

    const std::string label; ///< For whoever looks at the process in a debugger.

private:
    /// Either background work or a thread that waits to run its own.
    struct Item {
        Work work;
        Semaphore *waiter = nullptr;
    };

    void passTurn()
    {
        _owner = {};
        if (_items.empty()) {
            _isBusy = false;
        } else if (Semaphore *waiter = _items.front().waiter) {
            _items.pop_front();
            waiter->signal();
        } else {
            // The item stays in line for `drain` to take. The closure keeps the state alive when
            // the queue is gone.
            runInBackground([self = shared_from_this()] { self->drain(); });
        }
    }

    void drain()
    {
        std::unique_lock lock{_mutex};
        _owner = std::this_thread::get_id();
        while (!_items.empty() && !_items.front().waiter) {
            Work work = std::move(_items.front().work);
            _items.pop_front();
            lock.unlock();
            work();
            // Destroyed outside the lock, as what the work captured may use this queue in its
            // destructor.
            work = nullptr;
            lock.lock();
        }
        passTurn();
    }

    std::mutex _mutex;
    std::deque<Item> _items;
    bool _isBusy = false;
    std::thread::id _owner;
};

SerialQueue::SerialQueue(std::string label) : _state{std::make_shared<State>(std::move(label))} {}

void SerialQueue::async(Work work)
{
    // The work may destroy this queue before the call returns.
    const std::shared_ptr state = _state;
    state->enqueue(std::move(work));
}

SerialQueue::Turn::Turn(const std::shared_ptr<State> &state) : _state{state}
{
    if (!_state->takeTurn())
        _state.reset();
}

SerialQueue::Turn::~Turn()
{
    if (_state)
        _state->endTurn();
}

} // namespace qoz::platform
