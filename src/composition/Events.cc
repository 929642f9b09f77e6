#include "composition/Events.h"

#include "composition/Steps.h"
#include "runtime/QozRuntime.h"
#include "runtime/Registry.h"
#include "runtime/Telemetry.h"

namespace qoz::composition {
namespace {

/// What the chains of one event share. The event lasts as long as this does.
class ChainWorkerContext : public std::enable_shared_from_this<ChainWorkerContext> {
public:
    ChainWorkerContext(Instance &instance, IndexSet eventChains) : _instance{instance}, _chains{eventChains}
    {
        _instance.runningEvents().enter();
    }
    ~ChainWorkerContext() { _instance.runningEvents().leave(); }

    void start()
    {
        run(indicesWhere(chainCount, [&](size_t i) { return _chains.contains(i) && chainPredecessors[i].isEmpty(); }));
    }

private:
    /// This thread takes one of the chains that are ready, which spares a hand-over, and the pool takes the rest.
    void run(IndexSet ready)
    {
        while (!ready.isEmpty()) {
            const size_t own = *ready;
            ++ready;
            for (size_t other : ready)
                platform::runInBackground([self = shared_from_this(), other] { self->run(IndexSet::of(other)); });
            for (size_t node : chains[own].nodes) {
                passEventThrough(_instance, node);
                _instance.release(node);
            }
            ready = finish(own);
        }
    }

    /// The chains for which `chain` was the last predecessor to finish.
    IndexSet finish(size_t chain)
    {
        const uint64_t bit = IndexSet::of(chain).bits();
        const IndexSet finished{_finished.fetch_or(bit) | bit};
        return indicesWhere(chainCount, [&](size_t i) {
            return chainPredecessors[i].contains(chain) && finished.includes(chainPredecessors[i]);
        });
    }

    Instance &_instance;
    const IndexSet _chains;
    std::atomic<uint64_t> _finished = 0;
};

/// A cell of its own for a value on its way to the trigger's port; null for an event-only trigger.
std::shared_ptr<void> hold(const Port &port, const void *value)
{
    if (!port.hasData())
        return nullptr;
    std::shared_ptr<void> cell{std::calloc(1, port.type.size), [&port](void *held) {
                                   port.type.clear(held);
                                   std::free(held);
                               }};
    port.type.assign(cell.get(), value);
    return cell;
}

void admitNextEvent(Instance &instance, const Trigger &trigger)
{
    if (trigger.throttling == Throttling::drop)
        instance.port(trigger.port).triggerSemaphore->signal();
}

void runEvent(Instance &instance, const Trigger &trigger, const TriggerPlan &plan, const void *value)
{
    if (isPaused)
        return admitNextEvent(instance, trigger);

    const uint64_t eventId = qozGetNextEventId();
    for (size_t node : plan.claims)
        instance.claim(node, eventId);
    if (value)
        trigger.port.port().type.assign(instance.cell(trigger.port), value);
    admitNextEvent(instance, trigger);

    transmitEvent(instance, trigger.port);
    if (!plan.reach.contains(trigger.port.node))
        instance.release(trigger.port.node);
    std::make_shared<ChainWorkerContext>(instance, plan.chains)->start();
}

} // namespace

void fire(Instance &instance, size_t trigger, const void *value)
{
    const auto &[ref, throttling] = triggers[trigger];
    PortContext &port = instance.port(ref);

    // Held even if it is dropped, so that a value which nobody else holds is freed.
    std::shared_ptr<void> held = hold(ref.port(), value);
    if (throttling == Throttling::drop && !port.triggerSemaphore->tryWait())
        return sendEventDropped(ref.identifier());
    port.triggerQueue->async([&instance, trigger, held = std::move(held)] {
        runEvent(instance, triggers[trigger], triggerPlans[trigger], held.get());
    });
}

} // namespace qoz::composition
