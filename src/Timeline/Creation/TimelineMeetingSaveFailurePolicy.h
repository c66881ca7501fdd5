// What a failed calendar write of a timeline meeting means for the attempt: retried under the
// same identity, or left for the user to check by hand. A write to a pinned desktop calendar is
// never repeated on its own, since that calendar's state after a failure is unknown.
#pragma once

#include "Timeline/Creation/TimelineMeetingCalendarWriter.h"
#include "Timeline/Creation/TimelineMeetingSaveResult.h"

namespace TimelineMeetingSaveFailurePolicy {

// An attempt whose outcome cannot be known; a retry is safe under the same identity.
inline const QString inconclusiveMessage = QStringLiteral(
    "Não foi possível confirmar o resultado remoto. A reunião ou os convites podem já ter sido criados ou enviados. Tente novamente com segurança: o Orv-Velmo reutilizará a mesma identidade desta tentativa para evitar duplicações.");

TimelineMeetingSaveResult result(const TimelineMeetingWriteError& error,
                                 bool usesPinnedSystemCalendar);

} // namespace TimelineMeetingSaveFailurePolicy
