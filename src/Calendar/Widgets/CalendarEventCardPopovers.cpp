#include "Calendar/Widgets/CalendarEventCardPopovers.h"

#include "Calendar/Screen/CalendarCardContent.h"
#include "DesignSystem/Controls/PopoverFocus.h"

#include <QTimer>

CalendarEventCardPopovers::CalendarEventCardPopovers(QWidget& grid, QTimeZone zone, bool isIsolated)
    : QObject(&grid), m_grid(grid), m_zone(std::move(zone)), m_isIsolated(isIsolated)
{
}

void CalendarEventCardPopovers::present(const CalendarEventSummary& event, const QRect& cardRect,
                                        std::function<void()> createTask)
{
    if (m_popover)
        m_popover->close();
    m_eventID = event.id;
    auto* popover = new MeetingDetailsPopover(
        CalendarEventCardContent::popoverContent(event, m_zone), true, &m_grid);
    popover->setAttribute(Qt::WA_DeleteOnClose);
    // A window takes no palette from its parent; the popover follows the grid's appearance.
    popover->setPalette(m_grid.palette());
    popover->setAccessibleName(CalendarEventCardContent::title(event));
    connect(popover, &MeetingDetailsPopover::moreDetailsRequested, this,
            [popover, createTask = std::move(createTask)] {
                popover->close();
                createTask();
            });
    connect(popover, &MeetingDetailsPopover::joinRequested, this, [this, popover, event] {
        popover->close();
        QTimer::singleShot(0, this, [this, event] { confirmJoin(event); });
    });
    connect(popover, &QObject::destroyed, this, &CalendarEventCardPopovers::changed);
    m_popover = popover;
    popover->adjustSize();
    popover->move(m_grid.mapToGlobal(cardRect.bottomLeft()));
    popover->show();
    DesignSystem::focusFirstField(*popover);
    emit changed();
}

void CalendarEventCardPopovers::confirmJoin(const CalendarEventSummary& event)
{
    m_eventID = event.id;
    // The sheet receives the link even when empty: it says so itself.
    m_confirmation =
        new MeetingLinkConfirmation({event.title, event.meetLink, m_isIsolated}, &m_grid);
    m_confirmation->setAttribute(Qt::WA_DeleteOnClose);
    m_confirmation->setAccessibleName(MeetingLinkConfirmationContent::heading);
    connect(m_confirmation, &QObject::destroyed, this, &CalendarEventCardPopovers::changed);
    m_confirmation->open();
    emit changed();
}

bool CalendarEventCardPopovers::isCardSelected(const CalendarEventSummary& event,
                                               const std::optional<QString>& selectedEventID) const
{
    const bool ownsOpenSheet = event.id == m_eventID;
    return CalendarEventCardContent::isCardSelected(
        event, selectedEventID, ownsOpenSheet && m_popover, ownsOpenSheet && m_confirmation);
}

#include "moc_CalendarEventCardPopovers.cpp"
