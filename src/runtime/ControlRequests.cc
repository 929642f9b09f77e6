/*
 * Turns a runner's request into calls on the runtime and a reply. `serveRequest` reads the type,
 * `carryOut` reads the arguments that belong to it and does the work, and the frames it returns
 * are sent back. Arguments come off the socket in the order of the read calls, so that order is
 * part of the protocol. A request without a result is answered with no data frames, once its work
 * is done.
 */
#include "runtime/ControlRequests.h"

#include "base/CompositionEntry.h"
#include "base/Json.h"
#include "base/Strings.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Process.h"
#include "platform/core/Timer.h"
#include "runtime/CompositionDiff.h"
#include "runtime/QozRuntime.h"
#include "runtime/Telemetry.h"
#include "runtime/loop/QozEventLoop.h"
#include "support/heap/Retained.h"

using namespace qoz;
using namespace qoz::runtime;
using namespace std::chrono_literals;
using control::Request;

namespace {

/// A reply of one text, which is freed.
Frames textReply(char *text)
{
    return Frames{CString{text}.get()};
}

Frames textsReply(const char *const *texts, int count)
{
    Frames reply;
    for (int i = 0; i < count; ++i)
        reply.add(texts[i]);
    return reply;
}

// The published names, types and details are all sent with this count, so that a frame's position
// identifies the port in each of the three replies.
Frames inputsReply(const char *const *texts)
{
    return textsReply(texts, getPublishedInputPortCount());
}

Frames outputsReply(const char *const *texts)
{
    return textsReply(texts, getPublishedOutputPortCount());
}

Frames summaryReply(const std::string &port)
{
    return textReply(qozGetPortValue(port.c_str(), QozSerialization_Summary));
}

Frames publishedInputDetailsReply()
{
    Frames reply;
    for (int i = 0; i < getPublishedInputPortCount(); ++i) {
        const char *details = getPublishedInputPortDetails()[i];
        const CString merged{QozRuntime_mergeEnumDetails(getPublishedInputPortTypes()[i], details)};
        // The merge yields null for a port whose type is no enumeration; its details are then sent
        // as they are.
        reply.add(orElse(merged.get(), details));
    }
    return reply;
}

Frames getValue(Request &request, char *(*get)(const char *, bool))
{
    // Read in a statement of its own, because C++ leaves open which argument of a call is
    // evaluated first, and the flag's frame precedes the port's.
    const bool isInterprocess = request.readBool();
    return textReply(get(request.readText().c_str(), isInterprocess));
}

Frames setValue(Request &request, void (*set)(const char *, const char *))
{
    const std::string port = request.readText();
    set(port.c_str(), request.readText().c_str());
    return Frames{};
}

Frames startWatching(Request &request)
{
    const std::string port = request.readText();
    // Watching starts before the summary is taken. The other way round, a change between the two
    // steps would be in neither the summary nor the telemetry.
    telemetry::setWatching(port, true);
    return summaryReply(port);
}

void stop(Request &request)
{
    // A garbled time-out is no reason to be killed.
    const int timeout = request.readInt().value_or(-1);
    const bool isBeingReplaced = request.readBool();

    // The request's number is captured now, on the control queue. With a time-out of 5, a process
    // that is still alive after five seconds is killed, and the number lets the kill answer this
    // stop but not a later request. A negative time-out sets no timer.
    if (timeout >= 0)
        platform::runAfter(std::chrono::seconds{timeout}, [request = control::currentRequest()] {
            if (QozEventLoop_mayBeTerminated())
                control::replyAndKillProcess(QozControlStop, request);
        });
    // Done before the stop, so that `isNodeInBothCompositions` finds no diff while the instances
    // are torn down and no node counts as living on.
    if (!isBeingReplaced)
        discardCompositionDiff();
    stopComposition(isBeingReplaced);
    // The main loop is still there to do this: `stopComposition` has only queued the loop's end,
    // and that waits on the control queue until this request is finished.
    if (timeout >= 0) {
        // What the closing windows still have to release is no leak.
        platform::runOnMainThread([] { QozEventLoop_processEvent(QozEventLoop_RunOnce); });
        QozHeap_report();
    }
}

/// The reply's data frames.
Frames carryOut(QozControlRequest type, Request &request)
{
    // clang-format off
    switch (type) {
    case QozControlStop:                           stop(request); break;
    case QozControlPause:                          pauseComposition(); break;
    case QozControlUnpause:                        unpauseComposition(); break;

    case QozControlSetInputPortValue:              return setValue(request, qozSetInputPortValue);
    case QozControlGetInputPortValue:              return getValue(request, getInputPortString);
    case QozControlGetOutputPortValue:             return getValue(request, getOutputPortString);
    // One case serves both directions, since the port's identifier alone selects the value.
    case QozControlGetInputPortSummary:
    case QozControlGetOutputPortSummary:           return summaryReply(request.readText());
    case QozControlFireTriggerPortEvent:           fireTriggerPortEvent(request.readText().c_str()); break;

    case QozControlGetPublishedInputPortNames:     return inputsReply(getPublishedInputPortNames());
    case QozControlGetPublishedOutputPortNames:    return outputsReply(getPublishedOutputPortNames());
    case QozControlGetPublishedInputPortTypes:     return inputsReply(getPublishedInputPortTypes());
    case QozControlGetPublishedOutputPortTypes:    return outputsReply(getPublishedOutputPortTypes());
    case QozControlGetPublishedInputPortDetails:   return publishedInputDetailsReply();
    case QozControlGetPublishedOutputPortDetails:  return outputsReply(getPublishedOutputPortDetails());
    case QozControlFirePublishedInputPortEvent:    firePublishedInputPortEvent(request.readText().c_str()); break;
    case QozControlSetPublishedInputPortValue:     return setValue(request, setPublishedInputPortValue);
    case QozControlGetPublishedInputPortValue:     return getValue(request, getPublishedInputPortValue);
    case QozControlGetPublishedOutputPortValue:    return getValue(request, getPublishedOutputPortValue);

    // Slows the statistics down from the interval of 1 ms that is set when the runner is first
    // served.
    case QozControlSlowStats:                      telemetry::sendStatsEvery(500ms); break;
    case QozControlStartInputPortDataTelemetry:
    case QozControlStartOutputPortDataTelemetry:   return startWatching(request);
    case QozControlStopInputPortDataTelemetry:
    case QozControlStopOutputPortDataTelemetry:    telemetry::setWatching(request.readText(), false); break;
    case QozControlStartEventTelemetry:            telemetry::setSendingEvents(true); break;
    case QozControlStopEventTelemetry:             telemetry::setSendingEvents(false); break;
    case QozControlStartAllTelemetry:              telemetry::setSendingAll(true); break;
    case QozControlStopAllTelemetry:               telemetry::setSendingAll(false); break;
    }
    // clang-format on
    return Frames{};
}

} // namespace

