// How the nodes of "- 2 Rilk 1" are set and joined. `Plan.h` works out what follows from it, and checks it.
#pragma once

#include "composition/References.h"

namespace qoz::composition {

// One starting value. Context init looks each data port up here and takes the first match, so a
// second entry for the same port would have no effect; a port that is not listed is assigned from
// an empty text. The text must be JSON of the port's type, which is why strings carry quotes of
// their own: "1023" for the frequency bins is a string, while 32 for a number of points is a
// number. An input with a cable may be listed too: `CutList4__itemCount` starts at 1, although
// `Round2__rounded` feeds it.
struct Constant {
    PortRef port;
    const char *text;
};

/// What inputs hold at first, as JSON. Every other port starts with its type's default.
inline constexpr Constant constants[] = {
    {"ReceiveLiveAudio__device", "null"},
    {"MakeList66__1", R"("Amount")"},
    {"MakeList38__1", "0.0030000000000000001"},
    {"MakeList4__1", R"({"r":0,"g":0,"b":0,"a":1})"},
    {"MakeColorLayer__color", R"({"r":1,"g":0,"b":0.50196081399917603,"a":1})"},
    {"MakeColorLayer__center", R"({"x":0,"y":0})"},
    {"MakeColorLayer__rotation", "0.0"},
    {"MakeColorLayer__width", "1"},
    {"MakeColorLayer__height", "1"},
    {"AdjustLoudness__loudness", "0.14999999999999999"},
    {"CalculateAmplitudeForFrequencies__frequencyBins", R"("1023")"},
    {"CalculateAmplitudeForFrequencies__frequencyBinAveraging", R"("none")"},
    {"ConvertIntegerToRealNumber__integer", "0"},
    {"MakeList27__2", "0.29999999999999999"},
    {"Round2__real", "0.0"},
    {"CutList4__startPosition", "1"},
    {"CutList4__itemCount", "1"},
    {"MakePointsAlongCurve__startPosition", "1"},
    {"MakePointsAlongCurve__endPosition", "0.10000000000000001"},
    {"MakePointsAlongCurve__curve", R"("exponential")"},
    {"MakePointsAlongCurve__easing", R"("in")"},
    {"MakePointsAlongCurve__numberOfPoints", "32"},
    {"MakeParametricPoints__time", "0"},
    {"MakeParametricPoints__xExpression", R"json("sin(u)")json"},
    {"MakeParametricPoints__yExpression", R"json("cos(u)")json"},
    {"MakeParametricPoints__zExpression", R"("0")"},
    {"MakeParametricPoints__subdivisions", "16"},
    {"MakeParametricPoints__uMin", "0.0"},
    {"MakeParametricPoints__uMax", "-360"},
    {"ScaleList4__scale", R"({"x":0.25,"y":0.25})"},
    {"ConvertIntegerToRealNumber2__integer", "0"},
    {"Calculate__expression",
     R"({"expressions":["(360\/Amount)*(Amount-1)+90"],"inputVariables":["Amount"],"outputVariables":["result"]})"},
    {"ScaleList5__scale", "0.5"},
    {"MakePointsAlongCurve5__startPosition", "90"},
    {"MakePointsAlongCurve5__endPosition", "1."},
    {"MakePointsAlongCurve5__curve", R"("linear")"},
    {"MakePointsAlongCurve5__easing", R"("in")"},
    {"MakePointsAlongCurve5__numberOfPoints", "32"},
    {"CopyLayer__translations", R"([{"x":0,"y":0}])"},
    {"CopyLayer__rotations", "[0]"},
    {"CopyLayer__scales", R"([{"x":1,"y":1}])"},
    {"Curve2__endPosition", "-360"},
    {"Curve2__duration", "12"},
    {"Curve2__curve", R"("linear")"},
    {"Curve2__easing", R"("in")"},
    {"Curve2__loop", R"("loop")"},
    {"CombineLayers__center", R"({"x":0,"y":0})"},
    {"CombineLayers__rotation", "0"},
    {"CombineLayers__scale", R"({"x":1,"y":1})"},
    {"MakeLinearGradientLayer__colors", R"([{"r":1,"g":1,"b":1,"a":1},{"r":0,"g":0,"b":0,"a":1}])"},
    {"MakeLinearGradientLayer__gradientStart", R"({"x":-1,"y":0})"},
    {"MakeLinearGradientLayer__gradientEnd", R"({"x":1,"y":0})"},
    {"MakeLinearGradientLayer__gradientNoiseAmount", "1"},
    {"MakeLinearGradientLayer__layerCenter", R"({"x":0.0,"y":0.0})"},
    {"MakeLinearGradientLayer__layerRotation", "0.0"},
    {"MakeLinearGradientLayer__layerWidth", "2.0"},
    {"MakeLinearGradientLayer__layerHeight", "2.0"},
    {"ChangeMouseCursor__cursor", R"("none")"},
};

// One connection from an output to an input, for values and for pure events alike. An output may
// appear in several cables: `AllowChanges2__changedValue` feeds four inputs, so one changed count
// reaches both curves, the parametric points and the conversion to a real number. No input is the
// end of more than one cable here, so a connected input has a single source. A new cable can also
// make one chain depend on another, so look at `chains` whenever this table changes.
struct Cable {
    PortRef from, to;
};

/// An output serves its cables in this order.
inline constexpr Cable cables[] = {
    {"ReceiveLiveAudio__receivedChannels", "HoldList2__newValue"},
    {"FireOnStart__started", "ChangeMouseCursor__refresh"},
    {"FireOnStart__started", "MakeColorLayer__refresh"},
    {"FireOnStart__started", "MakeLinearGradientLayer__refresh"},
    {"MakeList66__list", "MakeDictionary2__keys"},
    {"MakeList10__list", "HoldList2__initialValue"},
    {"MakeList38__list", "MergeXYLists3__y"},
    {"MakeList4__list", "MakeLinearGradientLayer__colors"},
    {"MakeColorLayer__layer", "CopyLayer__layer"},
    {"HoldList2__heldValue", "AdjustLoudness__samples"},
    {"AdjustLoudness__adjustedSamples", "MixAudioChannels__samples"},
    {"MixAudioChannels__mixedSamples", "CalculateAmplitudeForFrequencies__samples"},
    {"CalculateAmplitudeForFrequencies__amplitudes", "CountItemsInList3__list"},
    {"CalculateAmplitudeForFrequencies__amplitudes", "CutList4__list"},
    {"CountItemsInList3__itemCount", "AllowChanges3__value"},
    {"AllowChanges3__changedValue", "ConvertIntegerToRealNumber__integer"},
    {"ConvertIntegerToRealNumber__real", "MakeList27__1"},
    {"MakeList27__list", "Multiply__values"},
    {"Multiply__product", "Round2__real"},
    {"Round2__rounded", "CutList4__itemCount"},
    {"CutList4__partialList", "CountItemsInList10__list"},
    {"CutList4__partialList", "MultiplyLists3__list1"},
    {"CountItemsInList10__itemCount", "AllowChanges2__value"},
    {"AllowChanges2__changedValue", "MakeParametricPoints__subdivisions"},
    {"AllowChanges2__changedValue", "ConvertIntegerToRealNumber2__integer"},
    {"AllowChanges2__changedValue", "MakePointsAlongCurve__numberOfPoints"},
    {"AllowChanges2__changedValue", "MakePointsAlongCurve5__numberOfPoints"},
    {"MakePointsAlongCurve__points", "MultiplyLists3__list2"},
    {"MultiplyLists3__productList", "MergeXYLists4__x"},
    {"MultiplyLists3__productList", "MergeXYLists4__y"},
    {"MultiplyLists3__productList", "ScaleList5__list"},
    {"MakeParametricPoints__points", "Convert3DPointListTo2DPointList3__xyz"},
    {"Convert3DPointListTo2DPointList3__xy", "ScaleList4__list"},
    {"ScaleList4__scaledList", "AddLists3__list2"},
    {"ScaleList4__scaledList", "MultiplyLists9__list1"},
    {"ConvertIntegerToRealNumber2__real", "MakeList65__1"},
    {"MakeList65__list", "MakeDictionary2__values"},
    {"MakeDictionary2__dictionary", "Calculate__values"},
    {"Calculate__result", "MakePointsAlongCurve5__endPosition"},
    {"MergeXYLists4__points", "MultiplyLists9__list2"},
    {"MultiplyLists9__productList", "AddLists3__list1"},
    {"ScaleList5__scaledList", "MergeXYLists3__x"},
    {"MergeXYLists3__points", "CopyLayer__scales"},
    {"AddLists3__summedList", "CopyLayer__translations"},
    {"MakePointsAlongCurve5__points", "CopyLayer__rotations"},
    {"CopyLayer__copies", "MakeList9__1"},
    {"MakeList9__list", "CombineLayers__layers"},
    {"Curve2__value", "CombineLayers__rotation"},
    {"CombineLayers__layer", "MakeList3__2"},
    {"MakeLinearGradientLayer__layer", "MakeList3__1"},
    {"ChangeMouseCursor__property", "MakeList5__1"},
    {"MakeList5__list", "RenderLayersToWindow__setWindowProperties"},
    {"MakeList3__list", "RenderLayersToWindow__layers"},
    {"RenderLayersToWindow__requestedFrame", "Curve2__time"},
    {"RenderLayersToWindow__requestedFrame", "HoldList2__refresh"},
};

/// What becomes of an event while the trigger's previous one is still waiting for its nodes.
enum class Throttling { enqueue, drop };

// A port that starts events, with its policy for events that come too fast. Under `drop`, `fire`
// must get the port's trigger semaphore without waiting, or the event is reported as dropped;
// `runEvent` signals it once the event has its nodes and has stored its value, or at once if the
// composition is paused. Under `enqueue` the semaphore is left alone and the events line up in the
// trigger's serial queue, however many there are.
struct Trigger {
    PortRef port;
    Throttling throttling;
};

// A trigger's position here is the index that `fire` takes, and it selects the entry of
// `triggerPlans` as well. Take frames 1, 2 and 3: while the chains of frame 1 run, frame 2 is
// admitted and waits for the nodes; if frame 3 comes during that wait, it is dropped, so late
// frames do not pile up. The start event is enqueued because it never comes again. No cable leaves
// `showedWindow`, so its event has no chain. A new trigger also needs its function set in
// `qozSetup`.
inline constexpr Trigger triggers[] = {
    {"FireOnStart__started", Throttling::enqueue},
    {"ReceiveLiveAudio__receivedChannels", Throttling::drop},
    {"RenderLayersToWindow__showedWindow", Throttling::enqueue},
    {"RenderLayersToWindow__requestedFrame", Throttling::drop},
};

/// Nodes that an event executes one after another. The chains of one event run side by side, as their cables allow.
struct Chain {
    // After the trigger's identifier comes that of the chain's first node, then the word worker.
    // The trigger part is needed because a node can belong to chains of several triggers:
    // `HoldList2` is alone in the chain for `receivedChannels`, but leads four nodes in the one
    // for `requestedFrame`. Keep the name in step when the first node changes.
    std::string_view worker; ///< Begins with the identifier of the trigger whose events run the chain.
    NodeSet nodes;
};

// A chain starts when the last of its predecessors has finished. `CutList4` takes the amplitudes
// from the `HoldList2` chain and the item count from the `CountItemsInList3` chain, so it has a
// chain of its own that waits for both. List nodes in the order in which values flow, and a node
// only once per trigger: it is released after its turn, and a second release would let two events
// hold it. Events.cc keeps the finished chains as bits of a 64-bit word, which limits this table
// to 64 entries.
inline constexpr Chain chains[] = {
    {"FireOnStart__started__MakeColorLayer__worker", {"MakeColorLayer", "CopyLayer", "MakeList9", "CombineLayers"}},
    {"FireOnStart__started__MakeLinearGradientLayer__worker", {"MakeLinearGradientLayer"}},
    {"FireOnStart__started__ChangeMouseCursor__worker", {"ChangeMouseCursor", "MakeList5"}},
    {"FireOnStart__started__MakeList3__worker", {"MakeList3"}},
    {"FireOnStart__started__RenderLayersToWindow__worker", {"RenderLayersToWindow"}},

    {"ReceiveLiveAudio__receivedChannels__HoldList2__worker", {"HoldList2"}},

    {"RenderLayersToWindow__requestedFrame__HoldList2__worker",
     {"HoldList2", "AdjustLoudness", "MixAudioChannels", "CalculateAmplitudeForFrequencies"}},
    {"RenderLayersToWindow__requestedFrame__CountItemsInList3__worker",
     {"CountItemsInList3", "AllowChanges3", "ConvertIntegerToRealNumber", "MakeList27", "Multiply", "Round2"}},
    {"RenderLayersToWindow__requestedFrame__CutList4__worker", {"CutList4"}},
    {"RenderLayersToWindow__requestedFrame__CountItemsInList10__worker", {"CountItemsInList10", "AllowChanges2"}},
    {"RenderLayersToWindow__requestedFrame__MakePointsAlongCurve__worker", {"MakePointsAlongCurve"}},
    {"RenderLayersToWindow__requestedFrame__MultiplyLists3__worker", {"MultiplyLists3"}},
    {"RenderLayersToWindow__requestedFrame__MakeParametricPoints__worker",
     {"MakeParametricPoints", "Convert3DPointListTo2DPointList3", "ScaleList4"}},
    {"RenderLayersToWindow__requestedFrame__ConvertIntegerToRealNumber2__worker",
     {"ConvertIntegerToRealNumber2", "MakeList65", "MakeDictionary2", "Calculate"}},
    {"RenderLayersToWindow__requestedFrame__MergeXYLists4__worker", {"MergeXYLists4"}},
    {"RenderLayersToWindow__requestedFrame__MultiplyLists9__worker", {"MultiplyLists9"}},
    {"RenderLayersToWindow__requestedFrame__ScaleList5__worker", {"ScaleList5", "MergeXYLists3"}},
    {"RenderLayersToWindow__requestedFrame__AddLists3__worker", {"AddLists3"}},
    {"RenderLayersToWindow__requestedFrame__MakePointsAlongCurve5__worker", {"MakePointsAlongCurve5"}},
    {"RenderLayersToWindow__requestedFrame__CopyLayer__worker", {"CopyLayer", "MakeList9"}},
    {"RenderLayersToWindow__requestedFrame__Curve2__worker", {"Curve2"}},
    {"RenderLayersToWindow__requestedFrame__CombineLayers__worker",
     {"CombineLayers", "MakeList3", "RenderLayersToWindow"}},
};

} // namespace qoz::composition
