// The stored connection of one Jira or Asana account: its confirmed identity and tokens, made
// only through one validating construction, which the stored JSON passes again when read.
#pragma once

#include "Integrations/ExternalTasks/ExternalTaskProvider.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
}

class ExternalTaskOAuthSession {
public:
    static constexpr qsizetype longestAccountID = 1024;
    static constexpr qsizetype longestToken = 16384;
    static const QString validationFailure;

    // None when the trimmed account id is not 1 to 1,024 bytes, the e-mail does not normalise,
    // the trimmed access token is not 1 to 16,384 bytes, the refresh token is longer, or the
    // scopes are not exactly the provider's. A blank refresh token is kept as none.
    static std::optional<ExternalTaskOAuthSession>
    make(ExternalTaskProvider provider, const QString& remoteAccountID,
         const QString& confirmedEmail, const QString& accessToken,
         const std::optional<QString>& refreshToken, const QDateTime& expiresAt,
         const QStringList& scopes);

    ExternalTaskProvider provider() const { return m_provider; }
    const QString& remoteAccountID() const { return m_remoteAccountID; }
    const QString& confirmedEmail() const { return m_confirmedEmail; }
    const QString& accessToken() const { return m_accessToken; }
    const std::optional<QString>& refreshToken() const { return m_refreshToken; }
    const QDateTime& expiresAt() const { return m_expiresAt; }
    // The provider's required scopes, sorted.
    const QStringList& grantedScopes() const { return m_grantedScopes; }
    // The provider's raw value, ":" and the account id.
    QString id() const;

    // Keys are the field names; "expiresAt" counts seconds since 2001-01-01T00:00:00Z.
    QByteArray toJson() const;
    // The error names the field and says the session failed validation, or what did not read.
    static Platform::Result<ExternalTaskOAuthSession, QString> fromJson(const QByteArray& json);

    bool operator==(const ExternalTaskOAuthSession&) const = default;

private:
    ExternalTaskOAuthSession() = default;

    ExternalTaskProvider m_provider = ExternalTaskProvider::jira;
    QString m_remoteAccountID;
    QString m_confirmedEmail;
    QString m_accessToken;
    std::optional<QString> m_refreshToken;
    QDateTime m_expiresAt;
    QStringList m_grantedScopes;
};
