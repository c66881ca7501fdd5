/*
 * Creates a draft's meeting in Google Calendar by handing ConnectedCalendarWrite::run the account,
 * two messages for a lost connection and a callback that makes a CalendarClient from the token it
 * is given.
 */
#include "Calendar/Meetings/GoogleMeetingCalendarWriter.h"

#include "Calendar/Google/CalendarClient.h"
#include "Calendar/Meetings/ConnectedCalendarWrite.h"

GoogleMeetingCalendarWriter::GoogleMeetingCalendarWriter(GoogleAuth& auth,
                                                         Platform::HttpTransport& transport,
                                                         QString account, QUrl apiBase)
    : m_auth(auth), m_transport(transport), m_account(std::move(account)),
      m_apiBase(std::move(apiBase))
{
}

QFuture<std::optional<TimelineMeetingWriteError>>
GoogleMeetingCalendarWriter::createMeeting(const TimelineMeetingDraft& draft)
{
    // The callback holds copies of the account, address and draft, not `this`, so it doesn't
    // depend on the writer staying alive. The transport is held by pointer and must outlive the
    // write.
    return ConnectedCalendarWrite::run(
        m_auth, m_account, {changedBeforeWriteMessage, changedBeforeConfirmationMessage},
        [transport = &m_transport, account = m_account, apiBase = m_apiBase,
         draft](const QString& token, const LocalAccountLifecycle::Snapshot& local,
                const ConnectedAppLifecycle::Snapshot& connection) {
            return CalendarClient(token, account, *transport, {}, apiBase)
                .createMeeting(draft, local, connection);
        });
}
