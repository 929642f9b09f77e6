/*
 * Names CGL pixel format attributes and logs where two formats differ. One table ties each
 * attribute's number to its name and, where there is one, to the property that the platform's
 * format can report. Both public functions work from that table, and the comparison gets its names
 * through the lookup.
 */
#include "library/window/QozCglPixelFormat.h"

#include "base/ModuleDetails.h"
#include "base/QozLog.h"
#include "base/Strings.h"

#include <algorithm>
#include <span>

using namespace qoz;
using platform::GlPixelFormat;

QOZ_MODULE_DETAILS(QozCglPixelFormat, R"({ "title" : "QozCglPixelFormat" })");

namespace {

using Counterpart = GlPixelFormat::Attribute;

// `name` lacks the prefix kCGLPFA, which the lookup adds. A row without a counterpart leaves the
// last field empty.
struct Attribute {
    int number;
    const char *name;
    std::optional<Counterpart> counterpart;
};

/// In the order in which they are compared. The last is not compared.
constexpr Attribute attributes[] = {
    {1, "AllRenderers"},
    {3, "TripleBuffer"},
    {5, "DoubleBuffer", Counterpart::SupportsWindows},
    {8, "ColorSize", Counterpart::ColorSize},
    {11, "AlphaSize", Counterpart::AlphaSize},
    {12, "DepthSize", Counterpart::DepthSize},
    {13, "StencilSize", Counterpart::StencilSize},
    {51, "MinimumPolicy"},
    {52, "MaximumPolicy"},
    {55, "SampleBuffers", Counterpart::SampleBuffers},
    {56, "Samples", Counterpart::Samples},
    {58, "ColorFloat"},
    {59, "Multisample"},
    {60, "Supersample"},
    {61, "SampleAlpha"},
    {70, "RendererID"},
    {72, "NoRecovery"},
    {73, "Accelerated", Counterpart::IsAccelerated},
    {74, "ClosestPolicy"},
    {76, "BackingStore"},
    {77, "BackingVolatile"},
    {84, "DisplayMask"},
    {96, "AllowOfflineRenderers"},
    {97, "AcceleratedCompute"},
    {99, "OpenGLProfile"},
    {101, "SupportsAutomaticGraphicsSwitching"},
    {7, "AuxBuffers"},
    {14, "AccumSize"},
    {57, "AuxDepthStencil"},
    {6, "Stereo"},
    {53, "OffScreen"},
    {80, "Window", Counterpart::SupportsWindows},
    {83, "Compliant", Counterpart::IsCompliant},
    {90, "PBuffer", Counterpart::SupportsPixelBuffers},
    {91, "RemotePBuffer"},
    {71, "SingleRenderer"},
    {75, "Robust"},
    {78, "MPSafe"},
    {81, "MultiScreen"},
    {54, "FullScreen"},
    {128, "VirtualScreenCount"},
};

// An attribute without a counterpart counts as 0 for both formats and so never shows as a
// difference. An empty result means that the query failed, which has then been logged.
std::optional<int> describe(const GlPixelFormat &format, const Attribute &attribute, const char *name)
{
    const std::optional<int> value = attribute.counterpart ? format.describe(*attribute.counterpart) : 0;
    if (!value)
        QOZ_LOG("\tError retrieving PFA %s: %s", name, platform::lastGlFailure());
    return value;
}

} // namespace

// 8 gives "kCGLPFAColorSize", and a number outside the table, such as 9999, gives "unknown
// (9999)".
char *QozCglPixelFormat_getAttributeText(int attribute)
{
    const auto *row = std::ranges::find(attributes, attribute, &Attribute::number);
    return copyString(row == std::end(attributes) ? format("unknown (%d)", attribute) : format("kCGLPFA%s", row->name));
}

// Neither format may be null.
void QozCglPixelFormat_logDiff(const GlPixelFormat *a, const GlPixelFormat *b)
{
    QOZ_LOG("CGLPixelFormat differences:");
    bool isDifferent = false;
    // The shortened span leaves out whichever row is last, so a new row belongs before
    // VirtualScreenCount.
    for (const Attribute &attribute : std::span{attributes, std::size(attributes) - 1}) {
        const CString name{QozCglPixelFormat_getAttributeText(attribute.number)};
        const std::optional<int> first = describe(*a, attribute, name.get());
        // Skipped once the first query has failed, so that one attribute logs one error at most.
        const std::optional<int> second = first ? describe(*b, attribute, name.get()) : std::nullopt;
        // Failed queries are not differences, so "(none)" may follow logged errors. DoubleBuffer
        // and Window share a counterpart, so a difference there appears under both names.
        if (first && second && first != second) {
            QOZ_LOG("\t%30s: %d vs %d", name.get(), *first, *second);
            isDifferent = true;
        }
    }
    if (!isDifferent)
        QOZ_LOG("\t(none)");
}
