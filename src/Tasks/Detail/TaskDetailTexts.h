// The fixed texts and symbols of the inspector that depend only on a value: the save
// indicator's states, the actors and history kinds, the pull-request badge, the banner.
#pragma once

#include "Model/Tasks/IssueLogKind.h"
#include "Model/Tasks/LogActor.h"
#include "Tasks/Detail/TaskDetailSaveState.h"

#include <QString>

namespace TaskDetailTexts {

inline const QString saveFailureText = QStringLiteral(
    "Não foi possível salvar as alterações da tarefa neste computador. Abra a tarefa e tente salvar novamente.");
inline const QString unsavedNoticeText =
    QStringLiteral("As alterações ainda não foram salvas neste computador.");

// What the save indicator shows, worked out from the phase and the invalid date drafts.
struct SaveIndicator {
    enum class Look { text, progress, symbol };
    Look look = Look::text;
    QString symbol;
    QString text;
    bool warning = false;
    QString accessibilityLabel;
};
SaveIndicator saveIndicator(TaskDetailSaveState::Phase phase, bool hasInvalidDateDraft);

// Unknown stored actors read as the system, unknown kinds as a note.
LogActor actorOf(const QString& rawValue);
IssueLogKind kindOf(const QString& rawValue);
QString actorSymbol(LogActor actor);
QString actorLabel(LogActor actor);
QString kindSymbol(IssueLogKind kind);

// "PR aberto", "PR merged", "PR fechado", or the stored text itself.
QString pullRequestBadgeText(const QString& state);

} // namespace TaskDetailTexts
