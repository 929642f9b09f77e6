// The instance "Top", as the runtime and the trigger nodes see it.

#include "base/CompositionEntry.h"
#include "composition/Composition.h"
#include "composition/Events.h"
#include "runtime/QozRuntime.h"

using namespace qoz;
using namespace qoz::composition;

namespace {

constexpr const char *top = "Top";

// These are named constants rather than literals at each call because `setTriggerFunction` takes
// its port as a reference template argument, which needs an object with static storage.
constexpr PortRef started = "FireOnStart__started";
constexpr PortRef receivedChannels = "ReceiveLiveAudio__receivedChannels";
constexpr PortRef showedWindow = "RenderLayersToWindow__showedWindow";
constexpr PortRef requestedFrame = "RenderLayersToWindow__requestedFrame";

/// The composition has no published ports.
constexpr const char *noTexts[] = {nullptr};

// `value` points to a value of the port's type, or is null for an event-only trigger. `fire` puts
// it into a cell of its own before it returns, so the callers below may pass the address of a
// parameter. The instance must exist, since the result of `find` is dereferenced.
void fireTop(PortRef port, const void *value)
{
    fire(*Instance::find(top), triggerIndex(port), value);
}

template <const PortRef &port, class Function>
void setTriggerFunction(Function *function)
{
    // The cast below erases the signature, so it is compared here while both types are known: a
    // function that takes a `QozReal` does not compile for the port that carries a window.
    static_assert(port.port().parameterKey == typeKey<Function *>());
    qozSetPortContextTriggerFunction(&Instance::find(top)->port(port), reinterpret_cast<QozTriggerFunction>(function));
}

} // namespace

void Top__02Rilk1__FireOnStart__started()
{
    fireTop(started, nullptr);
}

void Top__02Rilk1__ReceiveLiveAudio__receivedChannels(QozList_QozAudioSamples channels)
{
    fireTop(receivedChannels, &channels);
}

void Top__02Rilk1__RenderLayersToWindow__showedWindow(QozWindowReference window)
{
    fireTop(showedWindow, &window);
}

void Top__02Rilk1__RenderLayersToWindow__requestedFrame(QozReal time)
{
    fireTop(requestedFrame, &time);
}

// Fires a trigger again with the value that its port holds now. An identifier that matches no
// trigger, or null, has no effect.
void fireTriggerPortEvent(const char *portIdentifier)
{
    for (const Trigger &trigger : triggers)
        if (trigger.port.identifier() == std::string_view{orElse(portIdentifier)}) {
            Instance &instance = *Instance::find(top);
            // Holding the node keeps events from replacing the value while `fire` copies it.
            // `fire` only queues, so the new event can wait for this same node until the claim
            // ends with the scope. An event-only port has nothing to read and claims nothing.
            const Claim claim{instance, trigger.port.port().hasData() ? IndexSet::of(trigger.port.node) : IndexSet{}};
            fireTop(trigger.port, instance.cell(trigger.port));
        }
}

void qozSetup()
{
    qozTopLevelCompositionIdentifier = top;
    // Must come before the trigger functions are set, as those are stored in the port contexts
    // built here.
    qoz02Rilk1__compositionContextInit(top);
    setTriggerFunction<started>(Top__02Rilk1__FireOnStart__started);
    setTriggerFunction<receivedChannels>(Top__02Rilk1__ReceiveLiveAudio__receivedChannels);
    setTriggerFunction<showedWindow>(Top__02Rilk1__RenderLayersToWindow__showedWindow);
    setTriggerFunction<requestedFrame>(Top__02Rilk1__RenderLayersToWindow__requestedFrame);
}

void qozCleanup()
{
    qoz02Rilk1__compositionContextFini(top);
}

void qozInstanceInit()
{
    qoz02Rilk1__nodeInstanceInit(top);
}

void qozInstanceFini()
{
    qoz02Rilk1__nodeInstanceFini(top, nullptr);
}

void qozInstanceTriggerStart()
{
    qoz02Rilk1__nodeInstanceTriggerStart(top, nullptr);
}

// Returns after the events already fired have ended, so the instance data can be finalised next.
void qozInstanceTriggerStop()
{
    qoz02Rilk1__nodeInstanceTriggerStop(top, nullptr);
}

char *qozGetPortValue(const char *portIdentifier, int serialization)
{
    return qoz02Rilk1__compositionGetPortValue(top, portIdentifier, serialization, /*isThreadSafe=*/true);
}

void qozSetInputPortValue(const char *portIdentifier, const char *value)
{
    qoz02Rilk1__compositionSetPortValue(top, portIdentifier, value, /*isThreadSafe=*/true, /*updatesNode=*/true,
                                        /*sendsTelemetry=*/true, /*hasOldValue=*/true, /*hasNewValue=*/true);
}

char *qozSerialize()
{
    return qoz02Rilk1__compositionSerialize(top);
}

void qozUnserialize(const char *state)
{
    qoz02Rilk1__compositionUnserialize(top, state);
}

// clang-format off
int getPublishedInputPortCount() { return 0; }
// The lists that go with a count of 0 are not null but hold a single null, so a loop ends at once
// whether it goes by count or by terminator.
int getPublishedOutputPortCount() { return 0; }
const char *const *getPublishedInputPortNames() { return noTexts; }
const char *const *getPublishedOutputPortNames() { return noTexts; }
const char *const *getPublishedInputPortTypes() { return noTexts; }
const char *const *getPublishedOutputPortTypes() { return noTexts; }
const char *const *getPublishedInputPortDetails() { return noTexts; }
const char *const *getPublishedOutputPortDetails() { return noTexts; }
char *getPublishedInputPortValue(const char *, bool) { return nullptr; }
char *getPublishedOutputPortValue(const char *, bool) { return nullptr; }
void setPublishedInputPortValue(const char *, const char *) {}
void firePublishedInputPortEvent(const char *) {}
// clang-format on
