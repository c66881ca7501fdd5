/*
 * Turns a refusal of the OAuth side into a Portuguese sentence. It is a plain lookup without
 * state, so the text depends on the enum value alone and carries no detail of the particular
 * failure.
 */
#include "Integrations/ExternalTasks/ExternalTaskOAuthError.h"

namespace ExternalTaskOAuthErrors {

QString errorDescription(ExternalTaskOAuthError error)
{
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when a reason is added.
    switch (error) {
    case ExternalTaskOAuthError::notConfigured:
        return QStringLiteral("OAuth ainda não foi configurado neste build.");
    case ExternalTaskOAuthError::invalidConfiguration:
        return QStringLiteral(
            "A configuração OAuth é inválida; confira broker, Client ID e callback HTTPS.");
    case ExternalTaskOAuthError::invalidAuthorizationURL:
        return QStringLiteral("Não foi possível montar a autorização segura do provedor.");
    case ExternalTaskOAuthError::authorizationInProgress:
        return QStringLiteral("Outra autorização externa já está aberta neste computador.");
    case ExternalTaskOAuthError::invalidCallback:
        return QStringLiteral("O callback OAuth não corresponde ao contrato seguro do Orv-Velmo.");
    case ExternalTaskOAuthError::invalidState:
        return QStringLiteral("O estado do callback OAuth não confere; a conexão foi descartada.");
    case ExternalTaskOAuthError::denied:
        return QStringLiteral("A autorização foi cancelada ou negada pelo provedor.");
    case ExternalTaskOAuthError::unsafeScopes:
        return QStringLiteral(
            "O provedor devolveu permissões diferentes do conjunto mínimo esperado.");
    case ExternalTaskOAuthError::identityUnavailable:
        return QStringLiteral("O provedor não confirmou uma conta com e-mail utilizável.");
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer; the
    // caller then gets a null string.
    return {};
}

} // namespace ExternalTaskOAuthErrors
