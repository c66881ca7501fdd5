/*
 * A button that paints its own background and label and animates a hover value between 0 and 1.
 * Enter and leave events drive that value, and each change repaints the card, where it scales the
 * gradient. Keyboard focus is read directly while painting, so the focus handlers only request a
 * repaint. Mouse, Space and Return all end in the clicked signal, which runs the action.
 */
#include "DesignSystem/Layout/CatalogCreationCard.h"

#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QKeyEvent>
#include <QPainter>

namespace DesignSystem {

CatalogCreationCard::CatalogCreationCard(const QString& title, const QString& accessibilityHint,
                                         std::function<void()> action, QWidget* parent)
    : StyledButton(ButtonStyle::catalogCreation, parent), m_hover(new AnimatedValue(0, 160, this))
{
    setText(title);
    setAccessibleName(title);
    setAccessibleDescription(accessibilityHint);
    setLabelFont(textFont(TextStyle::headline));
    setFocusPolicy(Qt::StrongFocus);
    setFixedHeight(cardHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Focus shows as the dashed border's colour.
    setDrawsFocusRing(false);
    pointerCursor(this, true, false);
    connect(m_hover, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    // An empty std::function throws when called, so without an action the click stays unconnected.
    // The lambda holds its own copy of the action.
    if (action)
        connect(this, &QAbstractButton::clicked, this, [action] { action(); });
}

QSize CatalogCreationCard::sizeHint() const
{
    // The 32 extra pixels leave 16 on each side of the title. The width is only a preference,
    // since the size policy lets the card expand, while the height is fixed.
    return {QFontMetrics(font()).horizontalAdvance(text()) + 32, cardHeight};
}

void CatalogCreationCard::enterEvent(QEnterEvent* event)
{
    StyledButton::enterEvent(event);
    m_hover->animateTo(1);
}

void CatalogCreationCard::leaveEvent(QEvent* event)
{
    StyledButton::leaveEvent(event);
    m_hover->animateTo(0);
}

void CatalogCreationCard::focusInEvent(QFocusEvent* event)
{
    StyledButton::focusInEvent(event);
    update();
}

void CatalogCreationCard::focusOutEvent(QFocusEvent* event)
{
    StyledButton::focusOutEvent(event);
    update();
}

// Activated from the keyboard with Return as well as Space.
void CatalogCreationCard::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Going through click() emits the same signal as a mouse press and does nothing while the
        // button is disabled. The return keeps the base class from handling the key as well.
        click();
        return;
    }
    StyledButton::keyPressEvent(event);
}

void CatalogCreationCard::paintBackground(QPainter& painter, const QRectF& bounds)
{
    const ColorScheme scheme = colorSchemeOf(this);
    // The gradient's strength follows the hover value: 0 at rest, 0.15 halfway through and 0.3
    // when fully hovered.
    fillGradient(painter, bounds, 8, BrandAccent::gradient(0.3 * m_hover->value()), scheme);
    const QColor border = hasFocus() ? BrandColor::sidebarSelection().resolve(scheme)
                                     : SystemColor::secondaryLabel().resolve(scheme);
    QPen pen(border, 2, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({4, 3}); // 8-point dashes and 6-point gaps, in units of the width
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // A 2-pixel pen reaches 1 pixel to either side of its path, so the inset of 1 keeps the whole
    // stroke inside the bounds. The radius shrinks from 8 to 7 to stay concentric with the fill.
    painter.drawPath(roundedPath(bounds.adjusted(1, 1, -1, -1), 7));
    painter.restore();
}

void CatalogCreationCard::paintLabel(QPainter& painter, const QRectF&)
{
    painter.setFont(font());
    painter.setPen(
        withBrightness(SystemColor::primaryLabel().resolve(this), currentLook().brightness));
    painter.drawText(rect(), Qt::AlignCenter, text());
}

} // namespace DesignSystem

#include "moc_CatalogCreationCard.cpp"
