/*
 * Gives the window tests a GL client that paints pink and counts what it is asked to do, and
 * supplies the runtime functions that the application looks for. The GL callbacks receive the
 * TestWindow as `self` and write its counters and scale, while tests read those and compare
 * screenshots of the desktop.
 */
#include "TestWindow.h"

#include "platform/gl/OpenGl.h"

using namespace qoz::test;

extern "C" void qozStopComposition()
{
    ++stopRequests;
}

extern "C" void qozAddCompositionFiniCallback(void (*callback)())
{
    finiCallback = callback;
}

namespace qoz::test {
namespace {

void updateBacking(QozGlContext, void *self, float scale)
{
    static_cast<TestWindow *>(self)->scale = scale;
}

void init(QozGlContext context, void *self, float scale)
{
    ++static_cast<TestWindow *>(self)->inits;
    updateBacking(context, self, scale);
}

void resize(QozGlContext context, void *, uint32_t width, uint32_t height)
{
    EXPECT_EQ(viewportOf(context).width, width);
    EXPECT_EQ(viewportOf(context).height, height);
}

void draw(QozGlContext, void *self)
{
    // The clear ignores the viewport and the rectangle is confined to it, so a viewport that is
    // too small leaves a black rest.
    glClear(GL_COLOR_BUFFER_BIT);
    glColor3ub(pink[0], pink[1], pink[2]);
    glRectf(-1, -1, 1, 1);
    ++static_cast<TestWindow *>(self)->draws;
}

} // namespace

// The callbacks may run from here on. `_window` is declared last, so the counters and the scale
// they write are initialised by then.
TestWindow::TestWindow() : _window{QozWindowOpenGl_make(false, init, updateBacking, resize, draw, this)}
{
    if (_window.get())
        onDesktop = DesktopWindow::await(applicationName);
}

TestWindow::~TestWindow()
{
    if (_window.get())
        QozWindowOpenGl_disableTriggers(_window);
}

void TestWindow::set(const std::string &properties) const
{
    const Retained list{QozList_QozWindowProperty_makeFromString(('[' + properties + ']').c_str())};
    // Text that yields no properties fails the test and returns here, so nothing is applied.
    ASSERT_FALSE(items(list.get()).empty()) << properties;
    QozWindowOpenGl_setProperties(_window, list);
}

void TestWindow::animate() const
{
    // Static because the triggers are plain functions, which can't capture the window.
    static QozWindowOpenGl animated;
    animated = _window;
    const auto showedWindow = [](QozWindowReference window) {
        EXPECT_EQ(window, animated);
        ++showings;
    };
    QozWindowOpenGl_enableTriggers(_window, showedWindow, [](QozReal) { QozWindowOpenGl_redraw(animated); });
}

std::pair<uint64_t, uint64_t> TestWindow::contentSize() const
{
    uint64_t width, height;
    float factor;
    QozWindowReference_getContentSize(_window, &width, &height, &factor);
    EXPECT_EQ(factor, scale);
    return {width, height};
}

testing::AssertionResult TestWindow::shows(Area expected) const
{
    Area found;
    // Takes screenshots until the bounds match, as the desktop changes with a delay. An empty area
    // stands for no pink at all.
    if (eventually([&] { return (found = Screenshot{{0, 0, 1920, 1200}}.boundsOf(pink)) == expected; }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it shows " << found;
}

void splitScreen()
{
    nameDisplay("screen", "Left Panel");
    // The widths of 1120 and 800 fill the desktop's 1920 pixels. The star marks the primary
    // monitor, and "none" ties the other to no output.
    run("xrandr --setmonitor '*Left' 1120/280x1200/300+0+0 screen && xrandr --setmonitor Right 800/200x600/100+1120+0 none");
    run("openbox --restart");
}

} // namespace qoz::test
