// The texts and states of the two card popovers and of the meeting-link confirmation.
#pragma once

#include "Timeline/TimelineMarker.h"

#include <QList>
#include <QTimeZone>

namespace RoutineTimelinePopoverContent {
inline const QString doneReason = QStringLiteral("Esta rotina já foi concluída");
// 300, 600 and 900 seconds.
QList<double> snoozeIntervals();
// "Adiar 5 min".
QString snoozeTitle(double seconds);
// The start alone for the water routine, else start – end.
QString timeText(const TimelineMarker& marker, const QTimeZone& zone);
bool buttonsDisabled(const TimelineMarker& marker);
} // namespace RoutineTimelinePopoverContent

struct MeetingDetailsContent {
    QString title;
    QString schedule;
    CalendarParticipationStatus participation = CalendarParticipationStatus::needsAction;
    std::optional<QString> link;
    QString location;
    QString calendarName;

    static inline const QString joinDisabledReason =
        QStringLiteral("O evento não possui um link válido para abrir.");

    static MeetingDetailsContent forMarker(const TimelineMarker& marker, const QTimeZone& zone);
    QString participationText() const;
    bool canJoin() const;
};

struct MeetingLinkConfirmationContent {
    QString title;
    std::optional<QString> link;
    bool isIsolated = false;

    static inline const QString heading = QStringLiteral("Abrir reunião?");
    QString question() const;
    bool canConfirm() const;
    QString disabledReason() const;
};
