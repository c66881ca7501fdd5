/*
 * Turns one grid cell record into a button's state and picture. present() copies the record and
 * sizes, then sets the text, visibility, check and enabled state from them; paintEvent() later
 * draws from the same copies plus the hover flag kept by the enter and leave handlers. Nothing
 * here changes the span: a click is only the button's own signal, and a new look needs another
 * present().
 */
#include "DesignSystem/Controls/AppDateRangeDayCell.h"

#include "DesignSystem/Controls/AppDisabledReason.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>

using namespace DesignSystem;

namespace {

constexpr int cellHeight = 30;
constexpr double bandOpacity = 0.14;
constexpr double hoverOpacity = 0.08;

} // namespace

AppDateRangeDayCell::AppDateRangeDayCell(QWidget* parent) : QAbstractButton(parent)
{
    // setChecked() has no effect on a button that is not checkable, so present() relies on this.
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(10, cellHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // sizePolicy() returns a copy, so the changed policy has to be set again. Without the retained
    // size, hiding a cell would let the layout give its room away.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
}

void AppDateRangeDayCell::present(const AppDateRangeMonthGrid::Cell& cell,
                                  const AppDateRangeMonthGrid::Sizes& sizes)
{
    m_cell = cell;
    m_sizes = sizes;
    setText(QString::number(cell.dayOfMonth));
    setAccessibleName(cell.accessibleName);
    // Another month's days keep their place but cannot be seen, reached or clicked.
    setVisible(cell.inMonth);
    setChecked(cell.inRange);
    appDisabled(this, cell.inMonth && cell.isDisabled, AppDateRangeMonthGrid::futureReason);
    // Must follow appDisabled(), which enables the cell whenever its flag is false: a disabled day
    // of another month would end up enabled without this line.
    setDisabled(cell.isDisabled);
    update();
}

QSize AppDateRangeDayCell::sizeHint() const
{
    return {m_sizes.markDiameter + 4, cellHeight};
}

void AppDateRangeDayCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColorScheme scheme = colorSchemeOf(this);
    const QRectF bounds = rect();
    const double diameter = m_sizes.markDiameter;
    const QRectF mark(bounds.center().x() - diameter / 2, bounds.center().y() - diameter / 2,
                      diameter, diameter);
    // The band takes the full cell width so that neighbouring days can meet, and is cut only at
    // the span's ends. With a cell 40 wide and an inset of 7, a start day fills 7 to 40, an end
    // day 0 to 33 and a one-day span 7 to 33.
    if (m_cell.inRange) {
        QRectF band(bounds.left(), mark.top(), bounds.width(), diameter);
        if (m_cell.isRangeStart)
            band.setLeft(bounds.left() + m_sizes.bandInset);
        if (m_cell.isRangeEnd)
            band.setRight(bounds.right() - m_sizes.bandInset);
        painter.fillRect(band, BrandAccent::color().withOpacity(bandOpacity).resolve(scheme));
    } else if (m_isHovering && isEnabled()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(BrandAccent::color().withOpacity(hoverOpacity).resolve(scheme));
        painter.drawEllipse(mark);
    }
    if (m_cell.isEndpoint)
        fillAccentUnderLabel(painter, mark, diameter / 2, scheme);
    if (m_cell.isToday) {
        painter.setPen(QPen(BrandAccent::color().resolve(scheme), 1));
        painter.setBrush(Qt::NoBrush);
        // The half-pixel inset keeps the 1-pixel pen inside the disc's outline.
        painter.drawEllipse(mark.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (hasFocus()) {
        painter.setPen(QPen(BrandAccent::color().resolve(scheme), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(mark.adjusted(-2, -2, 2, 2));
    }
    QColor number = m_cell.isEndpoint ? BrandAccent::foreground().resolve(scheme)
                                      : SystemColor::primaryLabel().resolve(scheme);
    // Comes after the endpoint choice, so being disabled wins over it.
    if (!isEnabled())
        number = SystemColor::secondaryLabel().resolve(scheme);
    painter.setPen(number);
    painter.setFont(
        textFont(TextStyle::callout, m_cell.isEndpoint ? QFont::DemiBold : QFont::Normal));
    painter.drawText(bounds, Qt::AlignCenter, text());
}

void AppDateRangeDayCell::enterEvent(QEnterEvent* event)
{
    m_isHovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void AppDateRangeDayCell::leaveEvent(QEvent* event)
{
    m_isHovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

#include "moc_AppDateRangeDayCell.cpp"
