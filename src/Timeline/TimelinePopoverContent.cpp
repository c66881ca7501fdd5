/*
 * Builds the Portuguese texts and enabled states for the routine popover, the meeting popover and
 * the question asked before a meeting link opens. Times are formatted in the zone the caller
 * passes. Both meeting types put their link through the same MeetingLinkPolicy check, so the join
 * state and the confirmation agree on what counts as a usable link.
 */
#include "Timeline/TimelinePopoverContent.h"

#include "Model/Common/DateFormatting.h"
#include "Timeline/MeetingLinkPolicy.h"

namespace RoutineTimelinePopoverContent {

QList<double> snoozeIntervals()
{
    return {300, 600, 900};
}

QString snoozeTitle(double seconds)
{
    // The cast drops any part of a minute: 300 gives 5, and 90 would give 1.
    return QStringLiteral("Adiar %1 min").arg(qint64(seconds / 60));
}

QString timeText(const TimelineMarker& marker, const QTimeZone& zone)
{
    const QString start =
        formattedPTBR(marker.date, DateStyle::omitted, TimeStyle::shortened, zone);
    // A marker without a routineID compares unequal here and gets the full range.
    if (marker.routineID == QStringLiteral("water"))
        return start;
    return start + QStringLiteral(" – ") +
           formattedPTBR(marker.endDate, DateStyle::omitted, TimeStyle::shortened, zone);
}

bool buttonsDisabled(const TimelineMarker& marker)
{
    // A marker with no routine state is not equal to done, so its buttons stay enabled.
    return marker.routineState == RoutineResponseState::done;
}

} // namespace RoutineTimelinePopoverContent

MeetingDetailsContent MeetingDetailsContent::forMarker(const TimelineMarker& marker,
                                                       const QTimeZone& zone)
{
    MeetingDetailsContent content;
    content.title = marker.label;
    // The date is written once, with the start; an end on the following day shows its time alone.
    content.schedule =
        formattedPTBR(marker.date, DateStyle::abbreviated, TimeStyle::shortened, zone) +
        QStringLiteral(" – ") +
        formattedPTBR(marker.endDate, DateStyle::omitted, TimeStyle::shortened, zone);
    content.participation = marker.participationStatus;
    content.link = marker.link;
    return content;
}

QString MeetingDetailsContent::participationText() const
{
    switch (participation) {
    case CalendarParticipationStatus::needsAction:
        return QStringLiteral("Convite aguardando resposta");
    case CalendarParticipationStatus::tentative:
        return QStringLiteral("Participação provisória");
    case CalendarParticipationStatus::accepted:
        return QStringLiteral("Participação confirmada");
    case CalendarParticipationStatus::declined:
        return QStringLiteral("Convite recusado");
    }
    return {};
}

bool MeetingDetailsContent::canJoin() const
{
    return MeetingLinkPolicy::externalURL(link).has_value();
}

QString MeetingLinkConfirmationContent::question() const
{
    // Tests the link just as canConfirm() does but ignores isIsolated, so an isolated run still
    // asks the question while confirming is disabled.
    if (MeetingLinkPolicy::externalURL(link))
        return QStringLiteral("Deseja abrir o link de ") + title +
               QStringLiteral(" em uma nova janela?");
    return title + QStringLiteral(" não possui um link disponível.");
}

bool MeetingLinkConfirmationContent::canConfirm() const
{
    return !isIsolated && MeetingLinkPolicy::externalURL(link).has_value();
}

QString MeetingLinkConfirmationContent::disabledReason() const
{
    // Meaningful only while canConfirm() is false: a valid link outside isolation would still get
    // the second text.
    return isIsolated ? QStringLiteral("Abertura externa desativada durante automação")
                      : QStringLiteral("O aplicativo de origem não informou um destino válido");
}
