// The virtual desktop as its user has it: windows, what the screen shows, the mouse and the keyboard.
// The windows may be those of any process.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace qoz::test {

/// The standard output of a shell command. The test fails if the command does.
std::string run(const std::string &command);

/// Such as "key ctrl+f" or "mousemove 10 20 click 1".
void xdotool(const std::string &commands);

/// Has the display on `output`, such as "screen", tell that product name.
void nameDisplay(const std::string &output, const std::string &productName);

/// In pixels, from the top left corner of the desktop.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const Area &) const = default;
};

std::ostream &operator<<(std::ostream &stream, const Area &area);

using Rgb = std::array<int, 3>;

/// What the screen shows in an area, which must lie on it. The cursor is not part of it.
class Screenshot {
public:
    explicit Screenshot(Area area);

    /// From the area's top left corner.
    Rgb at(int x, int y) const;

    /// How many pixels have that colour, give or take `tolerance` in each channel; and the smallest area that holds
    /// them.
    int count(Rgb colour, int tolerance = 0) const;
    Area boundsOf(Rgb colour, int tolerance = 0) const;

private:
    bool isNear(int x, int y, Rgb colour, int tolerance) const;

    Area _area;
    std::vector<uint32_t> _pixels;
};

/// A window that the window manager shows.
class DesktopWindow {
public:
    DesktopWindow() = default;

    /// The newest one with exactly that title. It converts to false if there is none.
    static DesktopWindow find(const std::string &title);
    /// Waits for it. The test fails if it does not come.
    static DesktopWindow await(const std::string &title);

    explicit operator bool() const { return _id != 0; }

    /// As xdotool, wmctrl and xprop take it.
    std::string id() const { return std::to_string(_id); }

    /// What lies inside the window manager's borders, the menu bar included.
    Area area() const;
    /// That of a GL window's surface.
    Area drawingArea() const;

    /// Returns once the window has the keyboard.
    void activate() const;

    /// Activates the window, and presses keys such as "ctrl+alt+e".
    void press(const std::string &keys) const;
    /// Activates the window, and types the text; a line break is the Return key.
    void type(const std::string &text) const;

    /// Asks the window manager to close it.
    void requestClose() const;
    /// Whether it leaves the window manager to offer closing it.
    bool asksForClose() const;

private:
    explicit DesktopWindow(uint32_t id) : _id{id} {}

    uint32_t _id = 0;
};

} // namespace qoz::test
