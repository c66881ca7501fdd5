/*
 * Builds the sample's projects, tasks and checklist items from tables, copying each row into a
 * Fields value and constructing the record from it. The three makers run in a chain: makeTasks
 * indexes into the list from makeProjects, and makeChecklistItems into the list from makeTasks.
 * Both expect those lists complete and in creation order, since the indexes in the rows are not
 * checked. Links between records are raw pointers, while ownership stays with the returned
 * vectors.
 */
#include "Model/Demo/DemoWorkItems.h"

#include "Model/Common/RawValueEnum.h"
#include "Model/Demo/DemoDataFactory.h"
#include "Platform/Core/Clock.h"

namespace {

struct DemoProjectRow {
    QString name;
    QString detail;
    bool isPinned;
    QString repositoryURL;
};

// Rows are filled by position, and several neighbouring members share a type, so two swapped
// values would still compile.
struct DemoTaskRow {
    QString title;
    QString detail;
    TaskPriority priority;
    TaskStatus status;
    ExecutionStatus executionStatus;
    // Zero-based position in the list from makeProjects: 0 to 2 in the rows below.
    int projectIndex;
    // Seconds relative to `now`. Unset and 0 differ: the first task's start offset of 0 schedules
    // it exactly at `now`, while an unset one leaves it unscheduled.
    std::optional<qint64> dueOffset;
    std::optional<qint64> startOffset;
    std::optional<qint64> completedOffset;
    qint64 estimateSeconds;
    qint64 actualSeconds;
    QString tagsText;
};

// Keeps an absent offset absent instead of turning it into `now`. addSecs adds elapsed time, so
// 86400 is 24 hours later, which can be another time of day when the clocks change.
std::optional<QDateTime> demoOffsetFrom(const QDateTime& now, std::optional<qint64> seconds)
{
    if (!seconds)
        return std::nullopt;
    return now.addSecs(*seconds);
}

// The sample's only branch and pull request, on the first task.
void addDemoCodeHostingLinks(IssueTask::Fields& fields, const QDateTime& now)
{
    fields.branchName = QStringLiteral("feature/planejamento-diario");
    // Extends the main project's repository address, so the task's link and the project stay under
    // the same one.
    fields.pullRequestURL = DemoDataFactory::repositoryURL + QStringLiteral("/pull/42");
    fields.commitHash = QStringLiteral("a1b2c3d");
    fields.pullRequestState = QStringLiteral("open");
    fields.checksState = QStringLiteral("success");
    fields.lastSyncedAt = now.addSecs(-900);
}

} // namespace

