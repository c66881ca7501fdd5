#include "Integrations/Messaging/DiscordBotClient.h"

#include "Integrations/Google/SettledFuture.h"
#include "Integrations/Messaging/MessagingRequest.h"
#include "Integrations/OAuth/OAuthEndpoint.h"

using Platform::failure;
using Error = MessagingIntegrationError;
using Check = Platform::Result<void, MessagingIntegrationError>;
using Body = MessagingRequest::Body;

namespace {
namespace discordBotClientParts {

std::optional<DiscordBotClient::Identity> decodeBotIdentity(const QByteArray& body)
{
    return MessagingRequest::decodeReply<DiscordBotClient::Identity>(
        body, [](const Platform::JsonDecoder& in) {
            const auto bot = in.optionalMember(u"bot");
            return DiscordBotClient::Identity{in.member(u"id").string(),
                                              in.member(u"username").string(),
                                              bot ? std::optional(bot->boolean()) : std::nullopt};
        });
}

std::optional<QString> decodeApplicationID(const QByteArray& body)
{
    return MessagingRequest::decodeReply<QString>(
        body, [](const Platform::JsonDecoder& in) { return in.member(u"id").string(); });
}

} // namespace discordBotClientParts
using namespace discordBotClientParts;
} // namespace

DiscordBotClient::DiscordBotClient(DiscordBotCredentials credentials,
                                   Platform::HttpTransport& transport, QUrl apiBase,
                                   Platform::CancellationToken cancellation)
    : m_credentials(std::move(credentials)), m_transport(&transport), m_apiBase(std::move(apiBase)),
      m_cancellation(std::move(cancellation))
{
}

QFuture<Body> DiscordBotClient::authorizedGET(const QString& path) const
{
    return MessagingRequest::get(*m_transport, OAuthEndpoint::at(m_apiBase, path),
                                 "Bot " + m_credentials.botToken.toUtf8(), m_cancellation);
}

QFuture<DiscordBotClient::Validation> DiscordBotClient::validate() const
{
    using MessagingRequest::isDecimalIdentifier;
    if (!isDecimalIdentifier(m_credentials.applicationID))
        return settledFuture<Validation>(
            failure(Error::invalidConfiguration(QStringLiteral("Application ID"))));
    if (m_credentials.botToken.isEmpty() ||
        MessagingRequest::containsControlCharacters(m_credentials.botToken))
        return settledFuture<Validation>(
            failure(Error::invalidConfiguration(QStringLiteral("Bot Token"))));
    if (m_credentials.guildID && !isDecimalIdentifier(*m_credentials.guildID))
        return settledFuture<Validation>(
            failure(Error::invalidConfiguration(QStringLiteral("ID do servidor"))));

    const DiscordBotClient client = *this;
    return authorizedGET(QStringLiteral("/api/v10/users/@me"))
        .then(QtFuture::Launch::Sync,
              [client](const Body& body) -> QFuture<Validation> {
                  if (!body)
                      return settledFuture<Validation>(failure(body.error()));
                  const auto identity = decodeBotIdentity(body.value());
                  // A token without "bot" true is a user's, not a bot's.
                  if (!identity || identity->bot != true)
                      return settledFuture<Validation>(
                          failure(Error::of(Error::Kind::invalidResponse)));
                  return client.validateApplicationAndGuild().then(
                      QtFuture::Launch::Sync, [identity](const Check& checked) -> Validation {
                          if (!checked)
                              return failure(checked.error());
                          return *identity;
                      });
              })
        .unwrap();
}

// An unreadable application answer and another application's are the same mismatch. The
// server's answer is not read: its success status is the proof.
QFuture<Check> DiscordBotClient::validateApplicationAndGuild() const
{
    const DiscordBotClient client = *this;
    return authorizedGET(QStringLiteral("/api/v10/oauth2/applications/@me"))
        .then(QtFuture::Launch::Sync,
              [client](const Body& body) -> QFuture<Check> {
                  if (!body)
                      return settledFuture<Check>(failure(body.error()));
                  if (decodeApplicationID(body.value()) != client.m_credentials.applicationID)
                      return settledFuture<Check>(failure(Error::invalidConfiguration(
                          QStringLiteral("o Bot Token não pertence ao Application ID informado"))));
                  if (!client.m_credentials.guildID)
                      return settledFuture<Check>({});
                  return client
                      .authorizedGET(QStringLiteral("/api/v10/guilds/") +
                                     *client.m_credentials.guildID)
                      .then(QtFuture::Launch::Sync, [](const Body& guild) -> Check {
                          if (!guild)
                              return failure(guild.error());
                          return {};
                      });
              })
        .unwrap();
}
