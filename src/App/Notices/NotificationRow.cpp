/*
 * The constructor lays the row out from left to right: an icon column, a text column that takes
 * the spare width and, for an unread notice, a dot column. The small fixed-size widgets go through
 * topPadded, which pushes them down from the row's top so that they sit beside the title's first
 * line even when the text wraps.
 */
#include "App/Notices/NotificationRow.h"

#include "App/Notices/NotificationsPopoverText.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Notices/AppNotification.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

constexpr int iconColumnWidth = 20;
constexpr int iconSize = 16;
constexpr int dotSize = 8;

class UnreadDot : public QWidget {
public:
    UnreadDot()
    {
        setFixedSize(dotSize, dotSize);
        // The dot has no text, so this name is what a screen reader can say for it.
        setAccessibleName(NotificationsPopoverText::unread);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Without this the painter's default pen would draw an outline round the dot.
        painter.setPen(Qt::NoPen);
        // Resolved at each paint instead of being stored, so a repaint uses the colour for the
        // current appearance.
        painter.setBrush(BrandColor::ink().resolve(this));
        painter.drawEllipse(QRectF(rect()));
    }
};

// `widget` centred in a column `width` wide, `top` points down from the column's top.
QWidget* topPadded(QWidget* widget, int top, int width)
{
    // Made without a parent: the row's layout gives the holder to the row, and the holder's own
    // layout gives it `widget`, so both are deleted with the row.
    auto* holder = new QWidget;
    holder->setFixedWidth(width);
    auto* layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, top, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(widget, 0, Qt::AlignHCenter | Qt::AlignTop);
    return holder;
}

} // namespace

NotificationRow::NotificationRow(const AppNotification& notification, QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(NotificationsPopoverText::rowAccessibilityLabel(notification));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 10, 4, 10);
    layout->setSpacing(10);
    auto* icon =
        new SymbolLabel(iconName(notification.source()), SystemColor::primaryLabel(), iconSize);
    layout->addWidget(topPadded(icon, 2, iconColumnWidth), 0, Qt::AlignTop);

    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(6);
    m_title = new DesignSystem::TintedLabel(
        notification.displayTitle(),
        textFont(TextStyle::subheadline, notification.read() ? QFont::Normal : QFont::DemiBold),
        SystemColor::primaryLabel());
    m_title->setWordWrap(true);
    // The stretch gives the title the spare width and keeps the date at the right end of the line.
    titleLine->addWidget(m_title, 1);
    m_date =
        new DesignSystem::TintedLabel(NotificationsPopoverText::rowDate(notification),
                                      textFont(TextStyle::caption2), SystemColor::secondaryLabel());
    titleLine->addWidget(m_date, 0, Qt::AlignVCenter);
    column->addLayout(titleLine);
    // No label is made for an empty body, as it would still add the column's spacing under the
    // title.
    if (!notification.body().isEmpty()) {
        m_body = new DesignSystem::TintedLabel(notification.body(), textFont(TextStyle::caption),
                                               SystemColor::secondaryLabel());
        m_body->setWordWrap(true);
        column->addWidget(m_body);
    }
    // Without a dot the text column reaches further right: a read notice gains 18 pixels, 8 of the
    // dot and 10 of spacing.
    layout->addLayout(column, 1);

    if (!notification.read()) {
        m_dot = new UnreadDot;
        layout->addWidget(topPadded(m_dot, 6, dotSize), 0, Qt::AlignTop);
    }
}
