/*
 * Checks a phone number and its business account in two chained reads, the second sent only when
 * the first succeeds. `validate` refuses malformed credentials locally, reads the number, compares
 * the returned id with the configured one, and then hands over to the membership check. The
 * identity decoded from the first answer is held back until the second confirms the account lists
 * that number. Both reads use the same token, transport and cancellation token. Failures travel as
 * values inside the future, so the first one met becomes the result.
 */
#include "Integrations/Messaging/WhatsAppBusinessClient.h"

#include "Integrations/Google/SettledFuture.h"
#include "Integrations/Messaging/MessagingRequest.h"
#include "Integrations/OAuth/OAuthEndpoint.h"

#include <QUrlQuery>

using Platform::failure;
using Error = MessagingIntegrationError;
using Membership = Platform::Result<void, MessagingIntegrationError>;

namespace {
namespace whatsAppBusinessClientParts {

// Carries a slash at both ends so an id can be appended directly: id "123" gives the path
// "/v23.0/123".
const QString graphVersion = QStringLiteral("/v23.0/");

Error invalidResponse()
{
    return Error::of(Error::Kind::invalidResponse);
}

// An absent key gives none. A key that is present is read as a string, so a value that does not
// fit makes decodeReply reject the whole record.
std::optional<QString> optionalString(const Platform::JsonDecoder& in, QStringView key)
{
    const auto member = in.optionalMember(key);
    return member ? std::optional(member->string()) : std::nullopt;
}

// Only `id` is required; a number without a display number or verified name still decodes.
std::optional<WhatsAppBusinessClient::Identity> decodeWhatsAppIdentity(const QByteArray& body)
{
    return MessagingRequest::decodeReply<WhatsAppBusinessClient::Identity>(
        body, [](const Platform::JsonDecoder& in) {
            return WhatsAppBusinessClient::Identity{in.member(u"id").string(),
                                                    optionalString(in, u"display_phone_number"),
                                                    optionalString(in, u"verified_name")};
        });
}

// The ids of the listed numbers, in order; none when the page cannot be read.
std::optional<QStringList> decodePhoneNumberIDs(const QByteArray& body)
{
    // An empty `data` array yields an empty list, not none, so the caller reports a number that
    // does not belong instead of an unreadable reply.
    return MessagingRequest::decodeReply<QStringList>(body, [](const Platform::JsonDecoder& in) {
        const Platform::JsonDecoder data = in.member(u"data");
        QStringList ids;
        // The decoder's state is tested before every count and element, so reading stops once
        // `data` is found not to fit; decodeReply then discards the partial list.
        for (qsizetype index = 0; data.ok() && index < data.count(); ++index)
            ids << data.element(index).member(u"id").string();
        return ids;
    });
}

} // namespace whatsAppBusinessClientParts
using namespace whatsAppBusinessClientParts;
} // namespace

// The transport is kept as a plain pointer and not owned: it must outlive this client and the copy
// `validate` stores in its continuation.
WhatsAppBusinessClient::WhatsAppBusinessClient(WhatsAppBusinessCredentials credentials,
                                               Platform::HttpTransport& transport, QUrl apiBase,
                                               Platform::CancellationToken cancellation)
    : m_credentials(std::move(credentials)), m_transport(&transport), m_apiBase(std::move(apiBase)),
      m_cancellation(std::move(cancellation))
{
}

QByteArray WhatsAppBusinessClient::authorization() const
{
    return "Bearer " + m_credentials.accessToken.toUtf8();
}

QFuture<WhatsAppBusinessClient::Validation> WhatsAppBusinessClient::validate() const
{
    using MessagingRequest::isDecimalIdentifier;
    // Both ids are spliced into URL paths, so this check must come before any URL is built: it
    // keeps slashes and dots out of the path.
    if (!isDecimalIdentifier(m_credentials.businessAccountID))
        return settledFuture<Validation>(
            failure(Error::invalidConfiguration(QStringLiteral("WhatsApp Business Account ID"))));
    if (!isDecimalIdentifier(m_credentials.phoneNumberID))
        return settledFuture<Validation>(
            failure(Error::invalidConfiguration(QStringLiteral("Phone Number ID"))));
    // The token becomes part of a header line, where a line break would end the header early.
    if (m_credentials.accessToken.isEmpty() ||
        MessagingRequest::containsControlCharacters(m_credentials.accessToken))
        return settledFuture<Validation>(
            failure(Error::invalidConfiguration(QStringLiteral("Access Token"))));

    QUrl url = OAuthEndpoint::at(m_apiBase, graphVersion + m_credentials.phoneNumberID);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("fields"),
                       QStringLiteral("display_phone_number,verified_name"));
    url.setQuery(query);
    // The continuation holds its own copy because the caller may destroy this client before the
    // answer arrives; capturing `this` would dangle.
    const WhatsAppBusinessClient client = *this;
    return MessagingRequest::get(*m_transport, url, authorization(), m_cancellation)
        .then(QtFuture::Launch::Sync,
              [client](const MessagingRequest::Body& body) -> QFuture<Validation> {
                  if (!body)
                      return settledFuture<Validation>(failure(body.error()));
                  const auto identity = decodeWhatsAppIdentity(body.value());
                  // The reply must be about the number asked for: configured "123" and a reply
                  // with id "124" end as an invalid response, and the account is never queried.
                  if (!identity || identity->id != client.m_credentials.phoneNumberID)
                      return settledFuture<Validation>(failure(invalidResponse()));
                  // This continuation returns a future itself, so the chain would be a future of a
                  // future; the final `unwrap` flattens it to the one `validate` promises.
                  return client.validateBusinessAccountMembership().then(
                      QtFuture::Launch::Sync, [identity](const Membership& member) -> Validation {
                          if (!member)
                              return failure(member.error());
                          return *identity;
                      });
              })
        .unwrap();
}

// Only the first page of at most 100 numbers is read; a later page is not asked for.
QFuture<Membership> WhatsAppBusinessClient::validateBusinessAccountMembership() const
{
    // For account "55" the path becomes "/v23.0/55/phone_numbers".
    QUrl url = OAuthEndpoint::at(m_apiBase, graphVersion + m_credentials.businessAccountID +
                                                QStringLiteral("/phone_numbers"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("fields"), QStringLiteral("id"));
    query.addQueryItem(QStringLiteral("limit"), QStringLiteral("100"));
    url.setQuery(query);
    // Only the phone id is captured, by value, so this step does not depend on the client still
    // existing.
    return MessagingRequest::get(*m_transport, url, authorization(), m_cancellation)
        .then(
            QtFuture::Launch::Sync,
            [phone =
                 m_credentials.phoneNumberID](const MessagingRequest::Body& body) -> Membership {
                if (!body)
                    return failure(body.error());
                const auto ids = decodePhoneNumberIDs(body.value());
                if (!ids)
                    return failure(invalidResponse());
                // Ids match as exact strings, not as numbers: "0123" is not found in a list
                // holding "123".
                if (!ids->contains(phone))
                    return failure(Error::invalidConfiguration(QStringLiteral(
                        "o Phone Number ID não pertence ao WhatsApp Business Account informado")));
                return {};
            });
}
