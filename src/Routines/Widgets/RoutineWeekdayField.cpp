/*
 * Paints a button as a task field: the surface first, then the elided value, then the chevron. The
 * setters and hover events only store state and ask for a repaint; paintEvent reads it back
 * together with the button's own enabled, focused and pressed states. Whoever opens the popover
 * must report it through setPresented, or the chevron does not turn.
 */
#include "Routines/Widgets/RoutineWeekdayField.h"

#include "DesignSystem/Fields/AppTaskFieldSurface.h"
#include "DesignSystem/Icons/SymbolPainter.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/ColorScheme.h"
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QPainter>

namespace {

constexpr int padding = 7;
constexpr int fieldHeight = 26;

// Follows the text scale at each paint, while the field's height stays at 26.
qreal chevronSize()
{
    return DesignSystem::textStyleSize(DesignSystem::TextStyle::caption) *
           DesignSystem::textScale();
}

} // namespace

RoutineWeekdayField::RoutineWeekdayField(QWidget* parent) : QAbstractButton(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setFont(DesignSystem::textFont(DesignSystem::TextStyle::callout));
    setAccessibleName(QStringLiteral("Dia sim"));
    setFixedHeight(fieldHeight);
}

// The value goes to the accessible description because the accessible name stays "Dia sim".
void RoutineWeekdayField::setValue(const QString& value)
{
    setText(value);
    setAccessibleDescription(value);
    update();
}

void RoutineWeekdayField::setPresented(bool isPresented)
{
    m_isPresented = isPresented;
    update();
}

QSize RoutineWeekdayField::sizeHint() const
{
    return {180, fieldHeight};
}

void RoutineWeekdayField::enterEvent(QEnterEvent*)
{
    m_isHovering = true;
    update();
}

void RoutineWeekdayField::leaveEvent(QEvent*)
{
    m_isHovering = false;
    update();
}

void RoutineWeekdayField::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const DesignSystem::ColorScheme scheme = DesignSystem::colorSchemeOf(this);
    DesignSystem::AppTaskFieldSurface::paint(painter, rect(),
                                             DesignSystem::TaskFieldColor::background(),
                                             {.isEnabled = isEnabled(),
                                              .isFocused = hasFocus(),
                                              .isPresented = m_isPresented,
                                              .isPressed = isDown(),
                                              .respondsToHover = true,
                                              .isHovering = m_isHovering},
                                             scheme);
    // Three paddings come off the width: before the text, between text and chevron, and after the
    // chevron. At a width of 180 with a chevron of 10, the text gets 149 and spans 7 to 156, and
    // the chevron starts at 163.
    const qreal chevron = chevronSize();
    const QRectF textRect(padding, 0, width() - 3 * padding - chevron, height());
    painter.setPen(DesignSystem::SystemColor::primaryLabel().resolve(scheme));
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, int(textRect.width())));
    DesignSystem::paintSymbol(
        painter, QRectF(width() - padding - chevron, (height() - chevron) / 2, chevron, chevron),
        m_isPresented ? QStringLiteral("chevron.up") : QStringLiteral("chevron.down"),
        DesignSystem::SystemColor::secondaryLabel().resolve(scheme));
}
