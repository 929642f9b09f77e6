// The nodes of "- 2 Rilk 1". `Graph.h` joins them.
#pragma once

#include "node/NodeClass.h"
#include "node/qoz.audio.analyze.fft.h"
#include "node/qoz.audio.loudness.h"
#include "node/qoz.audio.mix.h"
#include "node/qoz.audio.receive.h"
#include "node/qoz.data.hold.list.h"
#include "node/qoz.dictionary.make.h"
#include "node/qoz.event.allowChanges.h"
#include "node/qoz.event.fireOnStart.h"
#include "node/qoz.layer.combine.center.h"
#include "node/qoz.layer.copy.trs.h"
#include "node/qoz.layer.make.color.h"
#include "node/qoz.layer.make.gradient.linear.h"
#include "node/qoz.layer.render.window.h"
#include "node/qoz.list.count.h"
#include "node/qoz.list.cut.h"
#include "node/qoz.list.make.h"
#include "node/qoz.math.add.list.h"
#include "node/qoz.math.calculate.h"
#include "node/qoz.math.multiply.h"
#include "node/qoz.math.multiply.list.h"
#include "node/qoz.math.round.h"
#include "node/qoz.math.scale.list.h"
#include "node/qoz.motion.curve.h"
#include "node/qoz.point.make.curve.h"
#include "node/qoz.point.make.parametric.h"
#include "node/qoz.point.merge.xy.h"
#include "node/qoz.type.integer.real.h"
#include "node/qoz.type.list.point3d.point2d.xy.h"
#include "node/qoz.window.cursor.h"

