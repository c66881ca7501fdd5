// Proves a WhatsApp Business Cloud API number with two reads of the Graph API v23.0: the phone
// number itself, then the business account's numbers, which must list it. It sends nothing to
// any chat or contact; the token goes only in the "Authorization" header to the Graph API.
#pragma once

#include "Integrations/Messaging/MessagingIntegrationError.h"
#include "Integrations/Messaging/WhatsAppBusinessCredentials.h"
#include "Platform/Async/CancellationToken.h"

#include <QFuture>
#include <QUrl>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
class HttpTransport;
} // namespace Platform

class WhatsAppBusinessClient {
public:
    struct Identity {
        QString id;
        std::optional<QString> displayPhoneNumber;
        std::optional<QString> verifiedName;

        bool operator==(const Identity&) const = default;
    };
    using Validation = Platform::Result<Identity, MessagingIntegrationError>;

    static QUrl defaultApiBase() { return QUrl(QStringLiteral("https://graph.facebook.com")); }

    WhatsAppBusinessClient(WhatsAppBusinessCredentials credentials,
                           Platform::HttpTransport& transport, QUrl apiBase = defaultApiBase(),
                           Platform::CancellationToken cancellation = {});

    // The number as the Graph API reports it, once it belongs to the business account. The
    // values are checked as given (the caller trims them); one that fails sends nothing.
    QFuture<Validation> validate() const;

private:
    QFuture<Platform::Result<void, MessagingIntegrationError>>
    validateBusinessAccountMembership() const;
    QByteArray authorization() const;

    WhatsAppBusinessCredentials m_credentials;
    Platform::HttpTransport* m_transport;
    QUrl m_apiBase;
    Platform::CancellationToken m_cancellation;
};
