#include "Inbox/AccountMailAccess.h"

#include "Integrations/Connections/ConnectedAppCredentials.h"
#include "Integrations/Connections/ConnectedAppPreferences.h"
#include "Integrations/Google/GoogleAuth.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"

namespace {

template <class E>
Platform::Result<MailAccessToken, ServiceFailure<E>>
withAccount(const Platform::Result<QString, ServiceFailure<E>>& token,
            const std::optional<QString>& account)
{
    if (!token)
        return Platform::failure(token.error());
    return MailAccessToken{token.value(), account.value_or(QString())};
}

template <class Token> QFuture<QStringList> emailsOf(QFuture<QList<Token>> tokens)
{
    return tokens.then(QtFuture::Launch::Sync, [](const QList<Token>& found) {
        QStringList emails;
        for (const Token& token : found)
            emails.push_back(token.email);
        return emails;
    });
}

} // namespace

AccountMailAccess::AccountMailAccess(GoogleAuth& google, MicrosoftAuth& microsoft,
                                     ConnectedAppCredentials& credentials,
                                     Platform::HttpTransport& transport,
                                     const Platform::UserDefaults& defaults, QUrl gmailApiBase,
                                     MicrosoftEndpoints microsoftEndpoints)
    : m_google(google), m_microsoft(microsoft), m_credentials(credentials), m_transport(transport),
      m_defaults(defaults), m_gmailApiBase(std::move(gmailApiBase)),
      m_microsoftEndpoints(std::move(microsoftEndpoints))
{
}

QFuture<QStringList> AccountMailAccess::gmailAccounts()
{
    return emailsOf(m_credentials.tokens<GoogleToken>(ConnectedAppFeature::email));
}

QFuture<QStringList> AccountMailAccess::outlookAccounts()
{
    return emailsOf(m_credentials.tokens<MicrosoftToken>(ConnectedAppFeature::email));
}

InboxMailAccess::Token<GoogleError>
AccountMailAccess::gmailToken(const std::optional<QString>& account)
{
    return m_google.validAccessToken(account, ConnectedAppFeature::email)
        .then(QtFuture::Launch::Sync,
              [account](const Platform::Result<QString, ServiceFailure<GoogleError>>& token) {
                  return withAccount(token, account);
              });
}

InboxMailAccess::Token<MicrosoftError>
AccountMailAccess::outlookToken(const std::optional<QString>& account)
{
    return m_microsoft.validAccessToken(account, ConnectedAppFeature::email)
        .then(QtFuture::Launch::Sync,
              [account](const Platform::Result<QString, ServiceFailure<MicrosoftError>>& token) {
                  return withAccount(token, account);
              });
}

std::optional<QString> AccountMailAccess::chosenGoogleAccount() const
{
    return ConnectedAppPreferences::googleAccountEmail(m_defaults, ConnectedAppFeature::email);
}
