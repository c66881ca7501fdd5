// The inbox's mail access over the app's sign-in coordinators: a valid mail token of the
// account from Google's or Microsoft's coordinator, which checks the local-account reset and
// the connection's revision around the lookup and refresh, the accounts from the credentials'
// worker, and the Google account the user chose for mail from the defaults.
#pragma once

#include "Inbox/InboxMailAccess.h"

class ConnectedAppCredentials;
class GoogleAuth;
class MicrosoftAuth;
namespace Platform {
class UserDefaults;
}

class AccountMailAccess final : public InboxMailAccess {
public:
    AccountMailAccess(GoogleAuth& google, MicrosoftAuth& microsoft,
                      ConnectedAppCredentials& credentials, Platform::HttpTransport& transport,
                      const Platform::UserDefaults& defaults, QUrl gmailApiBase,
                      MicrosoftEndpoints microsoftEndpoints);

    QFuture<QStringList> gmailAccounts() override;
    QFuture<QStringList> outlookAccounts() override;
    Token<GoogleError> gmailToken(const std::optional<QString>& account) override;
    Token<MicrosoftError> outlookToken(const std::optional<QString>& account) override;
    std::optional<QString> chosenGoogleAccount() const override;
    Platform::HttpTransport& transport() override { return m_transport; }
    QUrl gmailApiBase() const override { return m_gmailApiBase; }
    MicrosoftEndpoints microsoftEndpoints() const override { return m_microsoftEndpoints; }

private:
    GoogleAuth& m_google;
    MicrosoftAuth& m_microsoft;
    ConnectedAppCredentials& m_credentials;
    Platform::HttpTransport& m_transport;
    const Platform::UserDefaults& m_defaults;
    QUrl m_gmailApiBase;
    MicrosoftEndpoints m_microsoftEndpoints;
};
