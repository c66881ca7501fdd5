// A long read-only text, such as a message body: one Tab stop that a screen reader names and
// reads, scrolled by the arrow keys, Page Up/Down and Home/End; the mouse selects, and Ctrl+C
// or the context menu copies. It is drawn on its parent's surface, like a label, with the focus
// ring round it while it has the keyboard.
#pragma once

#include <QPlainTextEdit>

namespace DesignSystem {

class ReadingTextView final : public QPlainTextEdit {
public:
    ReadingTextView(const QString& accessibleName, const QFont& font, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace DesignSystem
