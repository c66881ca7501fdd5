/*
 * Reads one Microsoft account's calendar window by giving readWithStoredToken a callback that
 * turns the stored token into a Graph client. The callback runs after the token steps have
 * finished, so it works on copies and never touches the source object itself. A failed fetch and a
 * failed token step end alike, as an empty optional.
 */
#include "Calendar/Feed/MicrosoftCalendarFeedSource.h"

#include "Calendar/Feed/StoredTokenRead.h"
#include "Calendar/Microsoft/MicrosoftGraphClient.h"
#include "Integrations/Microsoft/MicrosoftAuth.h"

MicrosoftCalendarFeedSource::MicrosoftCalendarFeedSource(QString account, MicrosoftAuth& auth,
                                                         ConnectedAppCredentials& credentials,
                                                         Platform::HttpTransport& transport,
                                                         MicrosoftEndpoints endpoints)
    : m_account(std::move(account)), m_auth(auth), m_credentials(credentials),
      m_transport(transport), m_endpoints(std::move(endpoints))
{
}

QFuture<std::optional<ExternalCalendarSourceRead>>
MicrosoftCalendarFeedSource::read(const QDateTime& from, const QDateTime& to,
                                  LocalAccountLifecycle::Snapshot local,
                                  ConnectedAppLifecycle::Snapshot connection)
{
    // The callback may run after read has returned, so it captures the transport's address and a
    // copy of the endpoints instead of `this`. The transport itself is not copied and has to
    // outlive the pending read.
    Platform::HttpTransport* transport = &m_transport;
    const MicrosoftEndpoints endpoints = m_endpoints;
    return readWithStoredToken<MicrosoftToken>(
        m_auth, m_credentials, m_account, local, connection,
        [transport, endpoints, from, to, local, connection](const MicrosoftToken& stored) {
            const MicrosoftGraphClient client(stored.accessToken, stored.email, *transport,
                                              endpoints);
            return client
                .upcomingEvents(MicrosoftGraphClient::calendarPageSize,
                                MicrosoftGraphClient::calendarTotalLimit,
                                MicrosoftGraphClient::calendarMaxPages, from, to,
                                {{}, local, connection})
                .then([](const Platform::Result<MicrosoftCalendarEventFetch,
                                                MicrosoftGraphClient::Failure>& fetch)
                          -> std::optional<ExternalCalendarSourceRead> {
                    // The failure's kind is dropped here: a cancelled fetch and a Graph error both
                    // become no read.
                    if (!fetch)
                        return std::nullopt;
                    return ExternalCalendarSourceRead{fetch->events, 0, 0, false};
                });
        });
}
