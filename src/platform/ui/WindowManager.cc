/*
 * Talks to the window manager directly through X11 requests, for titles, aspect ratios and knowing
 * when it is done. awaitAnswers() resizes a hidden probe window and handles incoming news until
 * the probe's own change is heard or patience runs out. The functions that set properties flush
 * the connection themselves, so their requests leave at once, but they do not wait for the window
 * manager to act. Failed replies are handled quietly, by a fallback value or by doing nothing.
 */
#include "platform/ui/WindowManager.h"

#include "platform/ui/Toolkit.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#include <cstring>

namespace qoz::platform::manager {
namespace {

/// A window that is never shown. A request to resize it queues up at the window manager like any other, so the news
/// of its new size arrives after the answers to all earlier requests.
class Probe : QAbstractNativeEventFilter {
public:
    Probe()
    {
        const uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY, width = 2;
        xcb_create_window(_connection, XCB_COPY_FROM_PARENT, _window, rootWindow(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        // Differs from the width of 1 at creation, because a request that changes nothing need not
        // produce any news.
        xcb_configure_window(_connection, _window, XCB_CONFIG_WINDOW_WIDTH, &width);
        xcb_flush(_connection);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    // The base class takes the filter off the application, so no event reaches a destroyed probe.
    ~Probe() override { xcb_destroy_window(_connection, _window); }

    bool isAnswered() const { return _isAnswered; }

private:
    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const auto *event = static_cast<const xcb_configure_notify_event_t *>(message);
        // The mask removes the bit that marks events sent by another client, as window managers do
        // when they answer a configure request.
        if ((event->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY && event->window == _window)
            _isAnswered = true;
        // The event goes on to the toolkit in either case.
        return false;
    }

    // Declared before _window, whose initialiser uses it.
    xcb_connection_t *const _connection = displayConnection();
    const xcb_window_t _window = xcb_generate_id(_connection);
    bool _isAnswered = false;
};

/// WM_NORMAL_HINTS, as the ICCCM lays it out.
struct SizeHints {
    static constexpr uint32_t hasAspect = 1 << 7, hasBase = 1 << 8;

    // The fields make 18 words of 32 bits without gaps, and are copied to and from the property as
    // they stand.
    uint32_t flags;
    int32_t unused[4], minimum[2], maximum[2], increment[2];
    struct {
        int32_t width, height;
    } minimumAspect, maximumAspect, base;
    int32_t gravity;
};

// Waits for a round trip to the server; a failure gives XCB_ATOM_NONE.
xcb_atom_t atom(const char *name)
{
    xcb_connection_t *connection = displayConnection();
    const auto reply =
        owned(xcb_intern_atom_reply(connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

void awaitAnswers()
{
    const Probe probe;
    handleNewsUntil([&] { return probe.isAnswered(); }, static_cast<int>(patience.count()));
}

void setTitle(uint32_t window, const QString &title)
{
    constexpr int longest = 4096; // A request that is too large would cost the connection.
    // The limit counts UTF-16 units, which take at most 3 bytes each in UTF-8, so the text stays
    // within 12288 bytes.
    const QByteArray text = title.left(longest).toUtf8();
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    for (xcb_atom_t property : {xcb_atom_t{XCB_ATOM_WM_NAME}, atom("_NET_WM_NAME")})
        xcb_change_property(displayConnection(), XCB_PROP_MODE_REPLACE, window, property, utf8, 8, text.size(),
                            text.data());
    xcb_flush(displayConnection());
}

void setAspectRatio(uint32_t window, QSize ratio, int headroom)
{
    constexpr uint32_t words = sizeof(SizeHints) / 4;
    xcb_connection_t *connection = displayConnection();
    const auto request =
        xcb_get_property(connection, false, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, words);
    const auto reply = owned(xcb_get_property_reply(connection, request, nullptr));
    // Without a complete record from the toolkit there is nothing to amend.
    if (!reply || xcb_get_property_value_length(reply.get()) != sizeof(SizeHints))
        return;

    SizeHints hints;
    std::memcpy(&hints, xcb_get_property_value(reply.get()), sizeof hints);
    constexpr uint32_t flags = SizeHints::hasAspect | SizeHints::hasBase;
    // Only these two bits change, so the size limits that the toolkit wrote stay in force.
    hints.flags = ratio.isEmpty() ? hints.flags & ~flags : hints.flags | flags;
    // Equal bounds leave a single ratio. With the flags cleared, these values have no effect.
    hints.minimumAspect = hints.maximumAspect = {ratio.width(), ratio.height()};
    // The base is subtracted before the ratio is checked: with a headroom of 30, a window of 1280
    // by 750 counts as 1280 by 720, which is 16 to 9.
    hints.base = {0, headroom};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 32,
                        words, &hints);
    xcb_flush(connection);
}

QSize sizeOf(uint32_t window)
{
    xcb_connection_t *connection = displayConnection();
    const auto reply = owned(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? QSize{reply->width, reply->height} : QSize{1, 1};
}

} // namespace qoz::platform::manager