namespace DemoWorkItems {

std::vector<std::unique_ptr<Project>> makeProjects(const Platform::Clock& clock)
{
    // Order is part of the contract: the task rows refer to projects by position, and
    // DemoDataFactory takes 0 as the main project and 2 as the privacy project.
    const DemoProjectRow rows[] = {
        {DemoDataFactory::mainProjectName,
         QStringLiteral("Monitoramento local de foco e atribuição"), true,
         DemoDataFactory::repositoryURL},
        {QStringLiteral("Integrações"),
         QStringLiteral("E-mail, calendário, Discord e WhatsApp Business"),
         false,
         {}},
        {QStringLiteral("Privacidade"),
         QStringLiteral("Permissões, sanitização e controles locais"),
         false,
         {}},
    };
    std::vector<std::unique_ptr<Project>> projects;
    for (const DemoProjectRow& row : rows) {
        Project::Fields fields;
        fields.name = row.name;
        fields.detail = row.detail;
        fields.isPinned = row.isPinned;
        fields.repositoryURL = row.repositoryURL;
        fields.createdAt = clock.now();
        fields.updatedAt = clock.now();
        projects.push_back(std::make_unique<Project>(fields));
    }
    return projects;
}

std::vector<std::unique_ptr<IssueTask>>
makeTasks(const QDateTime& now, const std::vector<std::unique_ptr<Project>>& projects,
          const Platform::Clock& clock)
{
    using P = TaskPriority;
    using S = TaskStatus;
    using E = ExecutionStatus;
    // DemoDataFactory and the checklist rows also address these tasks by position, so inserting a
    // row in the middle would redirect their links. Times traced for the last row: started 1800 s
    // before `now`, 1500 of 3600 estimated seconds spent, no due or completion time.
    const DemoTaskRow rows[] = {
        {DemoDataFactory::planningTaskTitle,
         QStringLiteral("Definir compromissos, blocos de foco e prioridades."), P::high, S::today,
         E::todo, 0, 3600, 0, std::nullopt, 1800, 0, QStringLiteral("planejamento, foco")},
        {QStringLiteral("Revisar sugestões de Gmail e calendário"),
         {},
         P::medium,
         S::inbox,
         E::todo,
         1,
         std::nullopt,
         std::nullopt,
         std::nullopt,
         0,
         0,
         QStringLiteral("integrações")},
        {QStringLiteral("Modelar regras de privacidade por domínio"),
         QStringLiteral("Definir bloqueio total, domínio apenas e caminho sanitizado."), P::high,
         S::upcoming, E::todo, 2, 86400, std::nullopt, std::nullopt, 2700, 0,
         QStringLiteral("privacidade, chrome")},
        {DemoDataFactory::modelsTaskTitle,
         {},
         P::high,
         S::completed,
         E::todo,
         0,
         std::nullopt,
         std::nullopt,
         -1800,
         1200,
         900,
         QStringLiteral("p0, arquitetura")},
        {QStringLiteral("Implementar captura em linguagem natural"),
         QStringLiteral("Fatia atual, em andamento."), P::medium, S::today, E::doing, 0,
         std::nullopt, -1800, std::nullopt, 3600, 1500, QStringLiteral("foco")},
    };
    std::vector<std::unique_ptr<IssueTask>> tasks;
    for (const DemoTaskRow& row : rows) {
        IssueTask::Fields fields;
        fields.title = row.title;
        fields.detail = row.detail;
        fields.priorityRawValue = rawValue(row.priority);
        fields.statusRawValue = rawValue(row.status);
        fields.executionStatusRawValue = rawValue(row.executionStatus);
        fields.dueAt = demoOffsetFrom(now, row.dueOffset);
        fields.scheduledAt = demoOffsetFrom(now, row.startOffset);
        fields.completedAt = demoOffsetFrom(now, row.completedOffset);
        fields.originalEstimateSeconds = row.estimateSeconds;
        fields.actualSeconds = row.actualSeconds;
        fields.tagsText = row.tagsText;
        fields.project = projects[size_t(row.projectIndex)].get();
        fields.createdAt = clock.now();
        fields.updatedAt = clock.now();
        // True only for the first row, because the task is pushed after this test; moving the push
        // up would leave every task without the links.
        if (tasks.empty())
            addDemoCodeHostingLinks(fields, now);
        tasks.push_back(std::make_unique<IssueTask>(fields));
    }
    // Set once both tasks exist. The blocker is referred to by its heap address, which does not
    // change when DemoDataFactory reorders the tasks.
    tasks[2]->setBlockedBy(tasks[0].get());
    return tasks;
}

std::vector<std::unique_ptr<TaskChecklistItem>>
makeChecklistItems(const QDateTime& now, const std::vector<std::unique_ptr<IssueTask>>& tasks,
                   const Platform::Clock& clock)
{
    struct Row {
        QString title;
        // Position in makeTasks' creation order, not in the bundle's later order, so the items
        // must be made before the tasks are rearranged.
        int taskIndex;
        bool isCompleted;
        // Starts again at 0 for each task; the first task's two items have 0 and 1.
        qint64 sortOrder;
    };
    const Row rows[] = {
        {QStringLiteral("Revisar calendário"), 0, true, 0},
        {QStringLiteral("Escolher bloco principal"), 0, false, 1},
        {QStringLiteral("Separar e-mails acionáveis"), 1, false, 0},
        {QStringLiteral("Listar domínios sensíveis"), 2, false, 0},
    };
    std::vector<std::unique_ptr<TaskChecklistItem>> items;
    for (const Row& row : rows) {
        TaskChecklistItem::Fields fields;
        fields.title = row.title;
        fields.isCompleted = row.isCompleted;
        fields.sortOrder = row.sortOrder;
        fields.task = tasks[size_t(row.taskIndex)].get();
        // An open item keeps the default completion time; the one completed item is dated 15
        // minutes before `now`.
        if (row.isCompleted)
            fields.completedAt = now.addSecs(-900);
        fields.createdAt = clock.now();
        fields.updatedAt = clock.now();
        items.push_back(std::make_unique<TaskChecklistItem>(fields));
    }
    return items;
}

} // namespace DemoWorkItems
