// The moderation action sheet's form: the command (first "Dispensar denúncia"), the written
// justification with its counter, when the action may go, which commands need a second
// confirmation, and the course of an attempt. Its idempotency key lives as long as the sheet,
// so a retry after a failure repeats the key, the command and the text the moderator kept.
#pragma once

#include "Forum/ForumDetailPhase.h"
#include "Forum/ForumTextCounter.h"
#include "Integrations/Backend/ForumModerationCase.h"
#include "Integrations/Backend/ForumModerationRequest.h"

#include <optional>
#include <vector>

class ForumModerationActionForm {
public:
    static constexpr qsizetype reasonMinimum = 4;
    static constexpr qsizetype reasonLimit = 800;
    static inline const QString notAppliedText =
        QStringLiteral("A ação não foi aplicada. Recarregue a fila para tratar conflitos.");

    explicit ForumModerationActionForm(ForumModerationCase moderationCase);

    const ForumModerationCase& moderationCase() const { return m_case; }
    // Every command, but the comments' lock and unlock for a case about a comment.
    std::vector<ForumModerationCommand> availableCommands() const;
    static bool isDestructive(ForumModerationCommand command);

    ForumModerationCommand command() const { return m_command; }
    void setCommand(ForumModerationCommand command) { m_command = command; }
    const QString& reason() const { return m_reason; }
    void setReason(const QString& reason) { m_reason = reason; }
    bool isApplying() const { return m_isApplying; }
    const std::optional<QString>& errorMessage() const { return m_errorMessage; }
    const QUuid& idempotencyKey() const { return m_idempotencyKey; }

    ForumTextCounter counter() const;
    // Why "Aplicar ação" is off, under the context load's phase; none when it may go.
    std::optional<QString> disabledReason(const ForumDetailPhase& contextPhase) const;
    bool needsConfirmation() const { return isDestructive(m_command); }

    // The request of this attempt, applying from then on; the justification goes as typed.
    ForumModerationRequest startApplying();
    // A failure keeps everything for a retry and says so; an earlier message stays meanwhile.
    void applyFinished(bool applied);

private:
    ForumModerationCase m_case;
    ForumModerationCommand m_command = ForumModerationCommand::dismissReport;
    QString m_reason;
    bool m_isApplying = false;
    std::optional<QString> m_errorMessage;
    QUuid m_idempotencyKey = QUuid::createUuid();
};
