/*
 * Maps each failure to the text shown to the user. The switch has no default, so a compiler that
 * checks enum switches can point out a new enumerator without a text; the empty string after it is
 * reached only by a value outside the enumeration.
 */
#include "Integrations/AppleIdentity/AppleWebSignInError.h"

namespace AppleWebSignInErrors {

QString errorDescription(AppleWebSignInError error)
{
    switch (error) {
    case AppleWebSignInError::notReady:
        return QStringLiteral(
            "O login Apple pela web ainda não está configurado no serviço. Seus dados locais continuam disponíveis.");
    case AppleWebSignInError::invalidConfiguration:
        return QStringLiteral(
            "O serviço não confirmou uma configuração segura para o login Apple pela web.");
    // Both mean that an address does not belong to this attempt, so they share one text.
    case AppleWebSignInError::invalidAuthorizationURL:
    case AppleWebSignInError::invalidCallback:
        return QStringLiteral(
            "A resposta do login Apple não corresponde a esta autorização. Tente novamente.");
    case AppleWebSignInError::randomUnavailable:
        return QStringLiteral(
            "Não foi possível preparar uma autorização segura neste computador. Tente novamente.");
    }
    return {};
}

} // namespace AppleWebSignInErrors
