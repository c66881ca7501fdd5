#include "Tasks/Widgets/CaptureSentenceField.h"

#include "DesignSystem/Fields/AppTaskFieldSurface.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/DomainColors.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

using namespace DesignSystem;

namespace {

// With the document's own margin, the text sits where the one-line task field puts it.
constexpr int horizontalInset = 3;
constexpr int verticalInset = 1;
constexpr int documentMargin = 4;

} // namespace

CaptureSentenceField::CaptureSentenceField(QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setFont(textFont(TextStyle::body));
    setTabChangesFocus(true);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setViewportMargins(horizontalInset, verticalInset, horizontalInset, verticalInset);
    document()->setDocumentMargin(documentMargin);
    QPalette transparentBase = palette();
    transparentBase.setColor(QPalette::Base, Qt::transparent);
    setPalette(transparentBase);
    viewport()->setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_isSettingText)
            emit textEdited(toPlainText());
    });
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &CaptureSentenceField::fitHeight);
    fitHeight();
}

void CaptureSentenceField::setText(const QString& text)
{
    m_isSettingText = true;
    setPlainText(text);
    m_isSettingText = false;
}

int CaptureSentenceField::visibleLines() const
{
    // The plain-text layout measures its height in lines.
    const int lines = int(document()->documentLayout()->documentSize().height());
    return std::clamp(lines, minimumLines, maximumLines);
}

int CaptureSentenceField::heightFor(int lines) const
{
    // The editor shows a line only whole and a margin's height clear of the bottom, so the
    // viewport takes a third margin and a pixel more than the text's own box.
    return lines * fontMetrics().lineSpacing() + 3 * documentMargin + 1 + 2 * verticalInset +
           2 * frameWidth();
}

void CaptureSentenceField::fitHeight()
{
    setFixedHeight(heightFor(visibleLines()));
}

bool CaptureSentenceField::event(QEvent* event)
{
    // The field's own paint (the frame's, under the text's viewport) is the task field surface.
    if (event->type() == QEvent::Paint) {
        QPainter painter(this);
        AppTaskFieldSurfaceState state;
        state.isEnabled = isEnabled();
        state.isFocused = hasFocus();
        state.respondsToHover = false;
        AppTaskFieldSurface::paint(painter, rect(), TaskFieldColor::background(), state,
                                   colorSchemeOf(this));
        return true;
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QPlainTextEdit::event(event);
}

void CaptureSentenceField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit submitted();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void CaptureSentenceField::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    fitHeight(); // a new width wraps the text anew
}

#include "moc_CaptureSentenceField.cpp"
