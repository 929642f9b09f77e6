// Holding references: on a handle, or on all the handles in a structure.
#pragma once

#include "support/heap/QozHeap.h"

#include <tuple>
#include <type_traits>
#include <utility>

namespace qoz {

/// A structure says which of its members are reference-counted: `auto handles() const { return std::tie(a, b); }`.
template <class T>
concept HasHandles = requires(const T &value)
{
    value.handles();
};

template <class T>
constexpr bool isCounted = std::is_pointer_v<T> || HasHandles<T>;

template <int (*change)(const void *), class T>
void changeCounts([[maybe_unused]] const T &value)
{
    if constexpr (std::is_pointer_v<T>) {
        if (value)
            change(value);
    } else if constexpr (HasHandles<T>) {
        std::apply([](const auto &...members) { (changeCounts<change>(members), ...); }, value.handles());
    }
}

/// Takes a reference on each handle of `value`; a plain value has none.
template <class T>
void retain(const T &value)
{
    changeCounts<QozRetain>(value);
}

template <class T>
void release(const T &value)
{
    changeCounts<QozRelease>(value);
}

/// Stores `value` in a place that holds a reference to its content.
template <class T>
void assignRetained(T &place, const std::type_identity_t<T> &value)
{
    retain(value);
    release(std::exchange(place, value));
}

/// Destroys what nobody holds of a value that was made and is not wanted after all.
template <class T>
void discard(const T &value)
{
    retain(value);
    release(value);
}

/// Holds a reference for as long as it lives. A value that nobody else retained meanwhile dies with it, so a value
/// that is to be returned with a count of 0 must not pass through one.
template <class T>
class Retained {
public:
    Retained() = default;
    explicit Retained(const T &value) : _value{value} { retain(_value); }
    Retained(const Retained &other) : Retained{other._value} {}
    Retained(Retained &&other) noexcept : _value{std::exchange(other._value, T{})} {}
    ~Retained() { release(_value); }

    Retained &operator=(Retained other) noexcept
    {
        std::swap(_value, other._value);
        return *this;
    }

    void reset(const T &value = {}) { assignRetained(_value, value); }

    const T &get() const { return _value; }
    operator const T &() const { return _value; }

    auto operator->() const
    {
        if constexpr (std::is_pointer_v<T>)
            return _value;
        else
            return &_value;
    }

private:
    T _value{};
};

} // namespace qoz
