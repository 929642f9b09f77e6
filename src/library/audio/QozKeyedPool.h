// One shared object per key, made when it is first asked for.
#pragma once

#include "support/heap/QozHeap.h"

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

/// `V` points to a block of the heap. The pool holds no references: an object's destroy function removes its key.
/// Any thread may call the pool, but a factory must neither call it nor wait for a thread that might.
template <class K, class V>
class QozKeyedPool {
public:
    using Factory = V (*)(K);

    /// A stalled object may yet let go when its device comes back.
    static constexpr std::chrono::milliseconds stalledPatience{500};

    /// `destroy` is the destroy function of what `factory` makes.
    QozKeyedPool(Factory factory, QozDestroyFunction destroy) : _factory{factory}, _destroy{destroy} {}

    /// Null if the factory gave null, and from then on. If the key's object is being destroyed, waits until it has
    /// removed its key, and makes another; but if that object is stalled, waits no longer than `stalledPatience` and
    /// gives null, saying so in `isStalled`. A `qoz::AddressLease` keeps the result alive until the caller retains it.
    V getSharedInstance(K key, bool *isStalled = nullptr)
    {
        const auto deadline = std::chrono::steady_clock::now() + stalledPatience;
        std::unique_lock lock{_mutex};
        for (;;) {
            if (!_instances.contains(key))
                _instances.emplace(key, _factory(key));
            if (const V instance = _instances[key]; !instance || qoz::AddressLease::cover(instance, _destroy))
                return instance;
            if (!_stalled.contains(key)) {
                _removed.wait(lock);
            } else if (std::chrono::steady_clock::now() < deadline) {
                _removed.wait_until(lock, deadline);
            } else {
                if (isStalled)
                    *isStalled = true;
                return nullptr;
            }
        }
    }

    /// For the destroy function of an object that doesn't let go, to have whoever asks for its key given null rather
    /// than wait, until the object removes its key.
    void stall(K key, V dying)
    {
        std::lock_guard lock{_mutex};
        if (const auto found = _instances.find(key);
            found != _instances.end() && found->second == dying && !qoz::AddressLease::cover(dying, _destroy))
            _stalled.insert(key);
        _removed.notify_all();
    }

    void removeSharedInstance(K key)
    {
        std::lock_guard lock{_mutex};
        _instances.erase(key);
        _stalled.erase(key);
        _removed.notify_all();
    }

private:
    Factory _factory;
    QozDestroyFunction _destroy;
    std::mutex _mutex;
    std::condition_variable _removed;
    std::map<K, V> _instances;
    std::set<K> _stalled; ///< Of the keys whose objects are being destroyed.
};
