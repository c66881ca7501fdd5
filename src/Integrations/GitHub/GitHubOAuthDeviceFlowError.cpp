/*
 * Turns an error into the Portuguese sentence the user reads, filling in only the field that
 * belongs to its kind: `statusCode` for http, `message` for github and network.
 */
#include "Integrations/GitHub/GitHubOAuthDeviceFlowError.h"

QString GitHubOAuthDeviceFlowError::errorDescription() const
{
    switch (kind) {
    case Kind::github:
        // The stored text as it is, with no frame around it; an empty message gives an empty
        // description.
        return message;
    case Kind::http:
        return QStringLiteral("Erro do GitHub OAuth (HTTP %1).").arg(statusCode);
    case Kind::missingClientID:
        return QStringLiteral(
            "GitHub OAuth ainda precisa de um Client ID com Device Flow habilitado.");
    case Kind::invalidResponse:
        return QStringLiteral("Resposta inválida do GitHub OAuth.");
    case Kind::authorizationPending:
        return QStringLiteral("Autorização ainda pendente.");
    case Kind::slowDown:
        return QStringLiteral("GitHub pediu para aguardar mais antes de consultar.");
    case Kind::expired:
        return QStringLiteral("Código do GitHub expirado. Inicie a conexão novamente.");
    case Kind::accessDenied:
        return QStringLiteral("Autorização do GitHub cancelada.");
    case Kind::incorrectClientCredentials:
        return QStringLiteral("Client ID do GitHub inválido ou Device Flow desabilitado.");
    case Kind::network:
        return QStringLiteral("Falha de rede: %1.").arg(message);
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return {};
}
