/*
 * Describes the desktop's screens, and converts places between the toolkit's coordinates and the
 * module's own, whose zero is the top left corner of the primary screen. Geometry, scale and
 * refresh rate come from the toolkit. The product name comes from the window system, by way of the
 * screen's name, its outputs, their identification blocks and the text in those. Each description
 * asks for it anew and waits for the replies; only the connectors' numbers and one atom are kept
 * between calls.
 */
#include "platform/ui/Screens.h"

#include "platform/ui/Application.h"
#include "platform/ui/Toolkit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <xcb/randr.h>

#include <algorithm>
#include <span>

namespace qoz::platform {
namespace {

// Read at each conversion, since another screen may become the primary one, and the zero moves
// with it.
QPoint desktopOrigin()
{
    return QGuiApplication::primaryScreen()->geometry().topLeft();
}

QScreen *screenWithKeyboard()
{
    const QWindow *window = QGuiApplication::focusWindow();
    return window ? window->screen() : QGuiApplication::primaryScreen();
}

// Names are added and never removed, so a name's place in the list is fixed. If DP-1 is seen first
// and HDMI-1 next, they get 1 and 2, and DP-1 is 1 again when it comes back.
int idOfConnector(const QString &name)
{
    static QStringList seen;
    if (!seen.contains(name))
        seen.append(name);
    return static_cast<int>(seen.indexOf(name)) + 1;
}

/// `XCB_ATOM_NONE` if the window system knows no such name, and so nothing that bears it.
xcb_atom_t atomNamed(std::string_view name)
{
    xcb_connection_t *connection = displayConnection();
    const auto reply = owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, static_cast<uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

/// Those of the desktop's monitor of that name, or else the output of that name.
std::vector<xcb_randr_output_t> outputsShowing(const std::string &screenName)
{
    xcb_connection_t *connection = displayConnection();
    // Monitors bear their names as atoms, so after one lookup it is enough to compare numbers. One
    // monitor may span several outputs.
    if (const xcb_atom_t name = atomNamed(screenName); name != XCB_ATOM_NONE)
        if (const auto monitors = owned(
                xcb_randr_get_monitors_reply(connection, xcb_randr_get_monitors(connection, rootWindow(), 1), nullptr)))
            for (auto i = xcb_randr_get_monitors_monitors_iterator(monitors.get()); i.rem;
                 xcb_randr_monitor_info_next(&i))
                if (i.data->name == name) {
                    const xcb_randr_output_t *outputs = xcb_randr_monitor_info_outputs(i.data);
                    // Copied, since the array lies in the reply, which is freed on return.
                    return {outputs, outputs + xcb_randr_monitor_info_outputs_length(i.data)};
                }

    // The current list is what the server already knows; the request without that word may make it
    // probe the connectors, which is slow.
    const auto resources = owned(xcb_randr_get_screen_resources_current_reply(
        connection, xcb_randr_get_screen_resources_current(connection, rootWindow()), nullptr));
    if (!resources)
        return {};
    const std::span outputs{xcb_randr_get_screen_resources_current_outputs(resources.get()),
                            size_t(xcb_randr_get_screen_resources_current_outputs_length(resources.get()))};
    for (const xcb_randr_output_t output : outputs) {
        const auto info = owned(xcb_randr_get_output_info_reply(
            connection, xcb_randr_get_output_info(connection, output, resources->config_timestamp), nullptr));
        if (info
            && std::string_view{reinterpret_cast<const char *>(xcb_randr_get_output_info_name(info.get())),
                                size_t(xcb_randr_get_output_info_name_length(info.get()))}
                   == screenName)
            return {output};
    }
    return {};
}

/// What the display tells of itself through its connector, in the standard block of 128 bytes; empty if nothing.
std::vector<uint8_t> identificationOf(xcb_randr_output_t output)
{
    constexpr uint32_t blockWords = 128 / 4;
    // A name, once known, stays for as long as the window system runs; until a display brings it, there is none.
    static xcb_atom_t name = XCB_ATOM_NONE;
    if (name == XCB_ATOM_NONE && (name = atomNamed("EDID")) == XCB_ATOM_NONE)
        return {};
    xcb_connection_t *connection = displayConnection();
    const auto property = owned(xcb_randr_get_output_property_reply(
        connection,
        xcb_randr_get_output_property(connection, output, name, XCB_GET_PROPERTY_TYPE_ANY, 0, blockWords, 0, 0),
        nullptr));
    // An output without the property answers with format 0.
    if (!property || property->format != 8)
        return {};
    const uint8_t *data = xcb_randr_get_output_property_data(property.get());
    // This may be less than a whole block, which `productNameIn` then refuses.
    return {data, data + xcb_randr_get_output_property_data_length(property.get())};
}

/// The text of the block's descriptor of the product name, in printable ASCII, or nothing.
std::string productNameIn(std::span<const uint8_t> block)
{
    constexpr uint8_t header[] = {0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0};
    constexpr uint8_t productName = 0xfc;
    constexpr size_t firstDescriptor = 54, descriptorSize = 18, textStart = 5, blockSize = 128;
    if (block.size() < blockSize || !std::ranges::equal(block.first(sizeof header), header))
        return {};
    // Visits 54, 72, 90 and 108. The last descriptor ends at 126, ahead of the block's two closing
    // bytes.
    for (size_t at = firstDescriptor; at + descriptorSize < blockSize; at += descriptorSize) {
        const auto descriptor = block.subspan(at, descriptorSize);
        // A descriptor that doesn't start with two zeros holds a video timing instead of text.
        if (descriptor[0] != 0 || descriptor[1] != 0 || descriptor[3] != productName)
            continue;
        std::string name;
        // A name that fills all 13 bytes has no line feed after it; then the descriptor's end
        // stops the loop.
        for (const uint8_t byte : descriptor.subspan(textStart)) {
            if (byte == '\n')
                break;
            if (byte >= ' ' && byte < 0x7f)
                name += static_cast<char>(byte);
        }
        // Cuts the padding. If there are only spaces, or nothing, `npos + 1` wraps to 0 and the
        // name is empty.
        return name.substr(0, name.find_last_not_of(' ') + 1);
    }
    return {};
}

/// The product name of the first of the screen's displays that tells one.
std::string productNameOf(const QScreen &screen)
{
    for (const xcb_randr_output_t output : outputsShowing(screen.name().toStdString()))
        if (std::string name = productNameIn(identificationOf(output)); !name.empty())
            return name;
    return {};
}

} // namespace

Point fromToolkit(QPointF point)
{
    point -= desktopOrigin();
    return {point.x(), point.y()};
}

Rect fromToolkit(const QRect &rect)
{
    return {fromToolkit(rect.topLeft()), {static_cast<double>(rect.width()), static_cast<double>(rect.height())}};
}

Point fromPixels(QPoint pixel)
{
    // The toolkit leaves each screen's corner where the window system has it, and divides the distances from there.
    const auto pixelsOf = [](const QScreen *screen) {
        const QRect frame = screen->geometry();
        return QRect{frame.topLeft(), frame.size() * screen->devicePixelRatio()};
    };
    const QList<QScreen *> all = QGuiApplication::screens();
    const auto found =
        std::ranges::find_if(all, [&](const QScreen *screen) { return pixelsOf(screen).contains(pixel); });
    // A pixel that lies on no screen is converted by the primary one's corner and scale.
    const QScreen &screen = found == all.end() ? *QGuiApplication::primaryScreen() : **found;
    const QPointF corner = screen.geometry().topLeft();
    // A screen of 1920 by 1080 points at (1920, 0) with a ratio of 2 covers 3840 by 2160 pixels
    // from that corner. Pixel (2920, 501) is (1000, 501) away from it, which makes (2420, 250.5)
    // for the toolkit.
    return fromToolkit(corner + (pixel - corner) / screen.devicePixelRatio());
}

QPoint toToolkit(Point point)
{
    constexpr double farthest = 32767; // The window system's coordinates have 16 bits.
    const QPointF place = QPointF{point.x, point.y} + desktopOrigin();
    // Clamped before it is rounded, since a double outside the range of an int has no defined
    // conversion. With the origin at (0, 0), an x of 40000 becomes 32767.
    return {qRound(std::clamp(place.x(), -farthest, farthest)), qRound(std::clamp(place.y(), -farthest, farthest))};
}

// Needs the toolkit's own object, since the active screen is recognised by its address.
Screen describe(const QScreen &screen)
{
    // Projectors and virtual screens may claim to have no size.
    const bool hasSize = !screen.physicalSize().isEmpty();
    // The toolkit's densities count its own points, and the ratio turns them into pixels: 96 at a
    // ratio of 2 gives 192.
    const double scale = screen.devicePixelRatio();
    return {.id = idOfConnector(screen.name()),
            .name = productNameOf(screen),
            .frame = fromToolkit(screen.geometry()),
            .dotsPerInch = {scale * (hasSize ? screen.physicalDotsPerInchX() : screen.logicalDotsPerInchX()),
                            scale * (hasSize ? screen.physicalDotsPerInchY() : screen.logicalDotsPerInchY())},
            .refreshRate = screen.refreshRate(),
            .isActive = &screen == screenWithKeyboard()};
}

std::vector<Screen> screens()
{
    std::vector<Screen> all;
    if (hasApplication())
        for (const QScreen *screen : QGuiApplication::screens())
            all.push_back(describe(*screen));
    return all;
}

Screen activeScreen()
{
    return describe(*screenWithKeyboard());
}

} // namespace qoz::platform
