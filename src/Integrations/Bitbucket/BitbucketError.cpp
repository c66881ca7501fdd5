/*
 * Turns a Bitbucket failure into the Portuguese sentence shown to the user, chosen by its kind and
 * filled with the status code or the message where that kind carries one.
 */
#include "Integrations/Bitbucket/BitbucketError.h"

QString BitbucketError::errorDescription() const
{
    switch (kind) {
    case Kind::http:
        return QStringLiteral("Erro do Bitbucket (HTTP %1).").arg(statusCode);
    case Kind::network:
        return QStringLiteral("Falha de rede: %1.").arg(message);
    case Kind::noToken:
        return QStringLiteral("Bitbucket não conectado.");
    case Kind::unauthorized:
        return QStringLiteral("Token do Bitbucket inválido ou expirado.");
    case Kind::forbidden:
        return QStringLiteral("Sem permissão (verifique os escopos somente leitura do token).");
    }
    return {};
}
