/*
 * Reads windows, places and pixels straight from the X server over one shared connection, and
 * leaves keys, typing, activating and closing to xdotool and wmctrl, run through the shell. A test
 * can find a window by its title, take the area of its surface and hand that to a Screenshot,
 * whose coordinates then count from the corner of that area. Failed commands, awaited windows that
 * don't come and areas off the screen are recorded as test failures, and the code goes on.
 */
#include "harness/Desktop.h"

#include "harness/Harness.h"

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstring>
#include <numeric>
#include <span>

namespace qoz::test {
namespace {

xcb_connection_t *connection()
{
    // Opened at first use, on the display that DISPLAY names, and kept until the process ends.
    static xcb_connection_t *const instance = xcb_connect(nullptr, nullptr);
    return instance;
}

xcb_window_t root()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

/// Makes a request and waits for its reply, which is null after an error.
template <class Request, class Receive, class... Arguments>
auto ask(Request request, Receive receive, Arguments... arguments)
{
    // The error itself isn't fetched; a window that has just closed gives null, so property,
    // areaOf and drawingArea check for it. The reply is malloc'd memory, which the returned
    // pointer owns.
    auto *reply = receive(connection(), request(connection(), arguments...), nullptr);
    return std::unique_ptr<std::remove_pointer_t<decltype(reply)>, Free>{reply};
}

template <class Item>
std::vector<Item> property(xcb_window_t window, const char *name)
{
    const xcb_atom_t atom = ask(xcb_intern_atom, xcb_intern_atom_reply, false, std::strlen(name), name)->atom;
    const auto reply = ask(xcb_get_property, xcb_get_property_reply, false, window, atom, XCB_ATOM_ANY, 0, 1 << 16);
    if (!reply)
        return {};
    const auto *first = static_cast<const Item *>(xcb_get_property_value(reply.get()));
    // value_len counts in the property's own format, so Item must have its width: 32 bits for
    // windows, 8 for a title. A missing property has length 0.
    return {first, first + reply->value_len};
}

Area areaOf(xcb_window_t window)
{
    const auto size = ask(xcb_get_geometry, xcb_get_geometry_reply, window);
    // xcb_get_geometry gives a position relative to the parent, so the window's corner is
    // translated to the root's coordinates.
    const auto place = ask(xcb_translate_coordinates, xcb_translate_coordinates_reply, window, root(), 0, 0);
    return size && place ? Area{place->dst_x, place->dst_y, size->width, size->height} : Area{};
}

std::string shellWord(const std::string &text)
{
    std::string word = "'";
    // Within single quotes only a single quote is special: it ends the quotes, adds an escaped one
    // and opens them again, so it's becomes 'it'\''s'.
    for (char c : text)
        word += c == '\'' ? std::string{"'\\''"} : std::string{c};
    return word + "'";
}

} // namespace

std::string run(const std::string &command)
{
    std::string output;
    FILE *pipe = popen(command.c_str(), "re");
    // c is an int to tell EOF from a byte of 0xff. Reading to the end before pclose keeps the
    // command from blocking on a full pipe.
    for (int c; (c = std::fgetc(pipe)) != EOF;)
        output += static_cast<char>(c);
    EXPECT_EQ(pclose(pipe), 0) << command;
    return output;
}

void xdotool(const std::string &commands)
{
    run("LC_ALL=C.UTF-8 xdotool " + commands);
}

void nameDisplay(const std::string &output, const std::string &productName)
{
    // A block of display identification with one descriptor, that of the name, and a checksum.
    std::array<uint8_t, 128> block{0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0};
    block[54 + 3] = 0xfc;
    // The field holds 13 characters: "screen" gets a line break and six spaces, and a longer name
    // is cut.
    const std::string text = (productName + '\n').substr(0, 13);
    std::ranges::copy(text + std::string(13 - text.size(), ' '), block.begin() + 54 + 5);
    // Makes the 128 bytes add up to 0 modulo 256: if the first 127 give 1000, this is 24, for
    // 1024.
    block[127] = static_cast<uint8_t>(-std::accumulate(block.begin(), block.end() - 1, 0));

    const auto resources =
        ask(xcb_randr_get_screen_resources_current, xcb_randr_get_screen_resources_current_reply, root());
    const std::span outputs{xcb_randr_get_screen_resources_current_outputs(resources.get()),
                            size_t(xcb_randr_get_screen_resources_current_outputs_length(resources.get()))};
    const xcb_atom_t edid = ask(xcb_intern_atom, xcb_intern_atom_reply, false, 4, "EDID")->atom;
    for (const xcb_randr_output_t candidate : outputs) {
        const auto info =
            ask(xcb_randr_get_output_info, xcb_randr_get_output_info_reply, candidate, resources->config_timestamp);
        if (std::string_view{reinterpret_cast<const char *>(xcb_randr_get_output_info_name(info.get())),
                             size_t(xcb_randr_get_output_info_name_length(info.get()))}
            == output)
            xcb_randr_change_output_property(connection(), candidate, edid, XCB_ATOM_INTEGER, 8, XCB_PROP_MODE_REPLACE,
                                             block.size(), block.data());
    }
    ask(xcb_get_input_focus, xcb_get_input_focus_reply); // Once it answers, the server has made the change.
}

std::ostream &operator<<(std::ostream &stream, const Area &area)
{
    return stream << area.width << " x " << area.height << " at (" << area.x << ", " << area.y << ")";
}

Screenshot::Screenshot(Area area) : _area{area}, _pixels(static_cast<size_t>(area.width) * area.height)
{
    const auto image = ask(xcb_get_image, xcb_get_image_reply, XCB_IMAGE_FORMAT_Z_PIXMAP, root(), area.x, area.y,
                           area.width, area.height, ~0U);
    // Takes 32 bits for each pixel and no padding between rows. After a failure the pixels stay 0
    // and read as black.
    if (image)
        std::copy_n(reinterpret_cast<uint32_t *>(xcb_get_image_data(image.get())), _pixels.size(), _pixels.begin());
    else
        ADD_FAILURE() << area << " isn't on the screen.";
}

Rgb Screenshot::at(int x, int y) const
{
    const int pixel = static_cast<int>(_pixels.at(y * _area.width + x));
    // 0xff0080 gives {255, 0, 128}.
    return {pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255};
}

bool Screenshot::isNear(int x, int y, Rgb colour, int tolerance) const
{
    const Rgb found = at(x, y);
    return std::abs(found[0] - colour[0]) <= tolerance && std::abs(found[1] - colour[1]) <= tolerance
           && std::abs(found[2] - colour[2]) <= tolerance;
}

int Screenshot::count(Rgb colour, int tolerance) const
{
    int count = 0;
    for (int y = 0; y < _area.height; ++y)
        for (int x = 0; x < _area.width; ++x)
            count += isNear(x, y, colour, tolerance);
    return count;
}

Area Screenshot::boundsOf(Rgb colour, int tolerance) const
{
    // left and top start beyond the picture; right and bottom are exclusive, so a single match at
    // (3, 5) gives {3, 5, 1, 1}. right stays 0 only without a match. Rows come in rising order, so
    // bottom needs no max.
    int left = _area.width, top = _area.height, right = 0, bottom = 0;
    for (int y = 0; y < _area.height; ++y)
        for (int x = 0; x < _area.width; ++x)
            if (isNear(x, y, colour, tolerance)) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
    return right ? Area{left, top, right - left, bottom - top} : Area{};
}

DesktopWindow DesktopWindow::find(const std::string &title)
{
    DesktopWindow found;
    // The list runs from the oldest window to the newest, so the search goes on after a match and
    // the last one wins.
    for (xcb_window_t window : property<xcb_window_t>(root(), "_NET_CLIENT_LIST"))
        if (std::ranges::equal(property<char>(window, "_NET_WM_NAME"), title))
            found = DesktopWindow{window};
    return found;
}

DesktopWindow DesktopWindow::await(const std::string &title)
{
    DesktopWindow found;
    EXPECT_TRUE(eventually([&] { return static_cast<bool>(found = find(title)); })) << "No window \"" << title << '"';
    return found;
}

Area DesktopWindow::area() const
{
    return areaOf(_id);
}

Area DesktopWindow::drawingArea() const
{
    // The toolkit keeps a window of one pixel beside the surface.
    Area largest;
    if (const auto tree = ask(xcb_query_tree, xcb_query_tree_reply, _id))
        for (xcb_window_t child : std::span{xcb_query_tree_children(tree.get()), tree->children_len})
            if (const Area area = areaOf(child); area.width > largest.width)
                largest = area;
    return largest;
}

void DesktopWindow::activate() const
{
    const auto isActive = [&] { return ask(xcb_get_input_focus, xcb_get_input_focus_reply)->focus == _id; };
    if (!isActive())
        run("wmctrl -ia " + id());
    EXPECT_TRUE(eventually(isActive));
}

void DesktopWindow::press(const std::string &keys) const
{
    // xdotool sends these keys to whatever window has the focus.
    activate();
    xdotool("key " + keys);
}

void DesktopWindow::type(const std::string &text) const
{
    activate();
    std::string keys = text;
    std::ranges::replace(keys, '\n', '\r');
    xdotool("type --delay 2 -- " + shellWord(keys));
}

void DesktopWindow::requestClose() const
{
    run("wmctrl -ic " + id());
}

bool DesktopWindow::asksForClose() const
{
    // The window manager's functions in the Motif hints: a list to allow, or with the first bit a list to withhold.
    constexpr uint32_t hasFunctions = 1, allBut = 1, close = 1 << 5;
    const auto hints = property<uint32_t>(_id, "_MOTIF_WM_HINTS");
    // Without a list of functions, closing is offered. Otherwise the close bit means the opposite
    // under allBut: 0x20 allows closing, 0x21 withholds it, and 0x01 alone withholds nothing.
    return hints.size() < 2 || !(hints[0] & hasFunctions) || bool(hints[1] & allBut) != bool(hints[1] & close);
}

} // namespace qoz::test