namespace qoz::composition {

using namespace node;

// Fixes two compile-time tables, nodes and portTypes, in which an entry's position is its index.
// PortRef and NodeSet look identifiers up in them while compiling, so those references follow an
// entry that moves. The order itself carries meaning: reachOf visits the nodes once in ascending
// order, so a node that passes events on must stand above the nodes it feeds, or part of the reach
// is lost. IndexSet keeps one bit per node in 64 bits and allNodes shifts by nodeCount, so the
// table must stay below 64 entries; with the present 44, allNodes is the lowest 44 bits.
struct Node {
    // Must be unique, since nodeIndex returns the first match and a second entry of the same name
    // could never be reached by it. It must not contain two underscores in a row either: PortRef
    // cuts its text at the first pair, so "CutList4__x" is read as node "CutList4" and port "x".
    // creationOrder sorts by this text and not by number, which puts "MakeList10" before
    // "MakeList3".
    const char *identifier;
    // Several entries may refer to one class, as "MakeList38" and "MakeList65" do, so nothing that
    // belongs to a single node can be kept in it; cells, events and instance data are reached
    // through an Instance. The class's last port must be the one its events leave by, because
    // outputOf takes ports.size() - 1, which would wrap around for a class without ports.
    const NodeClass &nodeClass;
    // Written as the fillcolor attribute when the state is serialized, and left out when empty:
    // "ReceiveLiveAudio" gets fillcolor="cyan", "MakeList4" gets no such attribute. Being the last
    // member with a default, it can be omitted from an entry.
    std::string_view tint = {};
};

/// A node's index is its place here. Nodes are always claimed in this order, and every cable but those of a trigger
/// runs down the table.
inline constexpr Node nodes[] = {
    {"ReceiveLiveAudio", classOf<ReceiveLiveAudio>, "cyan"},
    {"FireOnStart", classOf<FireOnStart>, "yellow"},
    {"MakeList66", classOf<MakeList1_QozText>, "orange"},
    {"MakeList10", classOf<MakeList2_QozAudioSamples>, "cyan"},
    {"MakeList38", classOf<MakeList1_QozReal>, "magenta"},
    {"MakeList4", classOf<MakeList1_QozColor>},
    {"MakeColorLayer", classOf<MakeColorLayer>},
    {"HoldList2", classOf<HoldAudioList>, "cyan"},
    {"AdjustLoudness", classOf<AdjustLoudness>, "cyan"},
    {"MixAudioChannels", classOf<MixAudioChannels>},
    {"CalculateAmplitudeForFrequencies", classOf<CalculateAmplitudes>, "cyan"},
    {"CountItemsInList3", classOf<CountRealList>},
    {"AllowChanges3", classOf<AllowIntegerChanges>, "cyan"},
    {"ConvertIntegerToRealNumber", classOf<IntegerToReal>},
    {"MakeList27", classOf<MakeList2_QozReal>, "cyan"},
    {"Multiply", classOf<MultiplyReals>, "cyan"},
    {"Round2", classOf<Round>},
    {"CutList4", classOf<CutRealList>, "cyan"},
    {"CountItemsInList10", classOf<CountRealList>},
    {"AllowChanges2", classOf<AllowIntegerChanges>, "cyan"},
    {"MakePointsAlongCurve", classOf<MakeRealsAlongCurve>},
    {"MultiplyLists3", classOf<MultiplyRealLists>},
    {"MakeParametricPoints", classOf<MakeParametricPoints>},
    {"Convert3DPointListTo2DPointList3", classOf<Points3dTo2d>},
    {"ScaleList4", classOf<ScalePointList>, "tangerine"},
    {"ConvertIntegerToRealNumber2", classOf<IntegerToReal>},
    {"MakeList65", classOf<MakeList1_QozReal>, "orange"},
    {"MakeDictionary2", classOf<MakeDictionary>, "orange"},
    {"Calculate", classOf<Calculate>, "orange"},
    {"MergeXYLists4", classOf<MergeXY>, "tangerine"},
    {"MultiplyLists9", classOf<MultiplyPointLists>, "tangerine"},
    {"ScaleList5", classOf<ScaleRealList>, "magenta"},
    {"MergeXYLists3", classOf<MergeXY>, "magenta"},
    {"AddLists3", classOf<AddPointLists>, "tangerine"},
    {"MakePointsAlongCurve5", classOf<MakeRealsAlongCurve>, "orange"},
    {"CopyLayer", classOf<CopyLayer>},
    {"MakeList9", classOf<MakeList1_QozLayer>},
    {"Curve2", classOf<RealCurve>},
    {"CombineLayers", classOf<CombineLayers>},
    {"MakeLinearGradientLayer", classOf<MakeLinearGradientLayer>},
    {"ChangeMouseCursor", classOf<ChangeMouseCursor>},
    {"MakeList5", classOf<MakeList2_QozWindowProperty>},
    {"MakeList3", classOf<MakeList2_QozLayer>},
    {"RenderLayersToWindow", classOf<RenderLayersToWindow>},
};

/// A port's type index is its type's place here, or for an event-only port the place after the last.
inline constexpr PortType portTypes[] = {
    portType<QozList_QozPoint2d_Type>,
    portType<QozList_QozAudioSamples_Type>,
    portType<QozReal_Type>,
    portType<QozInteger_Type>,
    portType<QozMathExpressionList_Type>,
    portType<QozDictionary_QozText_QozReal_Type>,
    portType<QozAudioSamples_Type>,
    portType<QozAudioBins_Type>,
    portType<QozAudioBinAverageType_Type>,
    portType<QozList_QozReal_Type>,
    portType<QozCursor_Type>,
    portType<QozWindowProperty_Type>,
    portType<QozPoint2d_Type>,
    portType<QozList_QozLayer_Type>,
    portType<QozLayer_Type>,
    portType<QozList_QozPoint3d_Type>,
    portType<QozCurve_Type>,
    portType<QozCurveEasing_Type>,
    portType<QozLoopType_Type>,
    portType<QozText_Type>,
    portType<QozColor_Type>,
    portType<QozList_QozText_Type>,
    portType<QozList_QozColor_Type>,
    portType<QozList_QozWindowProperty_Type>,
    portType<QozAudioInputDevice_Type>,
    portType<QozWindowReference_Type>,
    portType<QozRenderedLayers_Type>,
};

} // namespace qoz::composition
