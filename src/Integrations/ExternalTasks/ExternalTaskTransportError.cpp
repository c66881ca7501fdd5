/*
 * Gives each kind of transport failure a Portuguese sentence. The kind alone picks the text;
 * retryAt is read only for rateLimited, and statusCode only for server and http, so values left in
 * those fields under other kinds have no effect.
 */
#include "Integrations/ExternalTasks/ExternalTaskTransportError.h"

#include <QLocale>

QString ExternalTaskTransportError::errorDescription() const
{
    // With no default label, a compiler that checks enum switches can point out a new kind without
    // a text. The empty string at the end is reached only by a value outside the enumerators.
    switch (kind) {
    case Kind::rateLimited:
        if (!retryAt)
            return QStringLiteral("Limite de leitura atingido; tente novamente mais tarde.");
        // The time is converted to the local zone and written in the default locale's short
        // format, so its layout follows that locale.
        return QStringLiteral("Limite de leitura atingido; tente novamente após ") +
               QLocale().toString(retryAt->toLocalTime(), QLocale::ShortFormat) + QLatin1Char('.');
    case Kind::server:
        return QStringLiteral("O provedor está indisponível (HTTP %1).").arg(statusCode);
    case Kind::http:
        return QStringLiteral("A leitura externa falhou (HTTP %1).").arg(statusCode);
    case Kind::invalidRequest:
        return QStringLiteral("A requisição de conexão não pôde ser montada.");
    case Kind::invalidResponse:
        return QStringLiteral("O provedor devolveu uma resposta ilegível.");
    case Kind::responseTooLarge:
        return QStringLiteral("O provedor excedeu o limite local de resposta.");
    case Kind::unauthorized:
        return QStringLiteral("A sessão expirou ou foi revogada; reconecte a conta.");
    case Kind::forbidden:
        return QStringLiteral("O provedor recusou a leitura para esta conta.");
    case Kind::identityMismatch:
        return QStringLiteral("A identidade confirmada pelo provedor mudou; reconecte a conta.");
    case Kind::persistenceFailed:
        return QStringLiteral("Não foi possível atualizar a sessão no chaveiro.");
    }
    return {};
}
