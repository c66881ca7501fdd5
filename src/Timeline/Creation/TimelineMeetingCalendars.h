// The connected calendars a timeline writes meetings to: the destinations they offer now, the
// writer of each Google or Microsoft destination, and the move of one of their events. The
// window asks for none of this while it runs isolated.
#pragma once

#include "Timeline/CalendarEventSummary.h"
#include "Timeline/Creation/TimelineMeetingCalendarWriter.h"
#include "Timeline/Creation/TimelineMeetingDestination.h"
#include "Timeline/TimelineInterval.h"

#include <memory>

class TimelineMeetingCalendars {
public:
    static inline const QString unknownOriginMessage = QStringLiteral(
        "A origem desse compromisso não foi identificada; nenhum horário foi alterado.");

    virtual ~TimelineMeetingCalendars() = default;

    // Empty while a local-account reset runs.
    virtual QList<TimelineMeetingDestination> destinations() const = 0;
    // The writer of a Google or Microsoft destination with an account; none for any other.
    // The future it answers with does not need the writer to stay.
    virtual std::unique_ptr<TimelineMeetingCalendarWriter>
    writer(const TimelineMeetingDestination& destination) = 0;
    // Moves a Google or Microsoft event to `interval` in its own calendar; any other is refused
    // with `unknownOriginMessage`.
    virtual QFuture<std::optional<TimelineMeetingWriteError>>
    reschedule(const CalendarEventSummary& event, const TimelineInterval& interval) = 0;
};
