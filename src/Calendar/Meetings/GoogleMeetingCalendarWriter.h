// The primary Google calendar of one connected account as a timeline meeting's calendar: a
// valid calendar token from the account services, then the Google Calendar client's meeting
// write (the attempt id is the event id).
#pragma once

#include "Integrations/Google/GoogleAuth.h"
#include "Timeline/Creation/TimelineMeetingCalendarWriter.h"

#include <QUrl>

namespace Platform {
class HttpTransport;
}

class GoogleMeetingCalendarWriter final : public TimelineMeetingCalendarWriter {
public:
    static inline const QString changedBeforeWriteMessage =
        QStringLiteral("A conta Google foi desconectada antes da criação. Nada foi enviado.");
    static inline const QString changedBeforeConfirmationMessage = QStringLiteral(
        "A conta Google foi desconectada antes da confirmação. Confira o calendário antes de tentar novamente.");

    // `account` is the e-mail as stored with the account's token.
    GoogleMeetingCalendarWriter(GoogleAuth& auth, Platform::HttpTransport& transport,
                                QString account, QUrl apiBase);

    QFuture<std::optional<TimelineMeetingWriteError>>
    createMeeting(const TimelineMeetingDraft& draft) override;

private:
    GoogleAuth& m_auth;
    Platform::HttpTransport& m_transport;
    QString m_account;
    QUrl m_apiBase;
};
