/*
 * Gives each failure kind its Portuguese text; the status number appears for a rejected answer
 * alone, as in "(HTTP 404)" for rejected(404).
 */
#include "Inbox/UnsubscribeExecutionError.h"

QString UnsubscribeExecutionError::description() const
{
    switch (kind) {
    case Kind::rejectedStatus:
        return QStringLiteral("O remetente não confirmou o cancelamento (HTTP %1).").arg(status);
    case Kind::invalidResponse:
        return QStringLiteral("O remetente devolveu uma resposta inválida.");
    case Kind::invalidMethod:
        break;
    }
    return QStringLiteral("O método de cancelamento não é seguro ou não é compatível.");
}
