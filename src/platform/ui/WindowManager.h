// What has to be said to the window manager past the toolkit. Not for other modules. Main thread.
#pragma once

#include <QSize>
#include <QString>

#include <chrono>
#include <cstdint>

namespace qoz::platform::manager {

/// How long the window manager may take to answer. What changes later counts as the user's doing.
constexpr std::chrono::milliseconds patience{2000};

/// Returns when the window manager has dealt with every request so far, and the toolkit has heard the outcome.
void awaitAnswers();

/// The toolkit would put its own words in place of an empty title, and give "[*]" a meaning.
void setTitle(uint32_t window, const QString &title);

/// Has the user's resizing keep `ratio` for what lies below the top `headroom` pixels; an empty ratio lifts that.
/// The toolkit erases the hint whenever it sets the window's geometry.
void setAspectRatio(uint32_t window, QSize ratio, int headroom);

/// The size in pixels, once the window system has carried out every request so far.
QSize sizeOf(uint32_t window);

} // namespace qoz::platform::manager
