// The connected calendars a timeline writes meetings to: the destinations they offer now, the
// writer of each destination, and the move of one of their events. The window asks for none
// of this while it runs isolated.
#pragma once

#include "Timeline/Creation/TimelineMeetingCalendarWriter.h"
#include "Timeline/Creation/TimelineMeetingDestination.h"
#include "Timeline/TimelineInterval.h"
#include "Timeline/TimelineMarker.h"

#include <memory>

class TimelineMeetingCalendars {
public:
    static inline const QString unknownOriginMessage = QStringLiteral(
        "A origem desse compromisso não foi identificada; nenhum horário foi alterado.");
    static inline const QString systemCalendarEventPrefix = QStringLiteral("apple:");
    // Posted after a meeting was saved or moved, so that the calendars are read again.
    static inline const QString didSaveNotification =
        QStringLiteral("OrvVelmoTimelineMeetingDidSave");

    virtual ~TimelineMeetingCalendars() = default;

    // Empty while a local-account reset runs.
    virtual QList<TimelineMeetingDestination> destinations() const = 0;
    // The writer of a Google or Microsoft destination with an account, or of the desktop calendar
    // when it is there; none for any other. Its answer does not need the writer to stay.
    virtual std::unique_ptr<TimelineMeetingCalendarWriter>
    writer(const TimelineMeetingDestination& destination) = 0;
    // Moves a meeting's event to `interval` in its own calendar: a Google or Microsoft event,
    // or a desktop calendar one ("apple:" and its stable id). Any other is refused with
    // `unknownOriginMessage`.
    virtual QFuture<std::optional<TimelineMeetingWriteError>>
    reschedule(const TimelineMarker& meeting, const TimelineInterval& interval) = 0;
};
