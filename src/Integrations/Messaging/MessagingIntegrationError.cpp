/*
 * Turns the kind of a messaging failure, with its detail or status where it has one, into a
 * sentence for the user.
 */
#include "Integrations/Messaging/MessagingIntegrationError.h"

QString MessagingIntegrationError::errorDescription() const
{
    // Without a default label, compilers can warn when a new kind has no text; the empty string
    // below covers values outside the enum.
    switch (kind) {
    case Kind::invalidConfiguration:
        return QStringLiteral("Revise o campo: ") + detail + QLatin1Char('.');
    case Kind::http:
        return QStringLiteral("O provedor respondeu com HTTP ") + QString::number(status) +
               QLatin1Char('.');
    case Kind::network:
        // The detail closes the sentence itself; no full stop is added here.
        return QStringLiteral("Falha de rede: ") + detail;
    case Kind::unauthorized:
        return QStringLiteral("Credencial recusada. Gere uma nova credencial no provedor.");
    case Kind::forbidden:
        return QStringLiteral("A credencial não possui a permissão necessária.");
    case Kind::invalidResponse:
        return QStringLiteral("O provedor respondeu em um formato inesperado.");
    case Kind::keychain:
        return QStringLiteral("Não foi possível guardar a conexão no chaveiro deste computador.");
    }
    return {};
}
