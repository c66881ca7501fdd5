#include "Integrations/GitHub/GitHubError.h"

QString GitHubError::errorDescription() const
{
    switch (kind) {
    case Kind::http:
        return QStringLiteral("Erro do GitHub (HTTP %1).").arg(statusCode);
    case Kind::network:
        return QStringLiteral("Falha de rede: %1.").arg(message);
    case Kind::noToken:
        return QStringLiteral("Sem token do GitHub.");
    case Kind::unauthorized:
        return QStringLiteral("Token inválido ou expirado (401).");
    case Kind::forbidden:
        return QStringLiteral("Acesso negado ou limite de requisições (403).");
    case Kind::notFound:
        return QStringLiteral("Não encontrado (404) — confira repositório/PR.");
    }
    return {};
}
