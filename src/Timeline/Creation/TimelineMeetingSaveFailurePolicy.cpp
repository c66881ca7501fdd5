/*
 * Sorts a write error by its kind first and by the pinned-calendar flag second. An `unavailable`
 * result leaves the retry open to the coordinator, while `requiresManualReview` closes it.
 */
#include "Timeline/Creation/TimelineMeetingSaveFailurePolicy.h"

namespace TimelineMeetingSaveFailurePolicy {

TimelineMeetingSaveResult result(const TimelineMeetingWriteError& error,
                                 bool usesPinnedSystemCalendar)
{
    using Kind = TimelineMeetingWriteError::Kind;
    switch (error.kind) {
    // The write had already begun, so the result is a manual check whatever the flag says.
    case Kind::systemCalendarSaveFailed:
        return TimelineMeetingSaveResult::requiresManualReview(
            QStringLiteral(
                "O Calendário do sistema devolveu uma falha depois de iniciar a gravação. O evento pode existir ou ter sido movido; confira o calendário. Por segurança, esta tentativa não será repetida automaticamente. ") +
            error.description);
    // A refusal stays retryable even when the flag is set, unlike the other kinds.
    case Kind::systemCalendarRefused:
        return TimelineMeetingSaveResult::unavailable(error.description);
    // The error's own description is not used here; the fixed inconclusive text takes its place.
    case Kind::cancelled: {
        if (!usesPinnedSystemCalendar)
            return TimelineMeetingSaveResult::unavailable(inconclusiveMessage);
        return TimelineMeetingSaveResult::requiresManualReview(
            inconclusiveMessage +
            QStringLiteral(
                " Como o destino era o Calendário do sistema, confira-o antes de continuar; esta tentativa não será repetida automaticamente."));
    }
    // Only this kind reaches the code below the switch, where the flag alone decides.
    case Kind::other:
        break;
    }
    if (!usesPinnedSystemCalendar)
        return TimelineMeetingSaveResult::unavailable(error.description);
    return TimelineMeetingSaveResult::requiresManualReview(
        QStringLiteral(
            "O resultado da gravação no Calendário do sistema ficou inconclusivo. Confira o calendário antes de continuar; esta tentativa não será repetida automaticamente. ") +
        error.description);
}

} // namespace TimelineMeetingSaveFailurePolicy