void control::serveRequest(Request &request)
{
    const int type = request.readInt().value_or(-1);
    // The two constants are taken as the ends of the enumeration. A type added outside them would
    // be dropped here without an answer.
    if (type < QozControlStop || type > QozControlStopAllTelemetry)
        return;
    // The result stays valid until `carryOut` begins, because a stop is also work on the control
    // queue and can't slip in between.
    if (wasStopCompositionCalled()) {
        // There is no composition left to ask, but a wish for a stop has come true.
        if (type == QozControlStop)
            qozControlReplySend(type, nullptr, 0);
        return;
    }
    Frames reply = carryOut(static_cast<QozControlRequest>(type), request);
    qozControlReplySend(type, reply.data(), reply.count());
}

char *getInputPortString(const char *portIdentifier, bool isInterprocess)
{
    return qozGetPortValue(portIdentifier, isInterprocess ? QozSerialization_InterprocessText : QozSerialization_Text);
}

char *getOutputPortString(const char *portIdentifier, bool isInterprocess)
{
    return getInputPortString(portIdentifier, isInterprocess);
}

char *QozRuntime_mergeEnumDetails(const char *typeName, const char *details)
{
    using platform::findSymbol;
    const std::string type = orElse(typeName);
    // An enumeration is recognized by the functions that exist for it. For a type named `Color`
    // these are `Color_getAllowedValues`, `Color_getJson`, `Color_getSummary`,
    // `QozListGetCount_Color` and `QozListGetValue_Color`; if one is missing, the result is null.
    auto *getAllowedValues = findSymbol<void *()>((type + "_getAllowedValues").c_str());
    auto *getJson = findSymbol<json_object *(uint64_t)>((type + "_getJson").c_str());
    auto *getSummary = findSymbol<char *(uint64_t)>((type + "_getSummary").c_str());
    auto *getCount = findSymbol<uint64_t(void *)>(("QozListGetCount_" + type).c_str());
    auto *getItem = findSymbol<uint32_t(void *, uint64_t)>(("QozListGetValue_" + type).c_str());
    const json::Owned merged = json::parse(details);
    if (!getAllowedValues || !getJson || !getSummary || !getCount || !getItem
        || !json_object_is_type(merged.get(), json_type_object))
        return nullptr;

    json_object *menuItems = json::makeArray({});
    const Retained values{getAllowedValues()};
    // List positions start at 1 and include the count: three values are read at 1, 2 and 3.
    for (uint64_t index = 1; index <= getCount(values); ++index) {
        const uint32_t value = getItem(values, index);
        // Owns the JSON from which `text` is taken, so it has to outlive the making of the menu
        // item. A value that yields no text is left out of the menu.
        const json::Owned key{getJson(value)};
        if (const char *text = json::string(key.get()))
            json_object_array_add(menuItems,
                                  json::makeObject({{"value", json::makeString(text)},
                                                    {"name", json::makeString(CString{getSummary(value)}.get())}}));
    }
    // Hands the array over to `merged`, which frees it, and replaces any "menuItems" that the
    // details already had.
    json_object_object_add(merged.get(), "menuItems", menuItems);
    // The serialized text belongs to `merged` and goes away with it, so the caller gets a copy.
    return copyString(json_object_to_json_string(merged.get()));
}
