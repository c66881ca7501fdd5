// What activating an event card opens, for the grids that paint the cards: the meeting's
// details popover under the card, then, when the user chooses to join, the link confirmation
// sheet one event-loop turn after the popover closed. A card whose popover or confirmation is
// open draws itself selected.
#pragma once

#include "Timeline/CalendarEventSummary.h"
#include "Timeline/Widgets/MeetingDetailsPopover.h"
#include "Timeline/Widgets/MeetingLinkConfirmation.h"

#include <QObject>
#include <QPointer>
#include <QTimeZone>
#include <functional>

class CalendarEventCardPopovers : public QObject {
    Q_OBJECT
public:
    // `isIsolated`: the confirmation opens nothing while the process runs isolated.
    CalendarEventCardPopovers(QWidget& grid, QTimeZone zone, bool isIsolated);

    // `cardRect` in the grid's coordinates; `createTask` is the popover's "Mais detalhes".
    void present(const CalendarEventSummary& event, const QRect& cardRect,
                 std::function<void()> createTask);
    bool isCardSelected(const CalendarEventSummary& event,
                        const std::optional<QString>& selectedEventID) const;

    MeetingDetailsPopover* popover() const { return m_popover; }
    MeetingLinkConfirmation* confirmation() const { return m_confirmation; }

signals:
    // A popover or confirmation opened or closed: the grid repaints its cards.
    void changed();

private:
    void confirmJoin(const CalendarEventSummary& event);

    QWidget& m_grid;
    QTimeZone m_zone;
    bool m_isIsolated;
    QPointer<MeetingDetailsPopover> m_popover;
    QPointer<MeetingLinkConfirmation> m_confirmation;
    QString m_eventID;
};
