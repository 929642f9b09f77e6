// Process-wide state that background threads may still touch while the process exits.
#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace qoz {

/// Holds a `T` whose destructor never runs. Meant for variables of static storage duration.
template <class T>
class Immortal {
public:
    template <class... Arguments>
    explicit Immortal(Arguments &&...arguments) : _value{new (_storage) T(std::forward<Arguments>(arguments)...)}
    {}
    Immortal(const Immortal &) = delete;
    Immortal &operator=(const Immortal &) = delete;

    T &operator*() const { return *_value; }
    T *operator->() const { return _value; }

private:
    alignas(T) std::byte _storage[sizeof(T)];
    T *_value;
};

} // namespace qoz
