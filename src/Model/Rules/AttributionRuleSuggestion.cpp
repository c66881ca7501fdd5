/*
 * Derives a suggestion's identity and display texts from its current members, coping with a
 * missing task or project.
 */
#include "Model/Rules/AttributionRuleSuggestion.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"

QString AttributionRuleSuggestion::id() const
{
    // Empty places are kept, so a task and a project never swap roles: window title "Report" with
    // only task T1 gives "window_title|report|T1|". Counts and scores are left out, so they can
    // change without changing the id.
    return QStringList{rawValue(field), matchText.toLower(), task ? task->stableID() : QString(),
                       project ? project->stableID() : QString()}
        .join(u'|');
}

QString AttributionRuleSuggestion::name() const
{
    return QStringLiteral("Aprendida: ") + attributionRuleFieldLabel(field) + u' ' + matchText;
}

QString AttributionRuleSuggestion::targetDescription() const
{
    return (task ? task->title() : QStringLiteral("Sem tarefa")) + QStringLiteral(" / ") +
           (project ? project->name() : QStringLiteral("Sem projeto"));
}

QString AttributionRuleSuggestion::evidenceDescription() const
{
    if (evidenceSamples.isEmpty())
        return QStringLiteral("Sem amostras de contexto");
    return evidenceSamples.mid(0, 2).join(QStringLiteral(" | "));
}
