/*
 * Puts the toolkit's dialogs behind plain functions that take and return standard library types.
 * The About panel doesn't block and owns itself: closing it deletes it, and the next call builds
 * another. The save and alert panels live on the stack of their function, which waits in `exec`
 * under a `ModalScope` for the answer.
 */
#include "platform/ui/Panels.h"

#include "platform/ui/Application.h"
#include "platform/ui/Toolkit.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qoz::platform {
namespace {

QDialog *makeAboutPanel(const std::string &creditsHtml)
{
    auto *panel = new QDialog;
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setWindowTitle("About " + QApplication::applicationName());
    panel->resize(720, 560);
    // The panel has no menu bar, so it needs the shortcut itself.
    new QShortcut{QKeySequence{"Ctrl+Q"}, panel, requestQuit};

    // The heading is markup, so a `&` or `<` in the name has to be escaped.
    auto *name = new QLabel{"<h2>" + QApplication::applicationName().toHtmlEscaped() + "</h2>"};
    name->setAlignment(Qt::AlignCenter);
    auto *credits = new QTextBrowser;
    credits->setHtml(QString::fromStdString(creditsHtml));

    auto *layout = new QVBoxLayout{panel};
    layout->addWidget(name);
    layout->addWidget(credits);
    return panel;
}

/// The toolkit's own default suffix passes over a name with a dot in it, such as "take 1.5".
class SaveDialog : public QFileDialog {
public:
    explicit SaveDialog(const SavePanel &panel) : _suffix{'.' + QString::fromStdString(panel.extension)}
    {
        setWindowTitle(QString::fromStdString(panel.title));
        setAcceptMode(AcceptSave);
        setLabelText(FileName, QString::fromStdString(panel.nameLabel));
        setLabelText(Accept, QString::fromStdString(panel.prompt));
        setNameFilter('*' + _suffix);
    }

private:
    /// Completes the name first, so that the question about replacing a file is about the right one.
    void accept() override
    {
        const QFileInfo chosen{selectedFiles().value(0)};
        auto *field = findChild<QLineEdit *>("fileNameEdit");
        // A folder is left alone, since accepting one opens it. With the extension "wav", "take
        // 1.5" becomes "take 1.5.wav", while "take.WAV" stays as it is.
        if (field && !chosen.isDir() && !chosen.fileName().endsWith(_suffix, Qt::CaseInsensitive))
            field->setText(chosen.filePath() + _suffix);
        QFileDialog::accept();
    }

    QString _suffix;
};

} // namespace

void showAboutPanel(const std::string &creditsHtml)
{
    // Turns null by itself when the closed panel is deleted. Until then, the credits that later
    // calls pass go unused.
    static QPointer<QDialog> panel;
    if (!panel)
        panel = makeAboutPanel(creditsHtml);
    panel->show();
    panel->raise();
    panel->activateWindow();
}

// The modal panels have no parent: any window may be destroyed while they are open.

std::optional<std::filesystem::path> askWhereToSave(const SavePanel &panel)
{
    const ModalScope modal;
    SaveDialog dialog{panel};
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().value(0)).toStdString();
}

void showAlert(const std::string &message, const std::string &details)
{
    const ModalScope modal;
    QMessageBox alert{QMessageBox::Warning, QApplication::applicationName(),
                      QString::fromStdString(message + "\n\n" + details), QMessageBox::Ok};
    // Left to itself, the toolkit guesses the format, and could take a message with tags in it for
    // markup.
    alert.setTextFormat(Qt::PlainText);
    alert.exec();
}

} // namespace qoz::platform
