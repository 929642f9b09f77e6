// One node outside any composition, for testing a class on its own.
#pragma once

#include "composition/Nodes.h"

namespace qoz::test {

template <class Class>
class Lone {
public:
    Lone()
    {
        qozSetNodeContextPortContexts(_node, static_cast<PortContext **>(std::calloc(_ports.size(), sizeof(void *))));
        for (size_t i = 0; i < _ports.size(); ++i)
            _node->portContexts[i] = qozCreatePortContext(std::calloc(1, _ports[i].type.size + 1), false, "");
    }

    ~Lone()
    {
        if (*_node->instanceData)
            node::classOf<Class>.fini(*_node);
        release(*_node->instanceData);
        for (size_t i = 1; i < _ports.size(); ++i)
            _ports[i].type.clear(cell(i));
        qozFreeNodeContext(_node, _ports.size());
    }

    /// Sends an event to each input whose text is not null, and returns the output's text.
    std::string operator()(std::initializer_list<const char *> inputs)
    {
        qozResetNodeContextEvents(_node, _ports.size());
        for (size_t i = 1; i <= inputs.size(); ++i)
            if (const char *text = std::data(inputs)[i - 1]) {
                set(i, text);
                _node->portContexts[i]->event = true;
            }
        if (!*_node->instanceData)
            node::classOf<Class>.init(*_node);
        node::classOf<Class>.event(*_node);
        return takeString(_ports.back().type.getString(cell(_ports.size() - 1)));
    }

    /// Replaces a port's value, without an event.
    void set(size_t port, const char *text) { _ports[port].type.assignFromText(cell(port), text); }

    /// Has the trigger port call `function`, with the signature of the port's trigger.
    template <class Function>
    void setTrigger(size_t port, Function *function)
    {
        _node->portContexts[port]->triggerFunction = reinterpret_cast<QozTriggerFunction>(function);
    }

    /// Runs one of the class's operations, such as `&NodeClass::triggerStart`.
    void perform(node::Operation node::NodeClass::*operation) { (node::classOf<Class>.*operation)(*_node); }

    template <class T>
    T output() const
    {
        return *static_cast<T *>(cell(_ports.size() - 1));
    }

    bool isDoorOpen() const { return _node->portContexts[_ports.size() - 1]->event; }

private:
    void *cell(size_t port) const { return _node->portContexts[port]->data.get(); }

    const std::span<const node::Port> _ports = Class::ports;
    NodeContext *const _node = qozCreateNodeContext(true, false, 0);
};

} // namespace qoz::test
