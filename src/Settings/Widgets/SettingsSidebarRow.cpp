/*
 * Paints a sidebar row by hand on a QAbstractButton, which supplies clicks and keyboard
 * activation. The setters and hover handlers only record a flag and ask for a repaint; paintEvent
 * reads the flags and places the symbol from the left, the dot from the right and the title in
 * what remains.
 */
#include "Settings/Widgets/SettingsSidebarRow.h"

#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/PointerCursor.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandAccent.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

using namespace DesignSystem;

namespace {

constexpr int horizontalInset = 10;
constexpr int verticalInset = 7;
constexpr int symbolSize = 15;
constexpr int spacing = 6;
constexpr int dotSize = 8;
const QString updateAvailableText = QStringLiteral("Atualização disponível");

} // namespace

SettingsSidebarRow::SettingsSidebarRow(SettingsSection section, QWidget* parent)
    : QAbstractButton(parent), m_section(section)
{
    setText(SettingsSections::title(section));
    setAccessibleName(text());
    setFocusPolicy(Qt::StrongFocus);
    // One size under the body, so the longest title keeps its update dot within 210 points.
    setFont(textFont(TextStyle::callout));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    pointerCursor(this, true, false);
}

// A click does not select the row by itself: SettingsView calls this on every row at each refresh,
// so an unchanged value returns without a repaint.
void SettingsSidebarRow::setSelected(bool selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void SettingsSidebarRow::setShowsUpdateDot(bool shows)
{
    if (m_showsUpdateDot == shows)
        return;
    m_showsUpdateDot = shows;
    // The dot is only painted, so the description is what carries it to a screen reader; it is
    // emptied when the dot goes.
    setAccessibleDescription(shows ? updateAvailableText : QString());
    update();
}

QSize SettingsSidebarRow::sizeHint() const
{
    const int textHeight = fontMetrics().height();
    // A text height of 18 gives max(18, 15) + 2 * 7 = 32. The height is fixed by the size policy,
    // while the width may grow past 180.
    return {180, std::max(textHeight, symbolSize) + 2 * verticalInset};
}

void SettingsSidebarRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    // Selection wins over hover and press, so the two fills never stack.
    if (m_selected)
        fillRounded(painter, bounds, 6, BrandColor::ink().withOpacity(0.14).resolve(this));
    else if (m_hovered || isDown())
        fillRounded(painter, bounds, 6,
                    SystemColor::primaryLabel().withOpacity(0.06).resolve(this));
    const QColor foreground = SystemColor::primaryLabel().resolve(this);
    const qreal centreY = bounds.center().y();
    qreal x = horizontalInset;
    paintSymbol(painter, QRectF(x, centreY - symbolSize / 2.0, symbolSize, symbolSize),
                SettingsSections::icon(m_section), foreground);
    x += symbolSize + spacing;
    // In a row 194 wide the title starts at 10 + 15 + 6 = 31 and ends at 184, or at 184 - 8 - 6 =
    // 170 with the dot, which leaves 139 instead of 153 before it is elided.
    qreal right = bounds.right() - horizontalInset;
    if (m_showsUpdateDot) {
        const QRectF dot(right - dotSize, centreY - dotSize / 2.0, dotSize, dotSize);
        painter.setPen(Qt::NoPen);
        painter.setBrush(BrandAccent::gradient().brush(dot, colorSchemeOf(this)));
        painter.drawEllipse(dot);
        right -= dotSize + spacing;
    }
    // Needed after the dot, which leaves the painter without a pen; the title would not be drawn.
    painter.setPen(foreground);
    painter.setFont(font());
    const QRectF textRect(x, bounds.top(), right - x, bounds.height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, int(textRect.width())));
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        // The pen is 2 wide and centred on its path, so the inset of 1 keeps the whole ring inside
        // the row.
        painter.setPen(QPen(BrandAccent::color().resolve(this), 2));
        painter.drawRoundedRect(bounds.adjusted(1, 1, -1, -1), 6, 6);
    }
}

void SettingsSidebarRow::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SettingsSidebarRow::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}
