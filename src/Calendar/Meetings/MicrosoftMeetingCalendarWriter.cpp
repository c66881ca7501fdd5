/*
 * Creates a draft's meeting in Outlook by handing ConnectedCalendarWrite::run the account, two
 * messages for a lost connection and a callback that makes a MicrosoftGraphClient from the token
 * it is given.
 */
#include "Calendar/Meetings/MicrosoftMeetingCalendarWriter.h"

#include "Calendar/Meetings/ConnectedCalendarWrite.h"
#include "Calendar/Microsoft/MicrosoftGraphClient.h"

MicrosoftMeetingCalendarWriter::MicrosoftMeetingCalendarWriter(MicrosoftAuth& auth,
                                                               Platform::HttpTransport& transport,
                                                               QString account,
                                                               MicrosoftEndpoints endpoints)
    : m_auth(auth), m_transport(transport), m_account(std::move(account)),
      m_endpoints(std::move(endpoints))
{
}

QFuture<std::optional<TimelineMeetingWriteError>>
MicrosoftMeetingCalendarWriter::createMeeting(const TimelineMeetingDraft& draft)
{
    // The callback copies the account, endpoints and draft instead of holding `this`; the
    // transport is a pointer and must outlive the write.
    return ConnectedCalendarWrite::run(
        m_auth, m_account, {changedBeforeWriteMessage, changedBeforeConfirmationMessage},
        [transport = &m_transport, account = m_account, endpoints = m_endpoints,
         draft](const QString& token, const LocalAccountLifecycle::Snapshot& local,
                const ConnectedAppLifecycle::Snapshot& connection) {
            // The scope's first part, its cancellation, is left empty: here the two snapshots
            // alone can make the write stale.
            return MicrosoftGraphClient(token, account, *transport, endpoints)
                .createMeeting(draft, {{}, local, connection});
        });
}
