#include "DesignSystem/Controls/ReadingTextView.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Tokens/ColorScheme.h"

#include <QPainter>

namespace DesignSystem {

namespace {

// Room for the focus ring between the edge and the text.
constexpr int ringRoom = 6;
constexpr qreal ringRadius = 6;

} // namespace

ReadingTextView::ReadingTextView(const QString& accessibleName, const QFont& font, QWidget* parent)
    : QPlainTextEdit(parent)
{
    setReadOnly(true);
    // Without keyboard selection the keys scroll the view instead of moving a hidden caret.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(accessibleName);
    setFont(font);
    setFrameShape(QFrame::NoFrame);
    // The lines wrap to the width; only a wrapped line's trailing space would scroll sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportMargins(ringRoom, ringRoom, ringRoom, ringRoom);
    viewport()->setAutoFillBackground(false);
    document()->setDocumentMargin(0);
}

// The viewport is clear, so the ring painted on the view itself shows round the text.
bool ReadingTextView::event(QEvent* event)
{
    const bool handled = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        paintFocusRing(painter, QRectF(rect()), ringRadius, colorSchemeOf(this));
    }
    return handled;
}

void ReadingTextView::focusInEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusInEvent(event);
    update();
}

void ReadingTextView::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    update();
}

} // namespace DesignSystem
