// The real program on the virtual desktop, under a runner.
#pragma once

#include "harness/Desktop.h"
#include "harness/Harness.h"
#include "runner/Runner.h"

namespace qoz::test {

constexpr const char *windowTitle = "- 2 Rilk 1";
constexpr Rgb magenta{255, 0, 128};

class Application : public Runner {
public:
    explicit Application(std::vector<std::string> options = {}) : Runner{PROGRAM, std::move(options)} {}

    /// Whether frames go on being requested, and their events run.
    bool isAnimating()
    {
        const std::string before = get("Curve2__time");
        return eventually([&] { return get("Curve2__time") != before; });
    }

    bool showsRing() const
    {
        const DesktopWindow window = DesktopWindow::await(windowTitle);
        return eventually([&] { return Screenshot{window.drawingArea()}.count(magenta) > 100; });
    }
};

} // namespace qoz::test
