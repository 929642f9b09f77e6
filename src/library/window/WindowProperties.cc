// How a GL window applies properties and locks its aspect ratio.

#include "base/QozLog.h"
#include "library/window/QozScreenCommon.h"
#include "library/window/QozWindowOpenGLInternal.h"
#include "platform/gl/OpenGl.h"

#include <cinttypes>

using namespace qoz;
using platform::Rect;
using platform::Size;

namespace {

/// The longest side of a surface that OpenGL can draw into, in pixels.
int longestGlSide(QozWindowOpenGLView &view)
{
    int side = 0;
    // `side` is captured by reference and returned right after, so the call has to be done by
    // then.
    view.executeWithWindowContext([&](QozGlContext) { side = glInteger(GL_MAX_RENDERBUFFER_SIZE); });
    return side;
}

// Keeps the proportions and never enlarges. 1600 x 900 in a room of 1200 x 800 is the wider shape,
// 1.78 against 1.5, and becomes 1200 x 675. 600 x 1000 is narrower and becomes 480 x 800.
Size shrinkToFit(Size size, Size room)
{
    if (size.width <= room.width && size.height <= room.height)
        return size;
    const double ratio = size.width / size.height;
    return ratio >= room.width / room.height ? Size{room.width, room.width / ratio}
                                             : Size{ratio * room.height, room.height};
}

} // namespace

// Properties are applied in list order, so of two with the same type the later one has the last
// word.
void QozWindowOpenGLInternal::setProperties(QozList_QozWindowProperty properties)
{
    for (const QozWindowProperty &property : items(properties))
        apply(property);
}

void QozWindowOpenGLInternal::apply(const QozWindowProperty &property)
{
    switch (property.type) {
    case QozWindowPropertyType_Title:
        return setTitle(orElse(property.title));
    case QozWindowPropertyType_FullScreen:
        return applyFullScreen(property);
    case QozWindowPropertyType_Position: {
        // At a scale of 2, a `left` of 200 pixels becomes 100 points.
        const double unit = pointsPerUnit(property.unit);
        return setWindowedRect({{property.left * unit, property.top * unit}, _contentRectWhenWindowed.size});
    }
    case QozWindowPropertyType_Size:
        return applySize(property);
    case QozWindowPropertyType_AspectRatio:
        return applyAspectRatio(property.aspectRatio);
    case QozWindowPropertyType_AspectRatioReset:
        return unlockAspectRatio();
    case QozWindowPropertyType_Resizable:
        return setResizable(property.resizable);
    case QozWindowPropertyType_Cursor:
        _cursor = property.cursor;
        return applyCursor();
    case QozWindowPropertyType_None:
        return;
    }
}

void QozWindowOpenGLInternal::applyFullScreen(const QozWindowProperty &property)
{
    const std::optional<platform::Screen> wanted = QozScreen_getNSScreen(property.screen);
    // A window that is full-screen elsewhere has to leave that screen before it can fill the
    // wanted one.
    if (!wanted || wanted->id != screen().id)
        setFullScreen(false);
    setFullScreen(property.fullScreen, wanted);
}

void QozWindowOpenGLInternal::applySize(const QozWindowProperty &property)
{
    // The GL limit is in pixels and is divided by the scale to compare it in points: 16384 pixels
    // at a scale of 2 allow 8192 points.
    const double unit = pointsPerUnit(property.unit),
                 longest = std::min(longestSide(), longestGlSide(_glView) / scale());
    const Size size{property.width * unit, property.height * unit};
    if (std::min(size.width, size.height) < 0 || std::max(size.width, size.height) > longest) {
        QOZ_LOG("Error: Couldn't change window size to %" PRId64 "x%" PRId64 ": %s", property.width, property.height,
                format("Each side must be from 0 to %g points long.", longest).c_str());
        return;
    }
    // Set after the check, so that a refused size leaves the earlier choice alone.
    _maintainsPixelSizeWhenBackingChanges = property.unit == QozCoordinateUnit_Pixels;
    setWindowedRect({_contentRectWhenWindowed.origin, size});
}

void QozWindowOpenGLInternal::applyAspectRatio(double ratio)
{
    // Written so that NaN, for which both comparisons are false, is refused too.
    const bool isRealistic = ratio >= 0.0001 && ratio <= 10000;
    if (!isRealistic) {
        QOZ_LOG("Error: Couldn't change window aspect ratio to %g since it's unrealistically narrow.", ratio);
        return;
    }
    const double width = contentRect().size.width;
    // The ratio is locked in whole numbers: a width of 800 and a ratio of 1.5 give 800 to 533. A
    // ratio of 10000 gives a height of 0, which setAspectRatioToWidth raises to 1.
    setAspectRatioToWidth(static_cast<uint32_t>(width), static_cast<uint32_t>(width / ratio));
}

void QozWindowOpenGLInternal::applyCursor()
{
    using enum platform::Cursor;
    // Indexed by QozCursor, so the order must follow its values. A negative value turns into a
    // huge size_t and gets the arrow, like one past the end.
    constexpr platform::Cursor cursors[] = {Invisible, Arrow, Crosshair, OpenHand, ClosedHand, IBeam, Circle};
    setCursor(static_cast<size_t>(_cursor) < std::size(cursors) ? cursors[_cursor] : Arrow);
}

double QozWindowOpenGLInternal::pointsPerUnit(QozCoordinateUnit unit) const
{
    return unit == QozCoordinateUnit_Pixels ? 1 / scale() : 1;
}

void QozWindowOpenGLInternal::setWindowedRect(Rect content)
{
    if (!isFullScreen())
        return setContentRect(content);
    // In full screen the rectangle is just stored, so a position and a size applied one after the
    // other add up.
    _contentRectWhenWindowed = content;
    _restoresContentRect = true;
}

void QozWindowOpenGLInternal::setAspectRatioToWidth(uint32_t width, uint32_t height)
{
    if (width == 0 && height == 0)
        return unlockAspectRatio();
    // A single zero counts as 1, which keeps the division below from dividing by zero.
    const Size ratio{std::max<double>(width, 1), std::max<double>(height, 1)};
    if (ratio == aspectRatio())
        return;

    // Stays set for all the resizing below. A return added in between would have to clear it.
    _programmaticallyResizingWindow = true;
    setAspectRatio(ratio);
    if (isFullScreen()) {
        reshape();
    } else {
        const auto [origin, size] = contentRect();
        // The numbers double as a size: a window the user hasn't resized becomes width x height
        // points. Otherwise it keeps its width, so 1000 points at 16 to 9 get a height of 562.5.
        const Size target = _userResizedWindow ? Size{size.width, size.width * ratio.height / ratio.width} : ratio;
        setContentRect({origin, shrinkToFit(target, largestContent())});
    }
    _programmaticallyResizingWindow = false;
    reportShown();
}

void QozWindowOpenGLInternal::unlockAspectRatio()
{
    // An empty size stands for no lock. A windowed window keeps its present size.
    setAspectRatio({});
    if (isFullScreen())
        reshape();
}
