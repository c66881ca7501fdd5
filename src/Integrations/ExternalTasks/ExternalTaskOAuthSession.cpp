/*
 * Builds sessions and converts them to and from JSON. Both a new connection and a stored one end
 * in make, which trims, limits and normalises the values before a session exists. toJson writes
 * those cleaned values, and fromJson first checks the JSON types, then hands the fields to make
 * again. A session that was valid when saved can therefore be refused later if the rules have
 * changed.
 */
#include "Integrations/ExternalTasks/ExternalTaskOAuthSession.h"

#include "Integrations/ExternalTasks/ExternalTaskEmail.h"
#include "Integrations/ExternalTasks/ExternalTaskOAuthScopePolicy.h"
#include "Integrations/ExternalTasks/ExternalTaskText.h"
#include "Platform/Core/CheckedNumber.h"
#include "Platform/Core/Result.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using Platform::failure;

namespace {

// Seconds from the Unix epoch to 2001-01-01T00:00:00Z, where stored dates count from.
constexpr qint64 referenceDateOffsetMs = 978307200000;

} // namespace

const QString ExternalTaskOAuthSession::validationFailure =
    QStringLiteral("External OAuth session failed validation.");

std::optional<ExternalTaskOAuthSession>
ExternalTaskOAuthSession::make(ExternalTaskProvider provider, const QString& remoteAccountID,
                               const QString& confirmedEmail, const QString& accessToken,
                               const std::optional<QString>& refreshToken,
                               const QDateTime& expiresAt, const QStringList& scopes)
{
    ExternalTaskOAuthSession session;
    session.m_provider = provider;
    session.m_remoteAccountID = ExternalTaskText::trimmed(remoteAccountID);
    // The limit counts UTF-8 bytes, not characters: "é" takes two, so 512 of them fill the 1,024
    // allowed.
    if (session.m_remoteAccountID.isEmpty() ||
        session.m_remoteAccountID.toUtf8().size() > longestAccountID)
        return std::nullopt;
    const auto email = ExternalTaskEmail::normalized(confirmedEmail);
    if (!email)
        return std::nullopt;
    session.m_confirmedEmail = *email;
    session.m_accessToken = ExternalTaskText::trimmed(accessToken);
    if (session.m_accessToken.isEmpty() || session.m_accessToken.toUtf8().size() > longestToken)
        return std::nullopt;
    // The length is checked after trimming, and a token of spaces leaves the member empty, so
    // callers need to test only for presence.
    if (refreshToken) {
        const QString refresh = ExternalTaskText::trimmed(*refreshToken);
        if (refresh.toUtf8().size() > longestToken)
            return std::nullopt;
        if (!refresh.isEmpty())
            session.m_refreshToken = refresh;
    }
    // A scope added to requiredScopes makes sessions stored earlier fail here, and the Keychain
    // store's storedSessions then fails for the whole provider until they are replaced or removed.
    if (!ExternalTaskOAuthScopePolicy::accepts(scopes, provider))
        return std::nullopt;
    session.m_expiresAt = expiresAt;
    // The canonical list is stored instead of the reply's own, so the order, case or repeats of a
    // grant do not make two otherwise equal sessions differ.
    session.m_grantedScopes = ExternalTaskOAuthScopePolicy::requiredScopes(provider);
    return session;
}

QString ExternalTaskOAuthSession::id() const
{
    // The provider comes first because two providers may hand out the same account id.
    return ExternalTaskProviders::rawValue(m_provider) + QLatin1Char(':') + m_remoteAccountID;
}

QByteArray ExternalTaskOAuthSession::toJson() const
{
    // The offset is in milliseconds and the stored value in seconds: an expiry at
    // 2001-01-01T00:01:00.500Z is 978307260500 - 978307200000 = 60500, written as 60.5.
    QJsonObject json{
        {QStringLiteral("provider"), ExternalTaskProviders::rawValue(m_provider)},
        {QStringLiteral("remoteAccountID"), m_remoteAccountID},
        {QStringLiteral("confirmedEmail"), m_confirmedEmail},
        {QStringLiteral("accessToken"), m_accessToken},
        {QStringLiteral("expiresAt"),
         double(m_expiresAt.toMSecsSinceEpoch() - referenceDateOffsetMs) / 1000.0},
        {QStringLiteral("grantedScopes"), QJsonArray::fromStringList(m_grantedScopes)},
    };
    // The key is left out when there is no refresh token; fromJson accepts a missing key and null
    // alike.
    if (m_refreshToken)
        json.insert(QStringLiteral("refreshToken"), *m_refreshToken);
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

Platform::Result<ExternalTaskOAuthSession, QString>
ExternalTaskOAuthSession::fromJson(const QByteArray& json)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (!document.isObject())
        return failure(QStringLiteral("The data isn't in the correct format."));
    const QJsonObject fields = document.object();
    // Types are checked before the values are read, since toString() turns a number or a missing
    // field into an empty string and the error could no longer name the field.
    for (const char* key : {"provider", "remoteAccountID", "confirmedEmail", "accessToken"})
        if (!fields.value(QLatin1String(key)).isString())
            return failure(QStringLiteral("%1: Expected a string.").arg(QLatin1String(key)));
    const QJsonValue refresh = fields.value(QStringLiteral("refreshToken"));
    const QJsonValue expires = fields.value(QStringLiteral("expiresAt"));
    const QJsonValue scopes = fields.value(QStringLiteral("grantedScopes"));
    if (!(refresh.isUndefined() || refresh.isNull() || refresh.isString()) || !expires.isDouble() ||
        !scopes.isArray())
        return failure(QStringLiteral("The data isn't in the correct format."));
    QStringList granted;
    for (const QJsonValue scope : scopes.toArray()) {
        // Without this check a number in the list would become an empty string, which accepts
        // drops as blank, and the list could still pass.
        if (!scope.isString())
            return failure(QStringLiteral("grantedScopes: Expected a string."));
        granted.push_back(scope.toString());
    }
    const auto provider =
        ExternalTaskProviders::fromRaw(fields.value(QStringLiteral("provider")).toString());
    if (!provider)
        return failure(QStringLiteral("provider: Cannot initialize ExternalTaskProvider."));
    using Platform::CheckedNumber::farthestDateMilliseconds;
    // Reverses toJson: 60.5 becomes 60500, and adding the offset gives 978307260500. The bounds
    // apply before the offset is added, so they are measured from 2001, not 1970.
    const auto expiresAfterReference = Platform::CheckedNumber::truncated(
        expires.toDouble() * 1000.0, -farthestDateMilliseconds, farthestDateMilliseconds);
    if (!expiresAfterReference)
        return failure(QStringLiteral("expiresAt: ") + expiresAfterReference.error());
    const auto session = make(*provider, fields.value(QStringLiteral("remoteAccountID")).toString(),
                              fields.value(QStringLiteral("confirmedEmail")).toString(),
                              fields.value(QStringLiteral("accessToken")).toString(),
                              refresh.isString() ? std::optional(refresh.toString()) : std::nullopt,
                              QDateTime::fromMSecsSinceEpoch(
                                  expiresAfterReference.value() + referenceDateOffsetMs, Qt::UTC),
                              granted);
    if (!session)
        return failure(QStringLiteral("grantedScopes: ") + validationFailure);
    return *session;
}
