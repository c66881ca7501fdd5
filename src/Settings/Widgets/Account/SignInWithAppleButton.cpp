/*
 * Paints the whole button by hand: a rounded fill, then the logo and title centred as one group,
 * then the focus ring. Clicks, the pressed state and the keyboard come from QAbstractButton. The
 * appearance is looked up at each paint, so no colours are stored.
 */
#include "Settings/Widgets/Account/SignInWithAppleButton.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ColorScheme.h"

#include <QPainter>
#include <QPainterPath>

using namespace DesignSystem;

SignInWithAppleButton::SignInWithAppleButton(QWidget* parent) : QAbstractButton(parent)
{
    setText(title);
    setAccessibleName(title);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFixedHeight(40);
}

void SignInWithAppleButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const bool dark = scheme == ColorScheme::dark;
    const QColor fill = dark ? QColor(Qt::white) : QColor(Qt::black);
    QColor label = dark ? QColor(Qt::black) : QColor(Qt::white);
    // The half-pixel inset keeps the antialiased edge inside the widget.
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // Applies to fill, logo and label alike: 0.4 disabled, 0.85 pressed, otherwise 1.
    painter.setOpacity(isEnabled() ? (isDown() ? 0.85 : 1.0) : 0.4);
    QPainterPath shape;
    shape.addRoundedRect(bounds, 8, 8);
    painter.fillPath(shape, fill);
    if (dark)
        strokeInside(painter, bounds, 8, QColor(0, 0, 0, 60), 1);

    QFont font = textFont(TextStyle::body);
    font.setWeight(QFont::Medium);
    font.setPixelSize(16);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const qreal glyph = 18;
    const qreal gap = 6;
    // With a title 200 wide the group is 18 + 6 + 200 = 224; in a button 360 wide it starts at 180
    // - 112 = 68, and the text at 92.
    const qreal width = glyph + gap + metrics.horizontalAdvance(text());
    const qreal left = bounds.center().x() - width / 2;
    paintSymbol(painter, QRectF(left, bounds.center().y() - glyph / 2 - 1, glyph, glyph),
                QStringLiteral("apple.logo"), label);
    painter.setPen(label);
    painter.drawText(QRectF(left + glyph + gap, bounds.top(), width, bounds.height()),
                     Qt::AlignVCenter | Qt::AlignLeft, text());
    // Full opacity again, so the ring is not dimmed while the button is pressed.
    painter.setOpacity(1);
    if (hasFocus())
        paintFocusRing(painter, QRectF(rect()), 8, scheme);
}
