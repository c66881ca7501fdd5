// Proves a Discord bot with reads of the Discord API v10: the bot user behind the token, the
// application the token belongs to, and, when a server is given, that the bot sees it. It
// sends nothing to any channel; the token goes only in the "Authorization" header to Discord.
#pragma once

#include "Integrations/Messaging/DiscordBotCredentials.h"
#include "Integrations/Messaging/MessagingIntegrationError.h"
#include "Platform/Async/CancellationToken.h"

#include <QFuture>
#include <QUrl>
#include <optional>

namespace Platform {
template <class T, class E> class Result;
class HttpTransport;
} // namespace Platform

class DiscordBotClient {
public:
    struct Identity {
        QString id;
        QString username;
        std::optional<bool> bot;

        bool operator==(const Identity&) const = default;
    };
    using Validation = Platform::Result<Identity, MessagingIntegrationError>;

    static QUrl defaultApiBase() { return QUrl(QStringLiteral("https://discord.com")); }

    DiscordBotClient(DiscordBotCredentials credentials, Platform::HttpTransport& transport,
                     QUrl apiBase = defaultApiBase(),
                     Platform::CancellationToken cancellation = {});

    // The bot user, once the token is a bot's of the given application (and sees the server).
    // The values are checked as given (the caller trims them); one that fails sends nothing.
    QFuture<Validation> validate() const;

private:
    QFuture<Platform::Result<void, MessagingIntegrationError>> validateApplicationAndGuild() const;
    QFuture<Platform::Result<QByteArray, MessagingIntegrationError>>
    authorizedGET(const QString& path) const;

    DiscordBotCredentials m_credentials;
    Platform::HttpTransport* m_transport;
    QUrl m_apiBase;
    Platform::CancellationToken m_cancellation;
};
