/*
 * Turns a read-only text widget into one where typing is possible at the very end of the text. Key
 * presses and input method commits meet in type(), which tells the owner of each character before
 * inserting it. Text from the program goes through append() instead, and is not reported to
 * didType().
 */
#include "platform/ui/TextWindow.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

namespace qoz::platform {
namespace {

/// What a key would put into the text, if anything.
QString typedText(const QKeyEvent &event)
{
    if (event.modifiers() & Qt::ControlModifier)
        return {};
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return "\n";
    const QString text = event.text();
    // Return was handled above because its own text is a carriage return, a control character. A
    // tab is a control character too but is let through, while Backspace and Escape yield nothing.
    return text == "\t" || (!text.isEmpty() && text.front().category() != QChar::Other_Control) ? text : QString{};
}

} // namespace

/// Read-only as far as the toolkit knows, so that it cuts, pastes, drops and deletes nothing; typing is done here.
class TextWindow::Editor : public QPlainTextEdit {
public:
    explicit Editor(TextWindow &owner) : QPlainTextEdit{&owner.frame()}, _owner{owner}
    {
        QFont font{"Monaco"};
        font.setStyleHint(QFont::Monospace);
        setFont(font);
        setFrameShape(NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        setUndoRedoEnabled(false);
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        setAttribute(Qt::WA_InputMethodEnabled);
        setFocus();
    }

private:
    bool focusNextPrevChild(bool) override { return false; }

    void keyPressEvent(QKeyEvent *event) override
    {
        if (const QString text = typedText(*event); !text.isEmpty())
            type(text);
        else
            QPlainTextEdit::keyPressEvent(event);
    }

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override
    {
        // Input methods would otherwise go by the read-only flags and offer no composition.
        return query == Qt::ImEnabled    ? QVariant{true}
               : query == Qt::ImReadOnly ? QVariant{false}
                                         : QPlainTextEdit::inputMethodQuery(query);
    }

    void inputMethodEvent(QInputMethodEvent *event) override
    {
        type(event->commitString());
        // The unfinished composition is laid out at the cursor without entering the document, so
        // the block has to be marked dirty to be drawn anew.
        textCursor().block().layout()->setPreeditArea(textCursor().positionInBlock(), event->preeditString());
        document()->markContentsDirty(textCursor().block().position(), textCursor().block().length());
    }

    void type(const QString &text)
    {
        // Text typed elsewhere, or over a selection, is dropped.
        if (!textCursor().atEnd() || textCursor().hasSelection())
            return;
        for (char32_t codePoint : text.toUcs4()) {
            const QString character = QString::fromUcs4(&codePoint, 1);
            // Called before the insertion, so that the line excludes the character: typing "ab"
            // after "x" reports "a" with "x", then "b" with "xa".
            _owner.didType(character.toStdU16String(), document()->lastBlock().text().toStdU16String());
            insertPlainText(character);
        }
        ensureCursorVisible();
    }

    TextWindow &_owner;
};

TextWindow::TextWindow() : _editor{std::make_unique<Editor>(*this)} {}

TextWindow::~TextWindow() = default;

void TextWindow::append(std::u16string_view text)
{
    QScrollBar *bar = _editor->verticalScrollBar();
    // Read before the insertion raises the maximum: a view at 40 of 40 would look scrolled up once
    // the maximum is 43.
    const bool isAtEnd = bar->value() == bar->maximum();
    QTextCursor end{_editor->document()};
    end.movePosition(QTextCursor::End);
    end.insertText(QStringView{text}.toString());
    if (isAtEnd)
        bar->setValue(bar->maximum());
}

bool TextWindow::hasSelection() const
{
    return _editor->textCursor().hasSelection();
}

void TextWindow::copySelection()
{
    _editor->copy();
}

void TextWindow::selectAll()
{
    _editor->selectAll();
}

void TextWindow::didChange(bool)
{
    fit(*_editor);
}

} // namespace qoz::platform
