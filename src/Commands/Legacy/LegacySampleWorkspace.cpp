/*
 * Recognises the old sample workspace by its exact texts and restores the accents in its projects,
 * tasks and checklist items. The three projects act as the gate: all are looked up before anything
 * is written, and one missing ends the call with no change. Tasks are then searched only within
 * their own project, and checklist items only within the task found. Once the project texts are
 * rewritten they no longer match, so a later call stops at the gate.
 */
#include "Commands/Legacy/LegacySampleWorkspace.h"

#include "Commands/Legacy/LegacyText.h"
#include "Model/Projects/Project.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"

#include <algorithm>
#include <functional>

namespace {

// Null when nothing matches. With several matches the order of the list decides, so the caller's
// sorting matters.
Project* firstSampleProject(const QList<Project*>& projects,
                            const std::function<bool(const Project&)>& matches)
{
    const auto found = std::find_if(projects.cbegin(), projects.cend(),
                                    [&](const Project* project) { return matches(*project); });
    return found == projects.cend() ? nullptr : *found;
}

// The project is compared by pointer, so tasks and projects have to come from the same context. A
// task with the right title in another project is not taken.
IssueTask* firstSampleTask(const QList<IssueTask*>& tasks, const Project* project,
                           const std::function<bool(const IssueTask&)>& matches)
{
    const auto found = std::find_if(tasks.cbegin(), tasks.cend(), [&](const IssueTask* task) {
        return task->project() == project && matches(*task);
    });
    return found == tasks.cend() ? nullptr : *found;
}

// Accepts null, so the caller can pass on a lookup that found nothing. Each item whose title
// equals `from` is changed, duplicates included, and items the user has renamed stay.
void retitleSampleChecklist(IssueTask* task, const QString& from, const QString& to)
{
    if (!task)
        return;
    for (TaskChecklistItem* item : task->checklistItems()) {
        if (LegacyText::same(item->title(), from))
            item->setTitle(to);
    }
}

} // namespace

namespace LegacySampleWorkspace {

bool localize(const QList<Project*>& projects, const QList<IssueTask*>& tasks)
{
    using LegacyText::same;
    // Name, detail and address must all match, so a project of the user's that merely shares the
    // name is not mistaken for the sample's.
    Project* horavist = firstSampleProject(projects, [](const Project& p) {
        return same(p.name(), QStringLiteral("Horavist")) &&
               same(p.detail(), QStringLiteral("Monitoramento local de foco e atribuicao")) &&
               same(p.repositoryURL(), horavistRepositoryURL);
    });
    Project* integrations = firstSampleProject(projects, [](const Project& p) {
        return same(p.name(), QStringLiteral("Integracoes")) &&
               same(p.detail(), QStringLiteral("Email, calendario, Discord e WhatsApp Business"));
    });
    Project* privacy = firstSampleProject(projects, [](const Project& p) {
        return same(p.name(), QStringLiteral("Privacidade")) &&
               same(p.detail(), QStringLiteral("Permissoes, sanitizacao e controles locais"));
    });
    // Nothing has been written up to this point, which is what makes the rewrite all or nothing
    // for the projects. Past it the project texts change, and with them the means of recognising
    // the sample, so the tasks have to be handled in this same call.
    if (!horavist || !integrations || !privacy)
        return false;

    // Only the second project changes its name; the names of the other two have no accents to
    // restore.
    horavist->setDetail(QStringLiteral("Monitoramento local de foco e atribuição"));
    integrations->setName(QStringLiteral("Integrações"));
    integrations->setDetail(QStringLiteral("E-mail, calendário, Discord e WhatsApp Business"));
    privacy->setDetail(QStringLiteral("Permissões, sanitização e controles locais"));

    // This title is already correct, so the task is looked up only for its checklist.
    IssueTask* planDay = firstSampleTask(tasks, horavist, [](const IssueTask& t) {
        return same(t.title(), QStringLiteral("Planejar tarefas do dia"));
    });
    IssueTask* reviewSuggestions = firstSampleTask(tasks, integrations, [](const IssueTask& t) {
        return same(t.title(), QStringLiteral("Revisar sugestoes de Gmail e calendario")) &&
               same(t.tagsText(), QStringLiteral("integracoes"));
    });
    // The tags take part in recognising the task but are not rewritten, as they have no accents. A
    // task whose detail the user edited fails the match and keeps its title and checklist too.
    IssueTask* privacyRules = firstSampleTask(tasks, privacy, [](const IssueTask& t) {
        return same(t.title(), QStringLiteral("Modelar regras de privacidade por dominio")) &&
               same(t.detail(),
                    QStringLiteral(
                        "Definir bloqueio total, dominio apenas e caminho sanitizado.")) &&
               same(t.tagsText(), QStringLiteral("privacidade, chrome"));
    });
    // Title and tags were both checked in the lookup, so overwriting them loses no text the user
    // typed.
    if (reviewSuggestions) {
        reviewSuggestions->setTitle(QStringLiteral("Revisar sugestões de Gmail e calendário"));
        reviewSuggestions->setTagsText(QStringLiteral("integrações"));
    }
    if (privacyRules) {
        privacyRules->setTitle(QStringLiteral("Modelar regras de privacidade por domínio"));
        privacyRules->setDetail(
            QStringLiteral("Definir bloqueio total, domínio apenas e caminho sanitizado."));
    }
    // The tasks are held by pointer, so the new titles set above do not affect these calls, and a
    // missing task is skipped inside the function.
    retitleSampleChecklist(planDay, QStringLiteral("Revisar calendario"),
                           QStringLiteral("Revisar calendário"));
    retitleSampleChecklist(reviewSuggestions, QStringLiteral("Separar emails acionaveis"),
                           QStringLiteral("Separar e-mails acionáveis"));
    retitleSampleChecklist(privacyRules, QStringLiteral("Listar dominios sensiveis"),
                           QStringLiteral("Listar domínios sensíveis"));
    return true;
}

} // namespace LegacySampleWorkspace
