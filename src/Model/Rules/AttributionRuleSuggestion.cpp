#include "Model/Rules/AttributionRuleSuggestion.h"

#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"

QString attributionRuleFieldLabel(AttributionRuleField field)
{
    switch (field) {
    case AttributionRuleField::appName:
        return QStringLiteral("App");
    case AttributionRuleField::bundleID:
        return QStringLiteral("Bundle");
    case AttributionRuleField::windowTitle:
        return QStringLiteral("Título da janela");
    case AttributionRuleField::domain:
        return QStringLiteral("Domínio");
    case AttributionRuleField::path:
        return QStringLiteral("Caminho/URL");
    case AttributionRuleField::browserProfile:
        return QStringLiteral("Perfil do navegador");
    case AttributionRuleField::timeWindow:
        return QStringLiteral("Horário");
    case AttributionRuleField::duration:
        return QStringLiteral("Duração (min)");
    }
    return {};
}

QString AttributionRuleSuggestion::id() const
{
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
