/*
 * Gives each failure its text: a refusal has a fixed sentence here, while a service failure passes
 * on the text it was created with.
 */
#include "Calendar/Feed/ExternalCalendarMoveError.h"

QString ExternalCalendarMoveError::description() const
{
    // Without a default case, compilers can warn when a new kind has no text.
    switch (kind) {
    case Kind::unavailable:
        return QStringLiteral(
            "A conexão do calendário não está disponível para alterar este compromisso.");
    case Kind::unidentifiedAccount:
        return QStringLiteral("A conta que criou este compromisso não pôde ser identificada.");
    }
    return {};
}

QString ExternalCalendarMoveFailure::description() const
{
    switch (kind) {
    case Kind::refused:
        return refusal.description();
    case Kind::service:
        return serviceDescription;
    case Kind::cancelled:
        break;
    }
    return {};
}
