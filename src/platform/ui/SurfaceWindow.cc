#include "platform/ui/SurfaceWindow.h"

#include "platform/ui/Toolkit.h"
#include "platform/ui/WindowManager.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPainter>
#include <QWidget>
#include <QWindow>

namespace qoz::platform {
namespace {

QCursor makeCircleCursor(double scale)
{
    constexpr int side = 48;
    QPixmap image{QSize{side, side} * scale};
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    {
        QPainter painter{&image};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor::fromRgbF(1, 1, 1, .75F));
        painter.setPen(QColor::fromRgbF(0, 0, 0, .15F));
        painter.drawEllipse(QRectF{1, 1, side - 2, side - 2});
    }
    // The window system counts the hot spot in pixels.
    return QCursor{image, image.width() / 2, image.height() / 2};
}

QCursor makeCursor(Cursor cursor, double scale)
{
    switch (cursor) {
    case Cursor::Invisible:
        return Qt::BlankCursor;
    case Cursor::Crosshair:
        return Qt::CrossCursor;
    case Cursor::OpenHand:
        return Qt::OpenHandCursor;
    case Cursor::ClosedHand:
        return Qt::ClosedHandCursor;
    case Cursor::IBeam:
        return Qt::IBeamCursor;
    case Cursor::Circle:
        return makeCircleCursor(scale);
    case Cursor::Arrow:
        break;
    }
    return Qt::ArrowCursor;
}

std::vector<std::string> pathsOf(const QMimeData &data)
{
    std::vector<std::string> paths;
    for (const QUrl &url : data.urls())
        if (url.isLocalFile())
            paths.push_back(url.toLocalFile().toStdString());
    return paths;
}

} // namespace

/// A native child window that the toolkit never paints.
class SurfaceWindow::Surface : public QWidget {
public:
    explicit Surface(SurfaceWindow &owner) : QWidget{&owner.frame()}, _owner{owner}
    {
        setAttribute(Qt::WA_PaintOnScreen);
        setAttribute(Qt::WA_NoSystemBackground);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_NativeWindow);
        setAcceptDrops(true);
        // With nobody to hand the keyboard back to, the menu bar would keep it, and swallow Escape even when hidden.
        setFocusPolicy(Qt::StrongFocus);
        setFocus();
    }

private:
    QPaintEngine *paintEngine() const override { return nullptr; }
    void paintEvent(QPaintEvent *) override { _owner.scheduleReport(true); }

    void dragEnterEvent(QDragEnterEvent *event) override
    {
        _drag.paths = pathsOf(*event->mimeData());
        offer(FileDrag::Entered, *event);
    }

    void dragMoveEvent(QDragMoveEvent *event) override { offer(FileDrag::Moved, *event); }
    void dropEvent(QDropEvent *event) override { offer(FileDrag::Dropped, *event); }

    void dragLeaveEvent(QDragLeaveEvent *) override
    {
        _drag.stage = FileDrag::Exited;
        if (!_drag.paths.empty())
            _owner.didDragFiles(_drag);
    }

    void offer(FileDrag::Stage stage, QDropEvent &event)
    {
        _drag.stage = stage;
        _drag.position = fromToolkit(mapToGlobal(event.position()));
        // Never a move, after which the source would delete its files.
        event.setDropAction(event.possibleActions() & Qt::CopyAction ? Qt::CopyAction : Qt::LinkAction);
        event.setAccepted(event.dropAction() != Qt::MoveAction && !_drag.paths.empty() && _owner.didDragFiles(_drag));
    }

    SurfaceWindow &_owner;
    FileDrag _drag{};
};

SurfaceWindow::SurfaceWindow() : _surface{std::make_unique<Surface>(*this)}
{
    // What the surface has yet to cover while the window grows must not flash.
    frame().setAttribute(Qt::WA_NoSystemBackground);
}

SurfaceWindow::~SurfaceWindow() = default;

uintptr_t SurfaceWindow::surfaceId() const
{
    const WId id = _surface->winId();
    manager::sizeOf(id); // Another connection is about to ask for it.
    return id;
}

Size SurfaceWindow::fitSurface()
{
    fit(*_surface);
    // After a change of scale, the same points are other pixels.
    _surface->windowHandle()->setGeometry(_surface->geometry());
    const QSizeF pixels = manager::sizeOf(_surface->winId());
    return {pixels.width(), pixels.height()};
}

void SurfaceWindow::setCursor(Cursor cursor)
{
    _surface->setCursor(makeCursor(cursor, scale()));
}

bool SurfaceWindow::isSurfaceAt(Point position)
{
    return dynamic_cast<Surface *>(QApplication::widgetAt(toToolkit(position)));
}

} // namespace qoz::platform
