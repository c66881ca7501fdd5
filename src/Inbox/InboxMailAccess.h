// What the inbox takes from the account services: the accounts connected for mail, a valid
// mail token of one account (the provider's default mail account when none is named),
// refreshed when it is about to expire, with the account's e-mail, and where the provider
// clients send.
#pragma once

#include "Integrations/Google/GoogleError.h"
#include "Integrations/Microsoft/MicrosoftError.h"
#include "Integrations/Microsoft/MicrosoftOAuthConfig.h"
#include "Integrations/OAuth/ServiceFailure.h"

#include <QFuture>
#include <QUrl>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
class HttpTransport;
} // namespace Platform

struct MailAccessToken {
    QString accessToken;
    QString email;
};

class InboxMailAccess {
public:
    template <class E> using Token = QFuture<Platform::Result<MailAccessToken, ServiceFailure<E>>>;

    virtual ~InboxMailAccess() = default;

    // The e-mails of the accounts connected for mail, in the token store's order.
    virtual QFuture<QStringList> gmailAccounts() = 0;
    virtual QFuture<QStringList> outlookAccounts() = 0;

    virtual Token<GoogleError> gmailToken(const std::optional<QString>& account) = 0;
    virtual Token<MicrosoftError> outlookToken(const std::optional<QString>& account) = 0;
    // The Google account chosen for mail, for a Gmail message listed without one.
    virtual std::optional<QString> chosenGoogleAccount() const = 0;

    virtual Platform::HttpTransport& transport() = 0;
    virtual QUrl gmailApiBase() const = 0;
    virtual MicrosoftEndpoints microsoftEndpoints() const = 0;
};
