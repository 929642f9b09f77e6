// A GL window with a client of the tests' own, and the part of the runtime that the application looks for.
#pragma once

#include "harness/Desktop.h"
#include "harness/Harness.h"
#include "library/window/QozWindowOpenGl.h"

#include <atomic>
#include <mutex>

namespace qoz::test {

constexpr char applicationName[] = "- 2 Rilk 1";
constexpr Rgb pink{255, 0, 128};

inline std::atomic<int> stopRequests, showings;
inline std::atomic<void (*)()> finiCallback;

/// What triggers were given, in order. Any thread.
template <class T>
class Inbox {
public:
    void add(T item)
    {
        std::lock_guard lock{_mutex};
        _items.push_back(std::move(item));
    }

    /// Waits for at least `count` items, and takes all there are.
    std::vector<T> take(size_t count)
    {
        eventually([&] {
            std::lock_guard lock{_mutex};
            return _items.size() >= count;
        });
        std::lock_guard lock{_mutex};
        return std::exchange(_items, {});
    }

private:
    std::mutex _mutex;
    std::vector<T> _items;
};

/// Fills its viewport with pink, and the rest of its surface with black.
class TestWindow {
public:
    TestWindow();
    ~TestWindow();

    operator QozWindowOpenGl() const { return _window; }

    /// Applies properties, given as the elements of a JSON array.
    void set(const std::string &properties) const;

    /// Counts `showings`, and asks for a redraw at every refresh. One window at a time.
    void animate() const;

    std::pair<uint64_t, uint64_t> contentSize() const;

    /// Whether the pink comes to cover exactly that area of the desktop.
    testing::AssertionResult shows(Area expected) const;

    std::atomic<int> inits = 0, draws = 0;
    std::atomic<float> scale = 0;
    DesktopWindow onDesktop;

private:
    Retained<QozWindowOpenGl> _window;
};

/// Makes two screens of the desktop: "Left" of 1120 × 1200, the primary one, whose display is named "Left Panel", and
/// "Right" of 800 × 600, whose display tells no name.
void splitScreen();

} // namespace qoz::test
