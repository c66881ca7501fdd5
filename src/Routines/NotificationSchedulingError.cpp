/*
 * Gives the text for each kind of error: fixed Portuguese for cancelled and denied, the centre's
 * own for a refusal.
 */
#include "Routines/NotificationSchedulingError.h"

namespace {

const QString deniedMessage = QStringLiteral(
    "Notificações bloqueadas para o Orv-Velmo. Ative em Configurações do sistema > Notificações.");

} // namespace

QString NotificationSchedulingError::description() const
{
    switch (kind) {
    case Kind::cancelled:
        return QStringLiteral("O agendamento foi interrompido.");
    case Kind::denied:
        return deniedMessage;
    case Kind::centre:
        return centreMessage;
    }
    // Reached only when `kind` holds no listed value.
    return {};
}
