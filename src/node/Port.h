// The ports of a node class, described at compile time.
//
// A node class is a header and a source named after its identifier. The header declares the class's functions and a
// struct that describes it; `NodeClass.h` says what that struct holds and how the two must agree.
#pragma once

#include "type/ValueType.h"

#include <string_view>

namespace qoz::node {

/// A value type's functions, working on the cell in which a port keeps its value. A zeroed cell holds no reference.
struct PortType {
    std::string_view name; ///< Empty for an event-only port, which has no cell.
    size_t size;
    void (*assign)(void *cell, const void *value);
    void (*assignFromText)(void *cell, const char *text);
    void (*clear)(void *cell); ///< Gives up the cell's references. A plain value has none, and stays.
    char *(*getString)(const void *cell);
    char *(*getSummary)(const void *cell);
};

template <class Type>
struct CellFunctions {
    using Value = typename Type::Value;

    static Value &in(void *cell) { return *static_cast<Value *>(cell); }
    static const Value &in(const void *cell) { return *static_cast<const Value *>(cell); }

    static void assign(void *cell, const void *value) { assignRetained(in(cell), in(value)); }
    static void assignFromText(void *cell, const char *text) { assignRetained(in(cell), Type::makeFromString(text)); }
    static void clear(void *cell) { assignRetained(in(cell), isCounted<Value> ? Value{} : in(cell)); }
    static char *getString(const void *cell) { return Type::getString(in(cell)); }
    static char *getSummary(const void *cell) { return Type::getSummary(in(cell)); }

    static constexpr PortType table{Type::name, sizeof(Value), assign, assignFromText, clear, getString, getSummary};
};

template <class Type>
constexpr PortType portType = CellFunctions<Type>::table;

/// A text that differs from one C++ type to the next, so that types can be kept in tables and compared.
template <class T>
constexpr std::string_view typeKey()
{
    return __PRETTY_FUNCTION__;
}

enum class PortKind { input, output, trigger };

/// Whether an event that arrives at an input leaves by the node's output.
enum class Passage {
    open,
    blocked,
    door, ///< The class decides each time.
};

struct Port {
    std::string_view name;
    PortKind kind;
    PortType type{};
    std::string_view parameterKey; ///< The `typeKey` of the parameter by which the class's functions take the port.
    Passage passage = Passage::open;

    constexpr bool hasData() const { return !type.name.empty(); }
};

/// The first port of every class.
constexpr Port refresh{"refresh", PortKind::input};

template <class Type>
constexpr Port input(std::string_view name, Passage passage = Passage::open)
{
    return {name, PortKind::input, portType<Type>, typeKey<typename Type::Value>(), passage};
}

template <class Type>
constexpr Port output(std::string_view name)
{
    return {name, PortKind::output, portType<Type>, typeKey<typename Type::Value *>()};
}

template <class Type>
constexpr Port trigger(std::string_view name)
{
    return {name, PortKind::trigger, portType<Type>, typeKey<void (*)(typename Type::Value)>()};
}

constexpr Port eventTrigger(std::string_view name)
{
    return {name, PortKind::trigger, {}, typeKey<void (*)()>()};
}

} // namespace qoz::node
