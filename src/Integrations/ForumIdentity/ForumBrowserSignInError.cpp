/*
 * Maps each failure of the web sign-in to the sentence shown to the user, with one shared text for
 * a bad authorisation address and a bad callback.
 */
#include "Integrations/ForumIdentity/ForumBrowserSignInError.h"

namespace ForumBrowserSignInErrors {

QString errorDescription(ForumBrowserSignInError error)
{
    // The switch has no default, so a compiler can warn when a new value lacks a text; the empty
    // string below serves only a value outside the enumeration.
    switch (error) {
    case ForumBrowserSignInError::notReady:
        return QStringLiteral(
            "O login Apple pela web ainda não está configurado no serviço. Seus dados locais continuam disponíveis.");
    case ForumBrowserSignInError::invalidConfiguration:
        return QStringLiteral(
            "O serviço não confirmou uma configuração segura para o login Apple pela web.");
    case ForumBrowserSignInError::invalidAuthorizationURL:
    case ForumBrowserSignInError::invalidCallback:
        return QStringLiteral(
            "A resposta do login Apple não corresponde a esta autorização. Tente novamente.");
    case ForumBrowserSignInError::randomUnavailable:
        return QStringLiteral(
            "Não foi possível preparar uma autorização segura neste computador. Tente novamente.");
    }
    return {};
}

} // namespace ForumBrowserSignInErrors
