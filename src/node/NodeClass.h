// Turns a class's description into operations that a composition can call without knowing the class.
//
// A description is a struct with `identifier`, `title`, `version`, `ports` and the function `event`. That of a stateful
// class adds the type `State` and the functions `init` and `fini`; one with triggers `triggerStart`, and as it needs
// them `triggerUpdate` and `triggerStop`.
//
// The functions take their ports in port order, `refresh` left out:
//  - an input as its value, which the function does not own, optionally followed by `bool`, its event flag;
//  - an output as a pointer through which to store the value, neither retaining it nor releasing the old one,
//    optionally followed by `bool *`, the door;
//  - a trigger as the function to call, on any thread;
//  - anywhere among these `State **`, the cell of the instance data that `init` registered and returned.
// `event` takes every input and output; the others take those they need. A function that does not fit does not compile.
#pragma once

#include "node/Port.h"
#include "runtime/QozRuntimeContext.h"

#include <array>
#include <span>
#include <stdexcept>

namespace qoz::node {

/// The caller holds the node. References to what the operation stores or replaces are settled when it returns.
using Operation = void (*)(NodeContext &);

constexpr Operation noOperation = [](NodeContext &) {};

struct NodeClass {
    std::string_view identifier, title, version;
    std::span<const Port> ports;
    Operation event;

    bool isStateful = false;
    QozDestroyFunction instanceKind = nullptr; ///< What the heap knows the class's instance data by.
    Operation init = noOperation, fini = noOperation;
    Operation triggerStart = noOperation, triggerUpdate = noOperation, triggerStop = noOperation;
};

namespace binding {

enum class Role { input, inputEvent, output, door, trigger, instanceData };

struct Binding {
    Role role;
    size_t port;
};

template <class Class, class Parameter>
constexpr bool isInstanceCell = requires
{
    requires std::is_same_v<Parameter, typename Class::State **>;
};

/// Finds the port of `Parameter`, at or after the last one that was bound.
template <class Class, class Parameter>
constexpr Binding bind(size_t &port)
{
    if (isInstanceCell<Class, Parameter>)
        return {Role::instanceData, 0};
    if (std::is_same_v<Parameter, bool> && Class::ports[port].kind == PortKind::input)
        return {Role::inputEvent, port};
    if (std::is_same_v<Parameter, bool *> && Class::ports[port].kind == PortKind::output)
        return {Role::door, port};
    while (++port < std::size(Class::ports))
        if (const Port &next = Class::ports[port]; next.parameterKey == typeKey<Parameter>())
            return {next.kind == PortKind::input    ? Role::input
                    : next.kind == PortKind::output ? Role::output
                                                    : Role::trigger,
                    port};
    throw std::logic_error{"A parameter of a node class's function fits none of its remaining ports."};
}

template <class Class, class Result, class... Parameters>
constexpr std::array<Binding, sizeof...(Parameters)> bindAll(Result (*)(Parameters...))
{
    [[maybe_unused]] size_t port = 0;
    return {bind<Class, Parameters>(port)...};
}

template <class Class>
constexpr bool eventTakesAllData()
{
    size_t untaken = 0;
    for (const Port &port : Class::ports)
        untaken += port.hasData() && port.kind != PortKind::trigger;
    for (const Binding &binding : bindAll<Class>(Class::event))
        untaken -= binding.role == Role::input || binding.role == Role::output;
    return untaken == 0;
}

/// Lends a function an output's cell, and afterwards moves the port's reference to what the cell then holds.
template <class Value>
class LentOutput {
public:
    explicit LentOutput(void *cell) : _cell{static_cast<Value *>(cell)}, _before{*_cell} {}
    LentOutput(const LentOutput &) = delete;
    ~LentOutput()
    {
        retain(*_cell);
        release(_before);
    }

    operator Value *() { return _cell; }

private:
    Value *_cell;
    const Value _before;
};

/// The same for the instance data, whose cell is untyped.
template <class State>
class LentInstanceData {
public:
    explicit LentInstanceData(void **cell) : _cell{cell}, _state{static_cast<State *>(*cell)} {}
    LentInstanceData(const LentInstanceData &) = delete;
    ~LentInstanceData()
    {
        if (_state != *_cell)
            assignRetained(*_cell, _state);
    }

    operator State **() { return &_state; }

private:
    void **_cell;
    State *_state;
};

template <Role role, class Parameter>
auto argument(NodeContext &node, PortContext &port)
{
    using Pointee = std::remove_pointer_t<Parameter>;
    if constexpr (role == Role::input)
        return *static_cast<Parameter *>(port.data.get());
    else if constexpr (role == Role::inputEvent)
        return port.event;
    else if constexpr (role == Role::output)
        return LentOutput<Pointee>{port.data.get()};
    else if constexpr (role == Role::door)
        return &port.event;
    else if constexpr (role == Role::trigger)
        return reinterpret_cast<Parameter>(port.triggerFunction);
    else
        return LentInstanceData<std::remove_pointer_t<Pointee>>{node.instanceData.get()};
}

template <class Class, class Result, class... Parameters>
Result call(Result (*function)(Parameters...), [[maybe_unused]] NodeContext &node)
{
    [[maybe_unused]] static constexpr auto bindings = bindAll<Class>(decltype(function){});
    return [&]<size_t... i>(std::index_sequence<i...>)
    {
        return function(argument<bindings[i].role, Parameters>(node, *node.portContexts[bindings[i].port])...);
    }
    (std::index_sequence_for<Parameters...>{});
}

template <class Class, auto function>
constexpr Operation operation = [](NodeContext &node) { call<Class>(function, node); };

template <class Class>
constexpr NodeClass describe()
{
    static_assert(eventTakesAllData<Class>(), "The class's event function leaves out an input or an output.");
    NodeClass described{Class::identifier, Class::title, Class::version, Class::ports, operation<Class, Class::event>};
    if constexpr (requires { typename Class::State; }) {
        described.isStateful = true;
        described.instanceKind = deleteBlock<typename Class::State>;
        described.init = [](NodeContext &node) { assignRetained(*node.instanceData, call<Class>(Class::init, node)); };
        described.fini = operation<Class, Class::fini>;
    }
    if constexpr (requires { Class::triggerStart; })
        described.triggerStart = operation<Class, Class::triggerStart>;
    if constexpr (requires { Class::triggerUpdate; })
        described.triggerUpdate = operation<Class, Class::triggerUpdate>;
    if constexpr (requires { Class::triggerStop; })
        described.triggerStop = operation<Class, Class::triggerStop>;
    return described;
}

} // namespace binding

template <class Class>
inline constexpr NodeClass classOf = binding::describe<Class>();

} // namespace qoz::node
