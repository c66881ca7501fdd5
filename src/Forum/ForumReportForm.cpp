/*
 * Guards one send with a busy flag: startSending checks the details, raises the flag and returns a
 * cleaned copy, and sendFinished has to follow, on success or failure, to lower it again.
 */
#include "Forum/ForumReportForm.h"

#include "Integrations/Backend/ForumContentPolicy.h"
#include "Platform/Core/Result.h"

ForumTextCounter ForumReportForm::counter() const
{
    return ForumTextCounter::of(m_draft.details, ForumContentPolicy::reportDetailsMaximum);
}

std::optional<QString> ForumReportForm::disabledReason() const
{
    if (m_isSending)
        return QStringLiteral("A denúncia está sendo enviada");
    if (counter().isOverLimit())
        return QStringLiteral("Reduza os detalhes para enviar a denúncia");
    return std::nullopt;
}

std::optional<ForumReportDraft> ForumReportForm::startSending()
{
    const auto checked = ForumContentPolicy::validateReportDetails(m_draft.details);
    if (!checked) {
        m_errorMessage = checked.error().description();
        return std::nullopt;
    }
    m_isSending = true;
    ForumReportDraft cleaned = m_draft;
    // Only the copy is cleaned; m_draft keeps the text as typed. Details that the policy reduces
    // to nothing go out as an empty string.
    cleaned.details = checked.value().value_or(QString());
    return cleaned;
}

void ForumReportForm::sendFinished(bool sent)
{
    m_isSending = false;
    if (!sent)
        m_errorMessage = QStringLiteral("Não foi possível enviar a denúncia.");
}
