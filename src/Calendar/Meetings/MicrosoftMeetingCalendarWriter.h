// The default Outlook calendar of one connected Microsoft account as a timeline meeting's
// calendar: a valid calendar token from the account services, then the Graph client's meeting
// write (the attempt id is its "transactionId").
#pragma once

#include "Integrations/Microsoft/MicrosoftAuth.h"
#include "Timeline/Creation/TimelineMeetingCalendarWriter.h"

namespace Platform {
class HttpTransport;
}

class MicrosoftMeetingCalendarWriter final : public TimelineMeetingCalendarWriter {
public:
    static inline const QString changedBeforeWriteMessage =
        QStringLiteral("A conta Microsoft foi desconectada antes da criação. Nada foi enviado.");
    static inline const QString changedBeforeConfirmationMessage = QStringLiteral(
        "A conta Microsoft foi desconectada antes da confirmação. Confira o calendário antes de tentar novamente.");

    // `account` is the e-mail as stored with the account's token.
    MicrosoftMeetingCalendarWriter(MicrosoftAuth& auth, Platform::HttpTransport& transport,
                                   QString account, MicrosoftEndpoints endpoints);

    QFuture<std::optional<TimelineMeetingWriteError>>
    createMeeting(const TimelineMeetingDraft& draft) override;

private:
    MicrosoftAuth& m_auth;
    Platform::HttpTransport& m_transport;
    QString m_account;
    MicrosoftEndpoints m_endpoints;
};
