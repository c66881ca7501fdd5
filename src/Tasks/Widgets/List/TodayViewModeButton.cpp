/*
 * Paints one segment by hand in a box of 38 by 34 and maps a mode to its symbol, symbol size and
 * spoken name. Selection comes from outside through setSelected and is separate from
 * QAbstractButton's checked state, so a click alone does not select the segment. Hover is tracked
 * here from the enter and leave events. Both flags only request a repaint, and paintEvent turns
 * them into a background and a glyph colour.
 */
#include "Tasks/Widgets/List/TodayViewModeButton.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>

using namespace DesignSystem;

TodayViewModeButton::TodayViewModeButton(TaskViewMode mode, QWidget* parent)
    : QAbstractButton(parent), m_mode(mode)
{
    setFixedSize(sizeHint());
    setAccessibleName(accessibleLabel(mode));
    setFocusPolicy(Qt::TabFocus);
    new PointerCursor(this, PointerCursor::Kind::clickable, true, false);
}

QString TodayViewModeButton::symbolName(TaskViewMode mode)
{
    // The list case leaves the switch for the return below it, so a value outside the enumerators
    // also gets the list symbol.
    switch (mode) {
    case TaskViewMode::timeline:
        return QStringLiteral("stopwatch");
    case TaskViewMode::board:
        return QStringLiteral("rectangle.split.3x1");
    case TaskViewMode::list:
        break;
    }
    return QStringLiteral("list.bullet");
}

int TodayViewModeButton::symbolSize(TaskViewMode mode)
{
    return mode == TaskViewMode::timeline ? 17 : 16;
}

QString TodayViewModeButton::accessibleLabel(TaskViewMode mode)
{
    switch (mode) {
    case TaskViewMode::timeline:
        return QStringLiteral("Timeline");
    case TaskViewMode::board:
        return QStringLiteral("Quadro");
    case TaskViewMode::list:
        break;
    }
    return QStringLiteral("Lista");
}

void TodayViewModeButton::setSelected(bool isSelected)
{
    // std::exchange stores the new value and returns the old one, so setting the same state again
    // costs no repaint.
    if (std::exchange(m_isSelected, isSelected) != isSelected)
        update();
}

void TodayViewModeButton::enterEvent(QEnterEvent*)
{
    m_isHovering = true;
    update();
}

void TodayViewModeButton::leaveEvent(QEvent*)
{
    m_isHovering = false;
    update();
}

void TodayViewModeButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    // Selection wins over hover, and a disabled segment that is not selected gets no background at
    // all.
    if (m_isSelected)
        fillAccentUnderLabel(painter, rect(), 7, scheme);
    else if (m_isHovering && isEnabled())
        fillGradient(painter, rect(), 7, BrandAccent::hoverGradient(), scheme);
    const int size = symbolSize(m_mode);
    // Centres the glyph: the 17-pixel timeline symbol starts at (38 - 17) / 2 = 10.5 and (34 - 17)
    // / 2 = 8.5.
    const QRectF glyph(QPointF(width() - size, height() - size) / 2.0, QSizeF(size, size));
    QColor color =
        (m_isSelected ? BrandAccent::foreground() : SystemColor::primaryLabel()).resolve(scheme);
    // Fading after the colour is chosen dims the selected and the plain glyph alike.
    if (!isEnabled())
        color = faded(color, 0.45);
    paintSymbol(painter, glyph, symbolName(m_mode), color);
    if (hasFocus())
        paintFocusRing(painter, rect(), 7, scheme, m_isSelected);
}

#include "moc_TodayViewModeButton.cpp"
