#include "platform/ui/PointerOutside.h"

#include "platform/ui/Toolkit.h"

#include <xcb/xinput.h>

namespace qoz::platform {
namespace {

constexpr uint16_t anyButton =
    XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3 | XCB_BUTTON_MASK_4 | XCB_BUTTON_MASK_5;

/// Asks where the pointer is within `window`, and waits for the answer; null if the window has gone.
auto queryPointer(xcb_connection_t *connection, xcb_window_t window)
{
    return owned(xcb_query_pointer_reply(connection, xcb_query_pointer(connection, window), nullptr));
}

} // namespace

PointerOutside::PointerOutside(Handler moved)
    : _moved{std::move(moved)}, _connection{xcb_connect(nullptr, nullptr), xcb_disconnect}
{
    if (!selectInput())
        return;
    _look.setSingleShot(true);
    _look.callOnTimeout([this] { look(); });
    _notifier.emplace(xcb_get_file_descriptor(_connection.get()), QSocketNotifier::Read);
    QObject::connect(&*_notifier, &QSocketNotifier::activated, [this] {
        if (takeEvents())
            _look.start();
    });
}

PointerOutside::~PointerOutside() = default;

/// The raw input of the devices, which goes to the root window whichever window is below the pointer, and whoever has
/// grabbed it.
bool PointerOutside::selectInput()
{
    xcb_connection_t *connection = _connection.get();
    const xcb_query_extension_reply_t *extension =
        xcb_connection_has_error(connection) ? nullptr : xcb_get_extension_data(connection, &xcb_input_id);
    if (!extension || !extension->present)
        return false;
    _extension = extension->major_opcode;
    // The window system sends the events of a version only to clients that have said they know it.
    const auto version =
        owned(xcb_input_xi_query_version_reply(connection, xcb_input_xi_query_version(connection, 2, 2), nullptr));
    if (!version || version->major_version < 2)
        return false;
    struct {
        xcb_input_event_mask_t head;
        uint32_t events;
    } mask{{XCB_INPUT_DEVICE_ALL_MASTER, 1},
           XCB_INPUT_XI_EVENT_MASK_RAW_MOTION | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_PRESS
               | XCB_INPUT_XI_EVENT_MASK_RAW_BUTTON_RELEASE};
    xcb_input_xi_select_events(connection, rootWindow(), 1, &mask.head);
    return xcb_flush(connection) > 0;
}

bool PointerOutside::takeEvents()
{
    bool hasMoved = false;
    while (const auto event = owned(xcb_poll_for_event(_connection.get()))) {
        const auto *raw = reinterpret_cast<const xcb_input_raw_button_press_event_t *>(event.get());
        if ((event->response_type & 0x7f) != XCB_GE_GENERIC || raw->extension != _extension)
            continue;
        const uint32_t button = raw->detail < 32 ? 1U << raw->detail : 0;
        switch (raw->event_type) {
        case XCB_INPUT_RAW_BUTTON_PRESS:
            _buttons |= button;
            break;
        case XCB_INPUT_RAW_BUTTON_RELEASE:
            _buttons &= ~button;
            break;
        case XCB_INPUT_RAW_MOTION:
            _time = std::chrono::milliseconds{raw->time};
            _isDragging = _buttons != 0;
            hasMoved = true;
            break;
        default:
            break;
        }
    }
    // A broken connection would wake the notifier at every turn.
    if (xcb_connection_has_error(_connection.get()))
        _notifier->setEnabled(false);
    return hasMoved;
}

void PointerOutside::look()
{
    const auto pointer = queryPointer(_connection.get(), rootWindow());
    const bool isAway = pointer && pointer->same_screen && !isOverOwnWindow(pointer->child);
    // Input that came while the connection waited for the answers is in its queue, where the notifier doesn't see it.
    if (takeEvents())
        _look.start();
    // A button may have been pressed before this began to watch.
    if (isAway && !_isDragging && !(pointer->mask & anyButton))
        _moved({fromPixels({pointer->root_x, pointer->root_y}), pointer->mask, _time});
}

/// Whether the window that the user sees below the pointer is the toolkit's, which hears of the moves over it. Every
/// window that the toolkit made has an identifier from its connection's range.
bool PointerOutside::isOverOwnWindow(xcb_window_t child) const
{
    const xcb_setup_t *own = xcb_get_setup(displayConnection());
    while (child != XCB_NONE) {
        if ((child & ~own->resource_id_mask) == own->resource_id_base)
            return true;
        const auto pointer = queryPointer(_connection.get(), child);
        child = pointer ? pointer->child : XCB_NONE;
    }
    return false;
}

} // namespace qoz::platform
