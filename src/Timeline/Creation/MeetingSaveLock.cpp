/*
 * Maps the phase of a meeting submission to whether other actions are locked and to the text shown
 * for it, so that both answers come from one place.
 */
#include "Timeline/Creation/MeetingSaveLock.h"

namespace MeetingSaveLock {

bool isLocked(TimelineMeetingSubmissionPhase phase)
{
    return phase != TimelineMeetingSubmissionPhase::editing;
}

QString reason(TimelineMeetingSubmissionPhase phase)
{
    switch (phase) {
    case TimelineMeetingSubmissionPhase::editing:
        return {};
    case TimelineMeetingSubmissionPhase::saving:
        return QStringLiteral(
            "A reunião está sendo salva e os convites podem estar sendo enviados. Aguarde a conclusão desta tentativa.");
    case TimelineMeetingSubmissionPhase::retryable:
        return QStringLiteral(
            "Resolva ou feche a tentativa de reunião pendente antes de criar outro item neste bloco. Ao tentar novamente, o Orv-Velmo reutiliza a mesma identidade.");
    case TimelineMeetingSubmissionPhase::confirmed:
        return QStringLiteral(
            "A reunião foi confirmada. Conclua a confirmação para liberar novas ações.");
    }
    // Reached only by a value outside the enumerators; without a default case the compiler can
    // warn when a new phase has no text.
    return {};
}

} // namespace MeetingSaveLock
