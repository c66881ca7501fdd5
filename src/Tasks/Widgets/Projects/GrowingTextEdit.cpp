/*
 * Asks its layout for a height that follows the number of lines in its text. Every text change
 * makes the layout ask sizeHint again, while edited goes out only for changes not made through
 * setTextQuietly.
 */
#include "Tasks/Widgets/Projects/GrowingTextEdit.h"

#include <QTextBlock>

GrowingTextEdit::GrowingTextEdit(const QString& title, int minimumLines, int maximumLines,
                                 QWidget* parent)
    : QPlainTextEdit(parent), m_minimumLines(minimumLines), m_maximumLines(maximumLines)
{
    setPlaceholderText(title);
    setAccessibleName(title);
    setTabChangesFocus(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        updateGeometry();
        if (!m_quiet)
            emit edited(toPlainText());
    });
}

void GrowingTextEdit::setTextQuietly(const QString& text)
{
    // Setting equal text again would still reset the cursor and the undo history.
    if (text == toPlainText())
        return;
    m_quiet = true;
    setPlainText(text);
    m_quiet = false;
}

int GrowingTextEdit::heightForLines(int lines) const
{
    const QMargins margins = contentsMargins();
    return lines * fontMetrics().lineSpacing() + int(2 * document()->documentMargin()) +
           margins.top() + margins.bottom();
}

QSize GrowingTextEdit::sizeHint() const
{
    // With limits of 3 and 8, one line is shown as 3, five as 5 and twelve as 8. A block without
    // laid-out lines counts as one.
    int lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines += std::max(1, block.layout() ? block.layout()->lineCount() : 1);
    const int shown = std::clamp(lines, m_minimumLines, m_maximumLines);
    return {QPlainTextEdit::sizeHint().width(), heightForLines(shown)};
}

void GrowingTextEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    emit focusLost();
}

#include "moc_GrowingTextEdit.cpp"
