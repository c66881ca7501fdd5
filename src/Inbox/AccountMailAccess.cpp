#include "Inbox/AccountMailAccess.h"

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

} // namespace

AccountMailAccess::AccountMailAccess(GoogleAuth& google, MicrosoftAuth& microsoft,
                                     Platform::HttpTransport& transport,
                                     const Platform::UserDefaults& defaults, QUrl gmailApiBase,
                                     MicrosoftEndpoints microsoftEndpoints)
    : m_google(google), m_microsoft(microsoft), m_transport(transport), m_defaults(defaults),
      m_gmailApiBase(std::move(gmailApiBase)), m_microsoftEndpoints(std::move(microsoftEndpoints))
{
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
