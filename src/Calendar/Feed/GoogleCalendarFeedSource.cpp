/*
 * Reads one Google account's events by way of its stored token. The shared token helper runs the
 * given lambda with the token, the lambda builds a calendar client from it, and the client's fetch
 * is reduced to what the feed counts and merges. The same two lifecycle snapshots go to the helper
 * and to the client.
 */
#include "Calendar/Feed/GoogleCalendarFeedSource.h"

#include "Calendar/Feed/StoredTokenRead.h"
#include "Calendar/Google/CalendarClient.h"
#include "Integrations/Google/GoogleAuth.h"

GoogleCalendarFeedSource::GoogleCalendarFeedSource(QString account, GoogleAuth& auth,
                                                   ConnectedAppCredentials& credentials,
                                                   Platform::HttpTransport& transport, QUrl apiBase)
    : m_account(std::move(account)), m_auth(auth), m_credentials(credentials),
      m_transport(transport), m_apiBase(std::move(apiBase))
{
}

QFuture<std::optional<ExternalCalendarSourceRead>>
GoogleCalendarFeedSource::read(const QDateTime& from, const QDateTime& to,
                               LocalAccountLifecycle::Snapshot local,
                               ConnectedAppLifecycle::Snapshot connection)
{
    // The lambda captures this pointer and copies of the other values, not the source itself, so
    // it does not depend on the source's lifetime. The transport does have to outlive the request.
    Platform::HttpTransport* transport = &m_transport;
    const QUrl apiBase = m_apiBase;
    return readWithStoredToken<GoogleToken>(
        m_auth, m_credentials, m_account, local, connection,
        [transport, apiBase, from, to, local, connection](const GoogleToken& stored) {
            // Both the access token and the e-mail come from the token handed in, so the two
            // belong together.
            const CalendarClient client(stored.accessToken, stored.email, *transport, {}, apiBase);
            return client.upcomingEvents(250, 1000, 10, 10, from, to, local, connection)
                .then([](const Platform::Result<GoogleCalendarEventFetch, CalendarClient::Failure>&
                             fetch) -> std::optional<ExternalCalendarSourceRead> {
                    // The reason for the failure is dropped here, because the feed only counts the
                    // account as failed.
                    if (!fetch)
                        return std::nullopt;
                    // A fetch in which some calendars failed still counts as a read: its events
                    // are kept, and the counts tell the feed what is missing.
                    return ExternalCalendarSourceRead{fetch->events, fetch->failedCalendarCount,
                                                      fetch->truncatedCalendarCount,
                                                      fetch->calendarListWasTruncated};
                });
        });
}
