/*
 * Holds one moderation decision from choice to outcome. The caller consults disabledReason first,
 * because startApplying repeats none of its checks, then sends the request and reports back
 * through applyFinished. Until that report arrives the form counts as applying and stays disabled.
 */
#include "Forum/ForumModerationActionForm.h"

#include "Forum/ForumModerationLabels.h"
#include "Integrations/Backend/ForumContentPolicy.h"

ForumModerationActionForm::ForumModerationActionForm(ForumModerationCase moderationCase)
    : m_case(std::move(moderationCase))
{
}

std::vector<ForumModerationCommand> ForumModerationActionForm::availableCommands() const
{
    std::vector<ForumModerationCommand> offered;
    for (const ForumModerationCommand command : ForumLabels::moderationCommands) {
        const bool locks = command == ForumModerationCommand::lockComments ||
                           command == ForumModerationCommand::unlockComments;
        if (!locks || m_case.targetKind != ForumTargetKind::comment)
            offered.push_back(command);
    }
    return offered;
}

// needsConfirmation relies on this list: a command not named here goes without the second
// confirmation.
bool ForumModerationActionForm::isDestructive(ForumModerationCommand command)
{
    switch (command) {
    case ForumModerationCommand::hideContent:
    case ForumModerationCommand::lockComments:
    case ForumModerationCommand::removeContent:
    case ForumModerationCommand::suspendAuthor:
    case ForumModerationCommand::blockAuthor:
        return true;
    default:
        return false;
    }
}

ForumTextCounter ForumModerationActionForm::counter() const
{
    return ForumTextCounter::of(m_reason, reasonLimit);
}

std::optional<QString>
ForumModerationActionForm::disabledReason(const ForumDetailPhase& contextPhase) const
{
    if (m_isApplying)
        return QStringLiteral("Aguarde a ação de moderação terminar");
    // The minimum counts the trimmed text, so "abc" padded with spaces is still too short, while
    // the counter receives the text as typed.
    const bool justified =
        ForumContentPolicy::characterCount(m_reason.trimmed()) >= reasonMinimum &&
        !counter().isOverLimit();
    if (contextPhase.kind != ForumDetailPhase::Kind::loaded || !justified)
        return QStringLiteral("Carregue o contexto e informe um motivo válido");
    return std::nullopt;
}

ForumModerationRequest ForumModerationActionForm::startApplying()
{
    m_isApplying = true;
    // The report and target version come from the case given at construction, so a retry sends the
    // same ones even if the queue has reloaded since.
    return {m_case.report.id, m_command, m_reason, m_case.targetVersion, m_idempotencyKey};
}

void ForumModerationActionForm::applyFinished(bool applied)
{
    m_isApplying = false;
    if (!applied)
        m_errorMessage = notAppliedText;
}
