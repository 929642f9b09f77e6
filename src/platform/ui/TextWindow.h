// A window whose content is scrolling text in a font of fixed width, which only ever grows at its end. Main thread.
#pragma once

#include "platform/ui/Window.h"

namespace qoz::platform {

class TextWindow : public Window {
public:
    /// A view that shows the end follows it.
    void append(std::u16string_view text);

    bool hasSelection() const;
    void copySelection();
    void selectAll();

protected:
    TextWindow();
    ~TextWindow() override;

    /// The user has typed one character (one code point) at the end, after what `line` holds of the last line.
    virtual void didType(std::u16string_view character, std::u16string_view line) = 0;

private:
    class Editor;

    void didChange(bool needsDrawing) override;

    std::unique_ptr<Editor> _editor;
};

} // namespace qoz::platform
