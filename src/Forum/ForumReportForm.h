// The report sheet's form: the reason (first "Outro") and optional details, their counter,
// when the report may go, and the send's course. The draft, with its idempotency key, lives as
// long as the sheet, so every attempt repeats the key. What is sent is the details as the
// content policy cleaned them.
#pragma once

#include "Forum/ForumTextCounter.h"
#include "Integrations/Backend/ForumReportDraft.h"

#include <optional>

class ForumReportForm {
public:
    const ForumReportDraft& draft() const { return m_draft; }
    void setReason(ForumReportReason reason) { m_draft.reason = reason; }
    void setDetails(const QString& details) { m_draft.details = details; }
    bool isSending() const { return m_isSending; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }

    ForumTextCounter counter() const;
    bool canSend() const { return !disabledReason(); }
    std::optional<QString> disabledReason() const;

    // The draft to send, with cleaned details, sending from then on; none, with the reason
    // shown, when the check fails.
    std::optional<ForumReportDraft> startSending();
    void sendFinished(bool sent);

private:
    ForumReportDraft m_draft;
    bool m_isSending = false;
    std::optional<QString> m_errorMessage;
};
