// The trigger functions that wait for one kind of event.
#pragma once

#include "platform/core/SerialQueue.h"

#include <set>

/// Any thread may call any operation; they run one at a time. A trigger must not change the set that is firing it.
template <class T>
class QozTriggerSet {
public:
    using Trigger = void (*)(T);

    void addTrigger(Trigger trigger)
    {
        _queue.sync([&] { _triggers.insert(trigger); });
    }

    /// Once this returns, the set is not calling `trigger` any more.
    void removeTrigger(Trigger trigger)
    {
        _queue.sync([&] { _triggers.erase(trigger); });
    }

    int size()
    {
        return _queue.sync([&] { return static_cast<int>(_triggers.size()); });
    }

    /// Calls every trigger, in the order of their addresses. Each retains what it keeps of `value`.
    void fire(T value)
    {
        _queue.sync([&] {
            for (Trigger trigger : _triggers)
                trigger(value);
        });
    }

private:
    qoz::platform::SerialQueue _queue{"QozTriggerSet"};
    std::set<Trigger> _triggers;
};
