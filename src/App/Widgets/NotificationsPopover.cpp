/*
 * Assembles the popover once, in its constructor: a header, a divider, and then either the list or
 * the empty state, all in a column of fixed size inside the popover surface. The `make` helpers
 * also record the optional parts, so a null member means that part was not built. Afterwards only
 * the event filter runs: it marks the window as keyboard driven, which the row delegate reads when
 * it decides whether to ring the focused row.
 */
#include "App/Widgets/NotificationsPopover.h"

#include "App/Notices/AppNotifications.h"
#include "App/Notices/NotificationsPopoverText.h"
#include "App/Widgets/NotificationListModel.h"
#include "App/Widgets/NotificationRowDelegate.h"
#include "DesignSystem/Controls/AppPopoverSurface.h"
#include "DesignSystem/Controls/ContentUnavailableView.h"
#include "DesignSystem/Controls/Divider.h"
#include "DesignSystem/Controls/Painting.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Theme/TextStyle.h"
#include "DesignSystem/Tokens/BrandColor.h"
#include "DesignSystem/Tokens/SystemColor.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QVBoxLayout>

using namespace DesignSystem;

namespace {

// The unread count in bold figures on an ink capsule.
class UnreadBadge : public QWidget {
public:
    explicit UnreadBadge(int count) : m_text(QString::number(count))
    {
        setAccessibleName(NotificationsPopoverText::unreadBadgeAccessibilityLabel(count));
        // Keeps the header's layout from stretching the capsule beyond its size hint.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(badgeFont());
        // Leaves 7 at each side and 3 above and below: figures 14 wide and 13 high make a badge of
        // 28 by 19.
        return {metrics.horizontalAdvance(m_text) + 2 * 7, metrics.height() + 2 * 3};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(capsulePath(rect()), BrandColor::ink().resolve(this));
        painter.setFont(badgeFont());
        painter.setPen(BrandColor::onInk().resolve(this));
        painter.drawText(rect(), Qt::AlignCenter, m_text);
    }

private:
    // Used for both measuring and painting, so the figures fit the capsule.
    static QFont badgeFont()
    {
        return monospacedFont(textStyleSize(TextStyle::caption2), QFont::Bold);
    }

    QString m_text;
};

} // namespace

NotificationsPopover::NotificationsPopover(const QList<AppNotification*>& notifications,
                                           QWidget* parent)
    : QWidget(parent)
{
    auto* stack = new QWidget;
    // The size is the same with one notice, many or none; a longer list scrolls inside it.
    stack->setFixedSize(contentWidth, contentHeight);
    stack->setAccessibleName(NotificationsPopoverText::listAccessibilityLabel);
    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(makeHeader(AppNotifications::unreadCount(notifications)));
    column->addWidget(new Divider);
    if (notifications.isEmpty())
        column->addWidget(makeEmptyState(), 1);
    else
        column->addWidget(makeList(notifications), 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppPopoverSurface(contentWidth, 0, false, stack));
}

QWidget* NotificationsPopover::makeHeader(int unreadCount)
{
    auto* header = new QWidget;
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(16, 13, 16, 13);
    layout->setSpacing(10);
    layout->addWidget(new SymbolLabel(QStringLiteral("bell"), SystemColor::primaryLabel(), 16));
    layout->addWidget(new DesignSystem::TintedLabel(NotificationsPopoverText::title,
                                                    textFont(TextStyle::headline),
                                                    SystemColor::primaryLabel()));
    // Takes the spare width, which pushes the badge to the far edge.
    layout->addStretch();
    if (unreadCount > 0) {
        m_badge = new UnreadBadge(unreadCount);
        layout->addWidget(m_badge);
    }
    return header;
}

QWidget* NotificationsPopover::makeEmptyState()
{
    m_emptyState = new DesignSystem::ContentUnavailableView(
        QStringLiteral("bell"), NotificationsPopoverText::emptyTitle,
        NotificationsPopoverText::emptyDescription);
    return m_emptyState;
}

QListView* NotificationsPopover::makeList(const QList<AppNotification*>& notifications)
{
    m_list = new QListView;
    // The view owns neither its model nor its delegate, so both get the list as parent and go with
    // it.
    m_list->setModel(new NotificationListModel(notifications, m_list));
    m_list->setItemDelegate(new NotificationRowDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    // Rows are exactly as wide as the viewport, so there is nothing to scroll sideways.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows differ in height, and one with a long body may be taller than the view; scrolling by
    // whole rows would jump past parts of it.
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Rows wrap their texts at the list's width, so a new width lays them out again.
    m_list->setResizeMode(QListView::Adjust);
    // Arrow keys still move the current row, which is what the delegate rings.
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    // The keyboard scrolls the notices and a screen reader reads them row by row.
    m_list->setAccessibleName(NotificationsPopoverText::listAccessibilityLabel);
    // On the list and not its viewport, since the list holds the focus and gets the keys first.
    m_list->installEventFilter(this);
    // Neither the viewport nor the list fills its background, so the popover's surface shows
    // through behind the rows.
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setAutoFillBackground(false);
    return m_list;
}

// The focused row is ringed once a key moved through the list, not as the popover opens.
bool NotificationsPopover::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_list && event->type() == QEvent::KeyPress)
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
    // The key is passed on, not consumed: the list still moves its current row, and the repaint
    // that follows already finds the attribute set.
    return QWidget::eventFilter(watched, event);
}
