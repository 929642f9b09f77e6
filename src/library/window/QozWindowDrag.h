// The triggers that wait for files to be dragged onto one window.
#pragma once

#include "library/app/QozTriggerSet.h"
#include "library/window/QozDragEvent.h"
#include "platform/ui/SurfaceWindow.h"

#include <array>

/// Any thread.
class QozWindowDrag {
public:
    /// One for each stage of a drag, in their order: entered, moved, completed, exited.
    using Triggers = std::array<QozDragTrigger, 4>;

    void add(const Triggers &triggers);
    void remove(const Triggers &triggers);

    /// False if nobody is listening. `position` is in scene coordinates.
    bool fire(const qoz::platform::FileDrag &drag, QozPoint2d position);

private:
    std::array<QozTriggerSet<QozDragEvent>, 4> _stages;
};
