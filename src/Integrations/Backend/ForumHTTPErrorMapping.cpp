/*
 * Turns a failed backend answer into the error shown to the member. The body is searched for an
 * error code, and a code found in the table wins over the status. Otherwise the status decides,
 * with 403 looking at the code once more. A body that is not JSON or lacks the code is no error in
 * itself; it just leaves the decision to the status.
 */
#include "Integrations/Backend/ForumHTTPErrorMapping.h"

#include "Platform/Core/Result.h"
#include "Platform/Json/JsonDecoder.h"
#include "Platform/Json/JsonParser.h"

#include <optional>

namespace ForumHTTPErrorMapping {

namespace {

using Kind = ForumRepositoryError::Kind;

std::optional<QString> errorCode(const QByteArray& body)
{
    const auto parsed = Platform::parseJson(body);
    if (!parsed)
        return std::nullopt;
    const Platform::JsonDecoder root(parsed.value());
    // The lookups are chained without a check in between; a missing or mistyped member shows up in
    // root.ok() afterwards, so that test must precede any use of the code.
    const QString code = root.member(u"error").member(u"code").string();
    if (!root.ok())
        return std::nullopt;
    return code;
}

// None means that the code has no entry here, not that the answer was a success. The comparison is
// exact, letter case included. Several codes share one error, such as "ugc_rejected" and
// "content_rejected".
std::optional<ForumRepositoryError> errorForCode(const QString& code)
{
    const QString appleExpired = QStringLiteral(
        "A verificação com a Apple expirou ou já foi usada. Inicie sessão com a Apple novamente.");
    const QString appleUnreachable = QStringLiteral(
        "Não foi possível confirmar sua identidade com a Apple agora. Tente novamente em alguns instantes.");
    if (code == u"edit_window_expired")
        return ForumRepositoryError::of(Kind::editWindowExpired);
    if (code == u"ugc_rejected" || code == u"content_rejected")
        return ForumRepositoryError::of(Kind::contentRejected);
    if (code == u"unsafe_url")
        return ForumRepositoryError::invalidInput(
            QStringLiteral("Somente links HTTPS sem credenciais são aceitos."));
    if (code == u"unsafe_markup")
        return ForumRepositoryError::invalidInput(
            QStringLiteral("Use texto simples, sem HTML ou marcação."));
    if (code == u"policy_acceptance_required" || code == u"policy_version_outdated")
        return ForumRepositoryError::of(Kind::policyAcceptanceRequired);
    if (code == u"invalid_challenge" || code == u"challenge_replayed")
        return ForumRepositoryError::invalidInput(appleExpired);
    if (code == u"invalid_apple_token")
        return ForumRepositoryError::invalidInput(QStringLiteral(
            "A Apple não confirmou esta credencial. Inicie sessão com a Apple novamente."));
    if (code == u"identity_provider_unavailable" || code == u"identity_provider_invalid")
        return ForumRepositoryError::invalidInput(appleUnreachable);
    if (code == u"profile_unavailable")
        return ForumRepositoryError::invalidInput(QStringLiteral(
            "Não foi possível preparar seu perfil do Fórum agora. Tente novamente em alguns instantes."));
    return std::nullopt;
}

} // namespace

ForumRepositoryError mapHTTPError(int status, const QByteArray& body)
{
    const std::optional<QString> code = errorCode(body);
    // With status 422, "unsafe_url" gives the message about HTTPS links, while an unknown code
    // falls through to the general message for refused data.
    if (code) {
        if (auto mapped = errorForCode(*code))
            return *mapped;
    }
    switch (status) {
    case 400:
    case 413:
    case 415:
    case 422:
        return ForumRepositoryError::invalidInput(QStringLiteral(
            "O serviço recusou os dados enviados. Revise o conteúdo e tente novamente."));
    case 401:
        return ForumRepositoryError::of(Kind::signedOut);
    case 403:
        // "account_unavailable" is left out of errorForCode() on purpose of this line: it means
        // suspended under 403 only, and under 401 the result is still signedOut. An absent code
        // compares unequal and gives forbidden.
        return ForumRepositoryError::of(code == u"account_unavailable" ? Kind::suspended
                                                                       : Kind::forbidden);
    case 404:
        return ForumRepositoryError::of(Kind::notFound);
    case 409:
        return ForumRepositoryError::of(Kind::conflict);
    case 429:
        return ForumRepositoryError::of(Kind::rateLimited);
    case 502:
    case 503:
    case 504:
        return ForumRepositoryError::serverUnavailable();
    // Takes 500 and whatever else is not listed, so an unfamiliar status still yields an error.
    default:
        return ForumRepositoryError::of(Kind::serverFailure);
    }
}

} // namespace ForumHTTPErrorMapping
