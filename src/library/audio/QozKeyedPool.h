// One shared object per key, made when it is first asked for.
#pragma once

#include "support/heap/QozHeap.h"

#include <condition_variable>
#include <map>
#include <mutex>

/// `V` points to a block of the heap. The pool holds no references: an object's destroy function removes its key.
/// Any thread may call the pool, but a factory must neither call it nor wait for a thread that might.
template <class K, class V>
class QozKeyedPool {
public:
    using Factory = V (*)(K);

    /// `destroy` is the destroy function of what `factory` makes.
    QozKeyedPool(Factory factory, QozDestroyFunction destroy) : _factory{factory}, _destroy{destroy} {}

    /// Null if the factory gave null, and from then on. If the key's object is being destroyed, waits until it has
    /// removed its key, and makes another. A `qoz::AddressLease` keeps the result alive until the caller retains it.
    V getSharedInstance(K key)
    {
        std::unique_lock lock{_mutex};
        for (;; _removed.wait(lock)) {
            if (!_instances.contains(key))
                _instances.emplace(key, _factory(key));
            if (const V instance = _instances[key]; !instance || qoz::AddressLease::cover(instance, _destroy))
                return instance;
        }
    }

    void removeSharedInstance(K key)
    {
        std::lock_guard lock{_mutex};
        _instances.erase(key);
        _removed.notify_all();
    }

private:
    Factory _factory;
    QozDestroyFunction _destroy;
    std::mutex _mutex;
    std::condition_variable _removed;
    std::map<K, V> _instances;
};
