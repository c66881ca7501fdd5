/*
 * Writes tasks as CSV rows and reads such rows back into the store as new tasks. Export gives each
 * task one cell per column and guards the text cells against being run as spreadsheet formulas;
 * import removes that guard. Import takes the rows in order, skips tasks already present, finds or
 * creates the project and repository, then inserts the task. Links between tasks and tag
 * definitions wait until the rows are done. The importer's indexes grow with each object it adds,
 * so later rows find what earlier ones created.
 */
#include "Sync/TaskCSV.h"

#include "Commands/ProjectStructureCommands.h"
#include "Commands/TagCommands.h"
#include "Commands/TaskCommands.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Projects/ProjectRepositoryDisplayName.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskSchedule.h"
#include "Platform/Core/Result.h"
#include "Platform/Json/JsonForms.h"
#include "Platform/Store/ModelContext.h"
#include "Sync/CSVRows.h"
#include "Sync/LocalDataJson.h"

#include <QHash>
#include <QRegularExpression>

namespace LocalDataTransfer {

namespace {

// The order must be that of the values in taskRow, because encodeRow pairs names and values by
// position. Import looks cells up by name, so a file may have its columns in another order or
// leave some out.
const QStringList& columns()
{
    static const QStringList names{"stableID",
                                   "title",
                                   "status",
                                   "priority",
                                   "projectStableID",
                                   "project",
                                   "repositoryStableID",
                                   "repository",
                                   "repositoryURL",
                                   "tags",
                                   "dueAt",
                                   "scheduledDayKey",
                                   "scheduledAt",
                                   "plannedDurationSeconds",
                                   "originalEstimateSeconds",
                                   "actualSeconds",
                                   "sourceLink",
                                   "branchName",
                                   "pullRequestURL",
                                   "commitHash",
                                   "blockedByStableID",
                                   "blockedBy"};
    return names;
}

// These cells are neither guarded on export nor unguarded on import. A guard would turn -60 into
// '-60, which decimalInteger refuses.
bool isNumberColumn(const QString& column)
{
    return column == u"plannedDurationSeconds" || column == u"originalEstimateSeconds" ||
           column == u"actualSeconds";
}

// At the start of any line of a cell, any apostrophes, then a character that starts a
// spreadsheet formula. Every line counts: a reader that splits the cell at a line end would
// otherwise run the line after it.
QString guardedCell(const QString& value)
{
    // Apostrophes already in front are matched too, so that each guarded line gains exactly one:
    // =A1 becomes '=A1, and '=A1 becomes ''=A1. Taking one off then restores either text.
    static const QRegularExpression lineStart(QStringLiteral("(*ANYCRLF)(?m)^('*[=+\\-@])"));
    return QString(value).replace(lineStart, QStringLiteral("'\\1"));
}

// Takes one apostrophe off each guarded line. A line such as 'hello keeps its own, since no
// formula character follows it.
QString unguardedCell(const QString& value)
{
    static const QRegularExpression guarded(QStringLiteral("(*ANYCRLF)(?m)^'('*[=+\\-@])"));
    return QString(value).replace(guarded, QStringLiteral("\\1"));
}

QString dateCell(const std::optional<QDateTime>& date)
{
    return date ? Platform::JsonForms::iso8601Text(*date) : QString();
}

// Projects, repositories and blockers are written with both ID and name: import tries the ID first
// and can fall back on the name, or on the URL for a repository. Without the related object its
// cells stay empty.
QStringList taskRow(const IssueTask& t)
{
    const Project* project = t.project();
    const ProjectRepository* repository = t.repository();
    const IssueTask* blocker = t.blockedBy();
    return {t.stableID(),
            t.title(),
            t.statusRawValue(),
            t.priorityRawValue(),
            project ? project->stableID() : QString(),
            project ? project->name() : QString(),
            repository ? repository->stableID() : QString(),
            repository ? displayName(*repository) : QString(),
            repository ? repository->remoteURL() : QString(),
            t.tagsText(),
            dateCell(t.dueAt()),
            t.scheduledDayKey(),
            dateCell(t.scheduledAt()),
            QString::number(t.plannedDurationSeconds()),
            QString::number(t.originalEstimateSeconds()),
            QString::number(t.actualSeconds()),
            t.sourceLink().value_or(QString()),
            t.branchName(),
            t.pullRequestURL(),
            t.commitHash(),
            blocker ? blocker->stableID() : QString(),
            blocker ? blocker->title() : QString()};
}

QString encodeRow(const QStringList& values, bool guarded)
{
    QStringList fields;
    fields.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i) {
        // The values must not outnumber columns(), which is indexed by the same position. The
        // guard is applied before csvField, so it is part of the cell's value.
        const bool guard = guarded && !isNumberColumn(columns()[i]);
        fields.append(csvField(guard ? guardedCell(values[i]) : values[i]));
    }
    return fields.join(u',');
}

// An optional sign and digits, nothing around them.
std::optional<qint64> decimalInteger(const QString& text)
{
    // The pattern is checked first because toLongLong alone would accept spaces around the number.
    // So "+90" gives 90, while " 90" and "1.5" give none; digits too large for 64 bits pass the
    // pattern but fail the conversion.
    static const QRegularExpression pattern(QStringLiteral("^[+-]?[0-9]+$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// Returns the trimmed text, so an ID with stray spaces still matches its index key.
std::optional<QString> blankToNone(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

// One row's values by column name; a missing column reads as an empty field.
class RowValues {
public:
    RowValues(const QStringList& header, const QStringList& fields)
    {
        // A row shorter than the header reads as empty in the missing cells, and fields beyond the
        // header are dropped. When a column name repeats, the last one counts.
        for (qsizetype i = 0; i < header.size(); ++i) {
            const QString field = i < fields.size() ? fields[i] : QString();
            m_values.insert(header[i], isNumberColumn(header[i]) ? field : unguardedCell(field));
        }
    }
    QString operator[](const char* column) const { return m_values.value(QLatin1String(column)); }

private:
    QHash<QString, QString> m_values;
};

// Serves a single run: the indexes, the pending blockers and the summary all build up from row to
// row and are not reset.
class CSVImport {
public:
    CSVImport(const QList<Project*>& projects, const QList<ProjectRepository*>& repositories,
              const QList<IssueTask*>& tasks, Store::ModelContext& context, const QDateTime& now)
        : m_context(context), m_now(now)
    {
        for (Project* project : projects)
            addProject(project);
        // Only repositories fall back on the context when the list is empty. Projects and tasks
        // come from the caller's lists alone, so those lists must be complete for existing ones to
        // be recognised.
        m_repositories = repositories.isEmpty() ? context.fetch<ProjectRepository>() : repositories;
        for (ProjectRepository* repository : std::as_const(m_repositories))
            addFirst(m_repositoriesByID, repository->stableID(), repository);
        for (IssueTask* task : tasks) {
            addFirst(m_tasksByID, task->stableID(), task);
            addFirst(m_tasksByTitle, task->title().toLower(), task);
        }
    }

    // Needs at least one row, the header. Column names are trimmed but their case matters: a
    // column called "Title" is not read as "title".
    ImportSummary run(const QList<QStringList>& rows)
    {
        QStringList header;
        for (const QString& name : rows.first())
            header.append(name.trimmed());
        for (qsizetype i = 1; i < rows.size(); ++i) {
            const QStringList& fields = rows[i];
            // A blank line is passed over without counting as a skipped task.
            if (std::all_of(fields.cbegin(), fields.cend(),
                            [](const QString& f) { return f.trimmed().isEmpty(); }))
                continue;
            importRow(RowValues(header, fields));
        }
        linkBlockers();
        defineTags();
        return m_summary;
    }

private:
    // The first object under a key stays. When two tasks share a title, a blocker given by that
    // title means the earlier one.
    template <class T> static void addFirst(QHash<QString, T*>& index, const QString& key, T* value)
    {
        if (!index.contains(key))
            index.insert(key, value);
    }

    void addProject(Project* project)
    {
        addFirst(m_projectsByID, project->stableID(), project);
        addFirst(m_projectsByName, project->name().toLower(), project);
        // Roots have their own index because a project deeper in the tree may bear the same name
        // and have been filed first.
        if (!project->parent())
            addFirst(m_rootsByName, project->name().trimmed().toLower(), project);
    }

    void importRow(const RowValues& row)
    {
        const QString title = row["title"].trimmed();
        const auto stableID = blankToNone(row["stableID"]);
        const QString titleKey = title.toLower();
        // With an ID, the ID alone decides: a row with a new ID is imported even if its title
        // exists. Without one, the title decides, ignoring case. Tasks created by earlier rows
        // count as present too.
        const bool present =
            stableID ? m_tasksByID.contains(*stableID) : m_tasksByTitle.contains(titleKey);
        // Leaving here, before the project is resolved, keeps a skipped row from creating a
        // project or repository or from changing an existing task's blocker.
        if (title.isEmpty() || present) {
            ++m_summary.tasksSkipped;
            return;
        }
        Project* project =
            resolveProject(row["project"].trimmed(), blankToNone(row["projectStableID"]));
        ProjectRepository* repository = resolveRepository(row, project);

        IssueTask::Fields f;
        f.stableID = stableID.value_or(newStableID());
        f.title = title;
        // An unknown or empty priority becomes medium, and an unknown or empty status becomes
        // inbox, so neither rejects the row.
        f.priorityRawValue =
            rawValue(fromRaw<TaskPriority>(row["priority"]).value_or(TaskPriority::medium));
        f.statusRawValue = rawValue(fromRaw<TaskStatus>(row["status"]).value_or(TaskStatus::inbox));
        f.dueAt = parseISO8601(row["dueAt"]);
        // A start time takes precedence over a day, and the planned duration is read only with a
        // start. A duration of -60 or one that is not a number becomes 0. With neither start nor
        // day, none of the three scheduling values is taken from the row.
        const TaskSchedule schedule(row["scheduledDayKey"], parseISO8601(row["scheduledAt"]));
        if (const auto start = schedule.start()) {
            f.scheduledAt = start;
            f.plannedDurationSeconds =
                std::max<qint64>(0, decimalInteger(row["plannedDurationSeconds"]).value_or(0));
        } else if (const auto day = schedule.day()) {
            f.scheduledDayKey = day->rawValue();
        }
        f.originalEstimateSeconds = decimalInteger(row["originalEstimateSeconds"]).value_or(0);
        f.actualSeconds = decimalInteger(row["actualSeconds"]).value_or(0);
        f.sourceLink = blankToNone(row["sourceLink"]);
        f.tagsText = row["tags"];
        f.branchName = row["branchName"];
        f.pullRequestURL = row["pullRequestURL"];
        f.commitHash = row["commitHash"];
        f.project = project;
        f.repository = repository;
        // The file carries no creation or change time, so both are the time of the import.
        f.createdAt = m_now;
        f.updatedAt = m_now;
        IssueTask* task = m_context.insert(std::make_unique<IssueTask>(f));
        // Filed at once, so a later row with the same ID is skipped and blockers can refer to this
        // task.
        addFirst(m_tasksByID, task->stableID(), task);
        addFirst(m_tasksByTitle, titleKey, task);
        m_createdTasks.append(task);
        ++m_summary.tasksCreated;

        const auto blockerID = blankToNone(row["blockedByStableID"]);
        const auto blockerTitle = blankToNone(row["blockedBy"]);
        if (blockerID || blockerTitle)
            m_blockers.append({task, blockerID, blockerTitle});
    }

    // A project named by stable ID is that project, else the root of that name, since project
    // names do not repeat among siblings, else a new root with that ID: a same-named project
    // deeper in the tree is not it. A name without ID is matched by name anywhere.
    Project* resolveProject(const QString& name, const std::optional<QString>& stableID)
    {
        if (stableID && m_projectsByID.contains(*stableID))
            return m_projectsByID.value(*stableID);
        if (name.isEmpty())
            return nullptr;
        if (!stableID && m_projectsByName.contains(name.toLower()))
            return m_projectsByName.value(name.toLower());
        if (Project* root = m_rootsByName.value(name.toLower())) {
            // The row's ID is filed as a second key for the existing root, which keeps its own ID.
            // If the file says p9 and the root is p1, later rows with p9 reach p1 directly.
            m_projectsByID.insert(*stableID, root);
            return root;
        }
        Project* project = m_context.insert(std::make_unique<Project>(Project::Fields{
            stableID.value_or(newStableID()), name, QString(), QStringLiteral("blue"), false, 0,
            rawValue(ProjectRepositoryInheritance::inheritFromAncestors), QString(), nullptr, m_now,
            m_now}));
        // Filed at once, so the next row of the same project finds it instead of creating another.
        addProject(project);
        ++m_summary.projectsCreated;
        return project;
    }

    // Tries the ID, then the URL within the project, then creates one. A match by ID is used
    // whatever URL the row gives. Without a project or a URL nothing is created, and the task is
    // still imported without a repository.
    ProjectRepository* resolveRepository(const RowValues& row, Project* project)
    {
        const auto stableID = blankToNone(row["repositoryStableID"]);
        const auto url = blankToNone(row["repositoryURL"]);
        ProjectRepository* repository = stableID ? m_repositoriesByID.value(*stableID) : nullptr;
        if (!repository && project && url) {
            const auto found = std::find_if(
                m_repositories.cbegin(), m_repositories.cend(), [&](const ProjectRepository* r) {
                    // The same URL under another project is not a match. Case and surrounding
                    // spaces are ignored.
                    return r->project() == project &&
                           r->remoteURL().trimmed().compare(*url, Qt::CaseInsensitive) == 0;
                });
            if (found != m_repositories.cend()) {
                repository = *found;
            } else if ((repository = ProjectStructureCommands::insertRepository(
                            row["repository"], *url, *project, m_repositories, m_context,
                            stableID.value_or(newStableID()), m_now))) {
                // Added to the list as well as the index, because the URL search above goes
                // through the list.
                m_repositories.append(repository);
                addFirst(m_repositoriesByID, repository->stableID(), repository);
                ++m_summary.repositoriesCreated;
            }
        }
        // A repository found by ID may belong elsewhere, so the policy must accept it for this
        // project before the task gets it.
        if (!repository || !project || !ProjectStructurePolicy::isRepository(*repository, *project))
            return nullptr;
        return repository;
    }

    // After the last row, so a blocker may come later in the file. A blocker is looked for by
    // its stable ID, and by its title when the ID is absent or names no task.
    void linkBlockers()
    {
        for (const Blocker& b : std::as_const(m_blockers)) {
            IssueTask* blocker = b.stableID ? m_tasksByID.value(*b.stableID) : nullptr;
            if (!blocker && b.title)
                blocker = m_tasksByTitle.value(b.title->toLower());
            // A refused link leaves the task without a blocker and its change time untouched.
            // Links are made one by one, so each check sees those accepted before it.
            if (blocker && IssueCommands::canAssignDependency(*b.task, blocker)) {
                b.task->setBlockedBy(blocker);
                b.task->setUpdatedAt(m_now);
            }
        }
    }

    // The tags column carries names only: the tags a created task names that have no
    // definition get one, as the tag list would give them.
    void defineTags()
    {
        // Taken before the definitions are added, so the difference in size is the number created:
        // 4 known and 6 afterwards gives 2.
        const QList<TagDefinition*> known = m_context.fetch<TagDefinition>();
        const QList<TagDefinition*> defined =
            IssueCommands::ensureTagDefinitions(known, m_createdTasks, m_context);
        m_summary.tagsCreated = int(defined.size() - known.size());
    }

    // A link still to be made; at least one of the two references is set.
    struct Blocker {
        IssueTask* task;
        std::optional<QString> stableID;
        std::optional<QString> title;
    };

    Store::ModelContext& m_context;
    // One time for the whole run, so everything it stamps carries the same value.
    const QDateTime m_now;
    ImportSummary m_summary;
    QHash<QString, Project*> m_projectsByID;
    QHash<QString, Project*> m_projectsByName;
    QHash<QString, Project*> m_rootsByName;
    QList<ProjectRepository*> m_repositories;
    QHash<QString, ProjectRepository*> m_repositoriesByID;
    QHash<QString, IssueTask*> m_tasksByID;
    QHash<QString, IssueTask*> m_tasksByTitle;
    QList<Blocker> m_blockers;
    QList<IssueTask*> m_createdTasks;
};

} // namespace

QString csvLeavesOutText()
{
    return QStringLiteral(
        "O CSV leva só as tarefas, sem descrição, coluna e ordem do quadro, datas de criação e "
        "conclusão, subtarefas, cores das etiquetas, hierarquia dos projetos, notas bíblicas e "
        "rotinas. Para levar tudo, exporte em JSON.");
}

// Rows are joined by a line feed with none after the last. An empty list gives the header alone,
// which importCSV accepts and imports nothing from.
QString encodeCSV(const QList<IssueTask*>& tasks)
{
    QStringList rows{encodeRow(columns(), false)};
    rows.reserve(tasks.size() + 1);
    for (const IssueTask* task : tasks)
        rows.append(encodeRow(taskRow(*task), true));
    return rows.join(u'\n');
}

Platform::Result<ImportSummary, CSVParseError>
importCSV(const QString& text, const QList<Project*>& existingProjects,
          const QList<ProjectRepository*>& existingRepositories,
          const QList<IssueTask*>& existingTasks, Store::ModelContext& modelContext,
          const QDateTime& now)
{
    // The separator is found from the text rather than fixed to the comma that export writes. A
    // parse error returns before anything is inserted, so a malformed file leaves the context as
    // it was.
    auto rows = parseCSVRows(text, detectedSeparator(text));
    if (!rows)
        return Platform::failure(rows.error());
    // An empty text or a lone header is no error: the summary is all zeros. This also ensures that
    // run() has a first row to read.
    if (rows->size() < 2)
        return ImportSummary{};
    return CSVImport(existingProjects, existingRepositories, existingTasks, modelContext, now)
        .run(rows.value());
}

} // namespace LocalDataTransfer
