/*
 * Plays the token side of the OAuth broker in memory. A test mints a ticket, the exchange route
 * trades it for a first pair of tokens, and the refresh route trades each refresh token for the
 * next pair. Tickets and refresh tokens are removed from their tables as they are looked up, so
 * each works once.
 */
#include "ContractExternalOAuth.h"

#include <QCryptographicHash>

namespace ContractBackend {

namespace {

QStringList scopesOf(const QString& provider)
{
    if (provider == u"jira")
        return {QStringLiteral("offline_access"), QStringLiteral("read:jira-work"),
                QStringLiteral("read:me")};
    return {QStringLiteral("tasks:read"), QStringLiteral("users:read")};
}

// The S256 form of PKCE: the SHA-256 digest in URL-safe base64 without padding. The challenge
// given to mintTicket must be in the same form, as the two are compared as text.
QString s256(const QString& verifier)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256)
            .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

std::optional<QString> text(const Call& call, QStringView key)
{
    const Platform::JsonValue& value = call.field(key);
    return value.isString() ? std::optional(value.toString()) : std::nullopt;
}

} // namespace

QString ExternalOAuth::mintTicket(const QString& provider,
                                  const std::optional<QString>& codeChallenge)
{
    const QString ticket = QStringLiteral("ticket-%1-%2").arg(provider).arg(++m_issued);
    m_tickets.insert(ticket, {provider, codeChallenge});
    return ticket;
}

TestSupport::ScriptedReply ExternalOAuth::grant(const QString& provider)
{
    // Tickets and grants share one counter: after ticket-jira-1 the first grant gives
    // refresh-jira-2 and access-jira-2.
    const QString refresh = QStringLiteral("refresh-%1-%2").arg(provider).arg(++m_issued);
    m_refreshTokens.insert(refresh, provider);
    Platform::JsonValue::Array scopes;
    for (const QString& scope : scopesOf(provider))
        scopes.push_back(scope);
    return json(200, Platform::JsonValue::Object{
                         {QStringLiteral("accessToken"),
                          QStringLiteral("access-%1-%2").arg(provider).arg(m_issued)},
                         {QStringLiteral("refreshToken"), refresh},
                         {QStringLiteral("expiresIn"), qint64(3600)},
                         {QStringLiteral("scopes"), scopes}});
}

std::optional<TestSupport::ScriptedReply> ExternalOAuth::handle(const Call& call)
{
    if (call.is("POST", {"v1", "external-oauth", "exchange"})) {
        const auto provider = text(call, u"provider");
        const auto ticket = text(call, u"ticket");
        // The ticket is taken before the provider and verifier are checked, so a refused exchange
        // spends it too.
        const auto pending = ticket ? m_tickets.take(*ticket) : Pending{};
        if (!provider || pending.provider != *provider)
            return errorReply(400, QStringLiteral("invalid_grant"));
        const auto verifier = text(call, u"codeVerifier");
        // A ticket with a challenge needs a matching verifier; one without a challenge must come
        // with no verifier.
        if (pending.codeChallenge ? !verifier || s256(*verifier) != *pending.codeChallenge
                                  : verifier.has_value())
            return errorReply(400, QStringLiteral("invalid_grant"));
        return grant(*provider);
    }
    if (call.is("POST", {"v1", "external-oauth", "refresh"})) {
        const auto provider = text(call, u"provider");
        const auto refresh = text(call, u"refreshToken");
        if (!provider || !refresh || m_refreshTokens.take(*refresh) != *provider)
            return errorReply(400, QStringLiteral("invalid_grant"));
        return grant(*provider);
    }
    return std::nullopt;
}

} // namespace ContractBackend
