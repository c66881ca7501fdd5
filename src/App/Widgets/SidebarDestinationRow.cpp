#include "App/Widgets/SidebarDestinationRow.h"

#include "DesignSystem/Controls/SidebarRow.h"
#include "DesignSystem/Icons/SymbolPainter.h"

#include <QPainter>

using DesignSystem::SidebarNavigationRow;

SidebarDestinationRow::SidebarDestinationRow(const QString& title, const QString& iconName,
                                             const QString& selectedIconName, QWidget* parent)
    : QAbstractButton(parent), m_iconName(iconName), m_selectedIconName(selectedIconName)
{
    setText(title);
    setAccessibleName(title);
    setCheckable(true);
    setAutoExclusive(false);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The window decides what is selected; a click only asks.
    connect(this, &QAbstractButton::clicked, this, [this](bool) { setChecked(!isChecked()); });
}

void SidebarDestinationRow::setSelected(bool isSelected)
{
    setChecked(isSelected);
    update();
}

QSize SidebarDestinationRow::sizeHint() const
{
    return {160, SidebarNavigationRow::minimumHeight};
}

void SidebarDestinationRow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto scheme = DesignSystem::colorSchemeOf(this);
    SidebarNavigationRow::paintBackground(painter, rect(), isSelected(), m_isHovering ? 1 : 0,
                                          scheme);
    const QColor text = SidebarNavigationRow::foreground(isSelected()).resolve(scheme);
    const QColor icon = !isSelected() && m_iconTint ? m_iconTint->resolve(scheme) : text;
    const int padding = SidebarNavigationRow::horizontalPadding;
    const QRectF iconRect(padding, (height() - 16) / 2.0, 18, 16);
    DesignSystem::paintSymbol(painter, iconRect, isSelected() ? m_selectedIconName : m_iconName,
                              icon);
    painter.setPen(text);
    QFont font = this->font();
    if (isSelected())
        font.setWeight(QFont::DemiBold);
    painter.setFont(font);
    const QRect textRect = rect().adjusted(padding + 18 + 8, 0, -padding, 0);
    painter.drawText(
        textRect, Qt::AlignVCenter | Qt::AlignLeft,
        painter.fontMetrics().elidedText(this->text(), Qt::ElideRight, textRect.width()));
}

void SidebarDestinationRow::enterEvent(QEnterEvent* event)
{
    m_isHovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void SidebarDestinationRow::leaveEvent(QEvent* event)
{
    m_isHovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}
