// A window whose content is a bare surface, which any thread may draw into with OpenGL. Main thread.
#pragma once

#include "platform/ui/Window.h"

#include <cstdint>

namespace qoz::platform {

enum class Cursor { Invisible, Arrow, Crosshair, OpenHand, ClosedHand, IBeam, Circle };

struct FileDrag {
    enum Stage { Entered, Moved, Dropped, Exited };

    Stage stage;
    Point position;
    std::vector<std::string> paths;
};

class SurfaceWindow : public Window {
public:
    /// The surface's identifier in the window system, for as long as this object lives.
    uintptr_t surfaceId() const;

    /// Makes the surface as large as the content, and returns its size in pixels. The surface changes size only here,
    /// so that the caller can choose a moment between two frames.
    Size fitSurface();

    /// The cursor over the surface.
    void setCursor(Cursor cursor);

    /// Whether a surface is what the user sees at that place.
    static bool isSurfaceAt(Point position);

protected:
    SurfaceWindow();
    ~SurfaceWindow() override;

    /// Returns whether the files are welcome.
    virtual bool didDragFiles(const FileDrag &drag) = 0;

private:
    class Surface;
    std::unique_ptr<Surface> _surface;
};

} // namespace qoz::platform
