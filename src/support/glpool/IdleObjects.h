// The objects that wait in a pool to be used again, and are disposed of when they have waited too long.
#pragma once

#include "platform/core/Immortal.h"
#include "platform/core/Timer.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>
#include <utility>

namespace qoz {

/// An `Object` has a `lifetime` and a `dispose()`. Those still waiting at exit are only destroyed, since the GL driver
/// is about to shut down; for the same reason a pool of GL objects must not be touched before there is a context.
template <class Object>
class IdleObjects {
public:
    static IdleObjects &shared()
    {
        static Immortal<IdleObjects> instance;
        [[maybe_unused]] static const int registration = std::atexit([] { instance->close(); });
        return *instance;
    }

    /// Prefers the youngest, so that a surplus grows old.
    template <class Predicate>
    std::optional<Object> take(Predicate isSuitable)
    {
        std::lock_guard lock{_mutex};
        const auto found = std::ranges::find_if(_entries, isSuitable, &Entry::object);
        if (found == _entries.end())
            return std::nullopt;
        std::optional object{std::move(found->object)};
        _entries.erase(found);
        return object;
    }

    void put(Object object)
    {
        std::lock_guard lock{_mutex};
        if (_isClosed)
            return;
        _entries.push_front({std::move(object), platform::Clock::now()});
        scheduleSweep();
    }

private:
    struct Entry {
        Object object;
        platform::Clock::time_point since;
    };

    void scheduleSweep()
    {
        if (!_entries.empty() && !std::exchange(_isSweepScheduled, true))
            platform::runAfter(Object::lifetime / 4, [this] { sweep(); });
    }

    void sweep()
    {
        std::lock_guard lock{_mutex};
        for (; !_entries.empty() && platform::Clock::now() - _entries.back().since > Object::lifetime;
             _entries.pop_back())
            _entries.back().object.dispose();
        _isSweepScheduled = false;
        scheduleSweep();
    }

    void close()
    {
        std::lock_guard lock{_mutex};
        _isClosed = true;
        _entries.clear();
    }

    std::mutex _mutex;
    std::deque<Entry> _entries; ///< Youngest first.
    bool _isSweepScheduled = false;
    bool _isClosed = false;
};

} // namespace qoz
