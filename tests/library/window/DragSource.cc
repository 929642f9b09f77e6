// drag-source [FILE...]: a window titled "source" at the top left of the desktop. A press in it begins a drag of the
// files, or of some text if there are none. It then prints whether the drop was taken, and ends.

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <cstdio>

class Source : public QWidget {
    void mousePressEvent(QMouseEvent *) override
    {
        QList<QUrl> urls;
        for (const QString &path : QApplication::arguments().mid(1))
            urls.append(QUrl::fromLocalFile(path));
        auto *data = new QMimeData;
        if (urls.isEmpty())
            data->setText("text");
        else
            data->setUrls(urls);

        auto *drag = new QDrag{this};
        drag->setMimeData(data);
        setWindowTitle("dragging");
        const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
        std::fputs(action == Qt::CopyAction ? "copied" : action == Qt::IgnoreAction ? "refused" : "moved", stdout);
        std::fflush(stdout);
        QApplication::sync(); // The target must hear how the drag ended.
        std::_Exit(0);
    }
};

int main(int argc, char **argv)
{
    QApplication application{argc, argv};
    Source source;
    source.setWindowTitle("source");
    source.setGeometry(50, 50, 100, 100);
    source.show();
    return QApplication::exec();
}
