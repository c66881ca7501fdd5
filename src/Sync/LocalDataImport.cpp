/*
 * Merges a document's snapshots into the store through an object that lives for a single call.
 * Existing records go into lookup tables first, and the projects, repositories and tasks the
 * import creates join the same tables, so a later snapshot resolves alike to old and new ones.
 * Projects come first because repositories and tasks point at them; dependencies and checklist
 * items wait until the tasks are in place. Counts of created, updated and skipped records gather
 * in one summary. New records enter the ModelContext as they are made, and nothing here saves.
 */
#include "Sync/LocalDataImport.h"

#include "Commands/ProjectStructureCommands.h"
#include "Commands/TaskCommands.h"
#include "Model/Bible/BibleStudyNote.h"
#include "Model/Bible/BibleVerseHighlight.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectPalette.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Projects/ProjectRepositoryInheritance.h"
#include "Model/Projects/ProjectStructurePolicy.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Json/JsonForms.h"
#include "Platform/Store/ModelContext.h"

#include <QHash>
#include <QSet>

namespace LocalDataTransfer {

namespace {

// When two records share a key, the first one met keeps it.
template <class T> void addFirst(QHash<QString, T*>& index, const QString& key, T* record)
{
    // The test is needed because QHash::insert replaces the value of a key it already has. As
    // existing records are indexed before new ones, an existing record wins a shared name or
    // title.
    if (!index.contains(key))
        index.insert(key, record);
}

// A stable ID that can identify a record: present and not empty.
std::optional<QString> usableID(const std::optional<QString>& id)
{
    return id && !id->isEmpty() ? id : std::nullopt;
}

bool sameURL(const QString& a, const QString& b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// A checklist item as the import recognises it again: its task, title and creation second.
QString checklistKey(const IssueTask* task, const QString& trimmedTitle, const QDateTime& createdAt)
{
    // The task's address stands for the task, so keys hold only within one run. The title comes
    // last because it may itself contain '|', which the hexadecimal address and the seconds
    // cannot. Its letter case counts here, unlike in the name and title tables.
    return QString::number(quintptr(task), 16) + u'|' +
           QString::number(createdAt.toSecsSinceEpoch()) + u'|' + trimmedTitle;
}

// The state of one import: the tables the steps share and the counts they add to. It keeps
// references to the document, the existing records and the context, so those must outlive it, and
// run() is meant for one call, since nothing resets the tables or the counts.
class DocumentImport {
public:
    DocumentImport(const LocalDataDocument& document, const LocalDataRecords& existing,
                   Store::ModelContext& context, const QDateTime& now, ImportMode mode)
        : m_document(document), m_existing(existing), m_context(context), m_now(now), m_mode(mode)
    {
    }

    ImportSummary run()
    {
        indexExisting();
        importProjects();
        collectRepositories();
        importRepositories();
        importLegacyRepositoryURLs();
        // Runs after both repository steps, so it sees the projects and repositories they added,
        // and before the tasks, whose repository is chosen from m_repositories.
        ProjectStructureCommands::materializeLegacyStructure(m_allProjects, m_repositories, {},
                                                             m_context, m_now);
        importTags();
        importTasks();
        // A second pass over the tasks, because a task may name a blocker that comes later in the
        // document.
        importDependencies();
        importChecklistItems();
        importNotes();
        importHighlights();
        return m_summary;
    }

private:
    void indexExisting()
    {
        for (Project* project : m_existing.projects)
            addProject(project);
        for (IssueTask* task : m_existing.tasks) {
            addFirst(m_tasksByID, task->stableID(), task);
            addFirst(m_tasksByTitle, task->title().toLower(), task);
        }
    }

    void importProjects()
    {
        for (qsizetype i = 0; i < m_document.projects.size(); ++i) {
            // Here insert does replace: if two snapshots share an ID, a child that names it causes
            // the later one to be placed first. The project found afterwards is still whichever
            // m_projectsByID holds.
            if (const auto id = usableID(m_document.projects[i].stableID))
                m_snapshotWithID.insert(*id, i);
        }
        // Sizes the list as well as filling it; importProject indexes into it, also for parents
        // further on in the document.
        m_projectPlacement.fill(Placement::pending, m_document.projects.size());
        for (qsizetype i = 0; i < m_document.projects.size(); ++i)
            importProject(i);
    }

    // A snapshot is placed after its parent, so a child may come before its parent in the
    // document and its siblings are known when its name is compared with theirs. Project names
    // do not repeat among siblings: an unknown stable ID with a sibling's name joins that
    // project. A parent cycle in the document is cut where it closes.
    void importProject(qsizetype index)
    {
        // Covers two cases: a snapshot already placed on behalf of a child, and one still being
        // placed, which is a cycle. If A names B as parent and B names A, starting at A leads to
        // B, whose request for A returns here; A is not in the table yet, so B becomes a root and
        // A goes under B.
        if (m_projectPlacement[index] != Placement::pending)
            return;
        m_projectPlacement[index] = Placement::inProgress;
        const ProjectSnapshot& s = m_document.projects[index];
        const QString name = s.name.trimmed();
        const auto id = usableID(s.stableID);
        // With an ID, the name plays no part at this point. Without one, a project of that name
        // anywhere in the tree counts as the same project, not just one among the siblings.
        const bool present =
            id ? m_projectsByID.contains(*id) : m_projectsByName.contains(name.toLower());
        if (name.isEmpty() || present) {
            skipProject(index, !name.isEmpty());
            return;
        }
        Project* parent = documentParent(s);
        // With four levels, a parent at depth 3 is already on the last one, so the project becomes
        // a root instead of being dropped. This comes before the sibling lookup because the name
        // must be compared with those beside its final place.
        if (parent &&
            ProjectStructurePolicy::depth(*parent) >= ProjectStructurePolicy::maximumLevels - 1)
            parent = nullptr;
        if (Project* sibling = m_projectsBySiblingName.value(siblingKey(parent, name))) {
            // Makes the document's ID an alias of the sibling, so child projects, repositories and
            // tasks that refer to it reach that project. The sibling keeps its own stable ID.
            if (id)
                m_projectsByID.insert(*id, sibling);
            skipProject(index, true);
            return;
        }
        // An absent or unknown value means inheriting from ancestors; only the exact ownOnly text
        // turns it off.
        const auto inheritance =
            s.repositoryInheritanceRawValue == rawValue(ProjectRepositoryInheritance::ownOnly)
                ? ProjectRepositoryInheritance::ownOnly
                : ProjectRepositoryInheritance::inheritFromAncestors;
        Project* project = m_context.insert(std::make_unique<Project>(Project::Fields{
            id.value_or(newStableID()), name, s.detail, s.colorName, s.isPinned.value_or(false),
            s.sortOrder.value_or(0), rawValue(inheritance), s.repositoryURL.value_or(QString()),
            parent, s.createdAt, s.updatedAt}));
        // Must happen before the next snapshot is looked at, so that a repeat of this one in the
        // document is found as present.
        addProject(project);
        m_createdProjects.insert(project);
        m_projectPlacement[index] = Placement::done;
        ++m_summary.projectsCreated;
    }

    // Also marks the snapshot as placed, so it is counted once even when several children ask for
    // it. A nameless snapshot is skipped without counting as already present.
    void skipProject(qsizetype index, bool present)
    {
        m_projectPlacement[index] = Placement::done;
        ++m_summary.projectsSkipped;
        if (present)
            ++m_summary.alreadyPresent;
    }

    // The project the snapshot's parent ID names, placing the document's snapshot of it first.
    // A tree holds at most four levels, so placing parents first never goes deeper than that;
    // a longer chain in a document is not followed further, and keeps the stack small.
    Project* documentParent(const ProjectSnapshot& s)
    {
        if (!s.parentStableID)
            return nullptr;
        // Take a document that lists a chain of six from the deepest up, p6 to p1. Placing p6
        // leads to p5, p4, p3 and p2, when the counter reaches 4; p1 is not followed, so p2 finds
        // no parent and becomes a root, and p1 is placed later in its own turn.
        if (const auto parent = m_snapshotWithID.find(*s.parentStableID);
            parent != m_snapshotWithID.cend() &&
            m_parentsBeingPlaced < ProjectStructurePolicy::maximumLevels) {
            ++m_parentsBeingPlaced;
            importProject(parent.value());
            --m_parentsBeingPlaced;
        }
        // Looked up even when the document has no snapshot of the parent, since the parent may be
        // a project the store already had. An ID found nowhere gives null, which makes the child a
        // root.
        return m_projectsByID.value(*s.parentStableID);
    }

    // Every project, old or new, enters the tables through here. The sibling key reads the
    // project's parent, so the parent must be set beforehand.
    void addProject(Project* project)
    {
        addFirst(m_projectsByID, project->stableID(), project);
        addFirst(m_projectsByName, project->name().toLower(), project);
        addFirst(m_projectsBySiblingName, siblingKey(project->parent(), project->name()), project);
        m_allProjects.append(project);
    }

    // A root named " App " gives "0|app". The parent's address keeps equal names under different
    // parents apart.
    static QString siblingKey(const Project* parent, const QString& name)
    {
        return QString::number(quintptr(parent), 16) + u'|' + name.trimmed().toLower();
    }

    void collectRepositories()
    {
        // A copy of the list, which addRepository extends, so that later URL checks also see the
        // repositories this import made.
        m_repositories = m_existing.repositories;
        if (m_repositories.isEmpty())
            m_repositories = m_context.fetch<ProjectRepository>();
        for (ProjectRepository* repository : std::as_const(m_repositories))
            addFirst(m_repositoriesByID, repository->stableID(), repository);
    }

    // The check is per project: the same URL may stand under two different projects.
    bool projectHasURL(const Project* project, const QString& url) const
    {
        return std::any_of(m_repositories.cbegin(), m_repositories.cend(),
                           [&](const ProjectRepository* r) {
                               return r->project() == project && sameURL(r->remoteURL(), url);
                           });
    }

    void addRepository(ProjectRepository* repository)
    {
        m_repositories.append(repository);
        addFirst(m_repositoriesByID, repository->stableID(), repository);
        ++m_summary.repositoriesCreated;
    }

    void importRepositories()
    {
        for (const ProjectRepositorySnapshot& s :
             m_document.repositories.value_or(QList<ProjectRepositorySnapshot>())) {
            const QString url = s.remoteURL.trimmed();
            // Found by ID alone, including an ID that joined a sibling. The project may be one the
            // store already had, so existing projects can gain repositories here.
            Project* project = m_projectsByID.value(s.projectStableID);
            const auto id = usableID(s.stableID);
            if (url.isEmpty() || !project) {
                ++m_summary.repositoriesSkipped;
                continue;
            }
            // Either match is enough: a known ID is skipped even if its URL or project differs,
            // and so is a new ID whose URL the project already has.
            if ((id && m_repositoriesByID.contains(*id)) || projectHasURL(project, url)) {
                ++m_summary.repositoriesSkipped;
                ++m_summary.alreadyPresent;
                continue;
            }
            ProjectRepository* repository = m_context.insert(std::make_unique<ProjectRepository>(
                ProjectRepository::Fields{id.value_or(newStableID()), s.name, url, s.sortOrder,
                                          project, s.createdAt, s.updatedAt}));
            addRepository(repository);
            // The first repository fills an empty URL, and one with sort order 0 replaces whatever
            // is there. With orders 2 and then 0 on a project without a URL, the first URL is set
            // and then gives way to the second.
            if (project->repositoryURL().isEmpty() || repository->sortOrder() == 0)
                project->setRepositoryURL(url);
        }
    }

    // Only projects made by this import take repositories from their snapshot's legacy URL:
    // a project that was already here keeps the repositories its owner left it, so a URL
    // removed there does not come back with every import of an older document.
    void importLegacyRepositoryURLs()
    {
        for (const ProjectSnapshot& s : m_document.projects) {
            const auto id = usableID(s.stableID);
            Project* project =
                id ? m_projectsByID.value(*id) : m_projectsByName.value(s.name.toLower());
            const QString url = s.repositoryURL.value_or(QString());
            // As the document's repositories are already in, a URL given both there and in the
            // project snapshot does not make a second repository.
            if (!project || !m_createdProjects.contains(project) || url.trimmed().isEmpty() ||
                projectHasURL(project, url))
                continue;
            // A null result means no repository was made, so nothing is indexed or counted.
            if (ProjectRepository* repository = ProjectStructureCommands::insertRepository(
                    QString(), url, *project, m_repositories, m_context, newStableID(), m_now))
                addRepository(repository);
        }
    }

    // Tags match by ID or by name, so a new ID with a known name is skipped too, unlike tasks. The
    // tables are local because no later step looks up a tag: tasks carry theirs as text.
    void importTags()
    {
        QHash<QString, TagDefinition*> byID;
        QHash<QString, TagDefinition*> byName;
        for (TagDefinition* tag : m_existing.tags) {
            addFirst(byID, tag->stableID(), tag);
            addFirst(byName, tag->name().toLower(), tag);
        }
        for (const TagSnapshot& s : m_document.tags.value_or(QList<TagSnapshot>())) {
            const QString name = TaskLogic::normalizedTag(s.name);
            const auto id = usableID(s.stableID);
            if (name.isEmpty() || (id && byID.contains(*id)) || byName.contains(name.toLower())) {
                ++m_summary.tagsSkipped;
                if (!name.isEmpty())
                    ++m_summary.alreadyPresent;
                continue;
            }
            // A colour name outside the palette becomes blue instead of causing the tag to be
            // refused.
            const QString color =
                ProjectPalette::isPaletteName(s.colorName) ? s.colorName : QStringLiteral("blue");
            TagDefinition* tag = m_context.insert(std::make_unique<TagDefinition>(
                id.value_or(newStableID()), name, color, s.createdAt, s.updatedAt));
            addFirst(byID, tag->stableID(), tag);
            addFirst(byName, name.toLower(), tag);
            ++m_summary.tagsCreated;
        }
    }

    // A usable ID decides alone: if it names no project, the task gets none, even when the
    // snapshot's project name would match one.
    Project* taskProject(const TaskSnapshot& s) const
    {
        if (const auto id = usableID(s.projectStableID))
            return m_projectsByID.value(*id);
        return s.projectName ? m_projectsByName.value(s.projectName->toLower()) : nullptr;
    }

    ProjectRepository* taskRepository(const TaskSnapshot& s, const Project* project) const
    {
        if (!project)
            return nullptr;
        // A repository that exists but does not belong to what the project may use is dropped, so
        // a task is not given a repository at odds with its project.
        if (s.repositoryStableID) {
            ProjectRepository* named = m_repositoriesByID.value(*s.repositoryStableID);
            return named && ProjectStructurePolicy::isRepository(*named, *project) ? named
                                                                                   : nullptr;
        }
        // Documents before repositories had IDs: the project's one repository, if it has one.
        if (m_document.version > 5)
            return nullptr;
        const QList<ProjectRepository*> available =
            ProjectStructurePolicy::availableRepositories(*project, m_repositories);
        // With two or more available there is no telling which was meant, so the task is left
        // without one.
        return available.size() == 1 ? available.first() : nullptr;
    }

    void importTasks()
    {
        for (const TaskSnapshot& s : m_document.tasks) {
            const QString title = s.title.trimmed();
            const QString titleKey = title.toLower();
            const auto id = usableID(s.stableID);
            // With an ID the title is not compared, so two tasks of the same title but different
            // IDs both arrive. Without one, a second snapshot of that title is a repeat, because
            // the first has been indexed by then.
            const bool present =
                id ? m_tasksByID.contains(*id)
                   : m_tasksByTitle.contains(titleKey) || m_createdTasksByTitle.contains(titleKey);
            if (title.isEmpty()) {
                ++m_summary.tasksSkipped;
                continue;
            }
            if (present) {
                IssueTask* named = id ? m_tasksByID.value(*id) : nullptr;
                // Restoring applies to tasks that were in the store before this run, and once per
                // task: if the document repeats an ID, its first snapshot decides and the rest are
                // counted as present.
                if (m_mode == ImportMode::restore && named && !m_createdTasks.contains(named) &&
                    !m_restoredTasks.contains(named)) {
                    restoreTask(*named, taskFields(s, named->stableID(), title));
                    m_restoredTasks.insert(named);
                    ++m_summary.tasksUpdated;
                    continue;
                }
                ++m_summary.tasksSkipped;
                ++m_summary.alreadyPresent;
                continue;
            }
            IssueTask* task = m_context.insert(
                std::make_unique<IssueTask>(taskFields(s, id.value_or(newStableID()), title)));
            addFirst(m_tasksByID, task->stableID(), task);
            addFirst(m_tasksByTitle, titleKey, task);
            addFirst(m_createdTasksByTitle, titleKey, task);
            m_createdTasks.insert(task);
            ++m_summary.tasksCreated;
        }
    }

    // What a task made from the snapshot holds.
    IssueTask::Fields taskFields(const TaskSnapshot& s, const QString& stableID,
                                 const QString& title) const
    {
        Project* project = taskProject(s);
        IssueTask::Fields f;
        f.stableID = stableID;
        f.title = title;
        f.detail = s.detail;
        f.priorityRawValue =
            rawValue(fromRaw<TaskPriority>(s.priorityRawValue).value_or(TaskPriority::medium));
        f.statusRawValue =
            rawValue(fromRaw<TaskStatus>(s.statusRawValue).value_or(TaskStatus::inbox));
        f.executionStatusRawValue =
            rawValue(fromRaw<ExecutionStatus>(s.executionStatusRawValue.value_or(QString()))
                         .value_or(ExecutionStatus::todo));
        f.boardOrder = s.boardOrder.value_or(0);
        f.dueAt = s.dueAt;
        f.scheduledDayKey = s.scheduledDayKey.value_or(QString());
        f.scheduledAt = s.scheduledAt;
        f.plannedDurationSeconds = s.plannedDurationSeconds.value_or(0);
        f.originalEstimateSeconds = s.originalEstimateSeconds;
        f.actualSeconds = s.actualSeconds;
        f.sourceLink = s.sourceLink;
        f.tagsText = s.tagsText;
        f.branchName = s.branchName.value_or(QString());
        f.pullRequestURL = s.pullRequestURL.value_or(QString());
        f.commitHash = s.commitHash.value_or(QString());
        f.pullRequestState = s.pullRequestState.value_or(QString());
        f.checksState = s.checksState.value_or(QString());
        f.lastSyncedAt = s.lastSyncedAt;
        f.project = project;
        // Resolved against the project chosen above, not against the snapshot's own project text,
        // so the two links agree.
        f.repository = taskRepository(s, project);
        f.createdAt = s.createdAt;
        f.updatedAt = s.updatedAt;
        f.completedAt = s.completedAt;
        return f;
    }

    // The task's own fields and links set to those a task made from its snapshot would have;
    // the schedule takes its stored shape as a new task's does.
    static void restoreTask(IssueTask& task, IssueTask::Fields f)
    {
        // The links are taken out first, so the temporary task below does not refer to the store's
        // project or repository; they are set on the real task at the end.
        Project* project = std::exchange(f.project, nullptr);
        ProjectRepository* repository = std::exchange(f.repository, nullptr);
        // A task built from the fields and never inserted, used to read back the values as the
        // constructor leaves them. The blocker is not among those copied; importDependencies sets
        // it later.
        const IssueTask shaped(f);
        task.setTitle(shaped.title());
        task.setDetail(shaped.detail());
        task.setPriorityRawValue(shaped.priorityRawValue());
        task.setStatusRawValue(shaped.statusRawValue());
        task.setExecutionStatusRawValue(shaped.executionStatusRawValue());
        task.setBoardOrder(shaped.boardOrder());
        task.setDueAt(shaped.dueAt());
        task.setScheduledDayKey(shaped.scheduledDayKey());
        task.setScheduledAt(shaped.scheduledAt());
        task.setPlannedDurationSeconds(shaped.plannedDurationSeconds());
        task.setOriginalEstimateSeconds(shaped.originalEstimateSeconds());
        task.setActualSeconds(shaped.actualSeconds());
        task.setSourceLink(shaped.sourceLink());
        task.setTagsText(shaped.tagsText());
        task.setBranchName(shaped.branchName());
        task.setPullRequestURL(shaped.pullRequestURL());
        task.setCommitHash(shaped.commitHash());
        task.setPullRequestState(shaped.pullRequestState());
        task.setChecksState(shaped.checksState());
        task.setLastSyncedAt(shaped.lastSyncedAt());
        task.setCreatedAt(shaped.createdAt());
        // The backup's own time, not the time of the import.
        task.setUpdatedAt(shaped.updatedAt());
        task.setCompletedAt(shaped.completedAt());
        task.setProject(project);
        task.setRepository(repository);
    }

    // Without an ID, only tasks made by this run are found, so an existing task that merely shares
    // the title does not have its dependency changed.
    IssueTask* snapshotTask(const TaskSnapshot& s) const
    {
        if (const auto id = usableID(s.stableID))
            return m_tasksByID.value(*id);
        return m_createdTasksByTitle.value(s.title.toLower());
    }

    // The task the document names as blocker: by stable ID, and by title when the ID is
    // absent or names no task here. False when it names one that is not here.
    bool snapshotBlocker(const TaskSnapshot& s, IssueTask*& blocker) const
    {
        const auto id = usableID(s.blockedByStableID);
        blocker = id ? m_tasksByID.value(*id) : nullptr;
        if (!blocker && s.blockedByTitle)
            blocker = m_tasksByTitle.value(s.blockedByTitle->toLower());
        // True with a null blocker means the document records no blocker, and the caller then
        // clears the one the task has. False makes the caller leave the task alone.
        return blocker || !(s.blockedByStableID || s.blockedByTitle);
    }

    // A created task takes the document's dependency as the document recorded it. A task that
    // was here before takes it only from a snapshot newer than itself, so an older document
    // never overwrites or clears a dependency set since.
    void importDependencies()
    {
        for (const TaskSnapshot& s : m_document.tasks) {
            IssueTask* task = snapshotTask(s);
            IssueTask* blocker = nullptr;
            if (!task || !snapshotBlocker(s, blocker) || task->blockedBy() == blocker ||
                !IssueCommands::canAssignDependency(*task, blocker))
                continue;
            // Restored tasks need their own test: they already carry the snapshot's updatedAt, so
            // the comparison below would not find the snapshot newer.
            if (m_createdTasks.contains(task) || m_restoredTasks.contains(task)) {
                task->setBlockedBy(blocker);
            } else if (s.updatedAt > task->updatedAt()) {
                // A task changed at 10:00 takes the dependency from a snapshot of 10:05, but not
                // from one of 10:00. The new time then marks the change as made by this import.
                task->setBlockedBy(blocker);
                task->setUpdatedAt(m_now);
            }
        }
    }

    // Items have no stable ID, so an item is recognised by its task, title and creation
    // second; each item already on a task stands for one snapshot, so a task's identical
    // items all arrive in a store that lacks them and none twice.
    void importChecklistItems()
    {
        // How many existing items with each key are still waiting for a snapshot. If a task has
        // two identical items and the document three, the count goes 2, 1, 0 and the third
        // snapshot is created. Created items are not added, or the document's own repeats would
        // cancel each other.
        QHash<QString, int> unmatched;
        for (const TaskChecklistItem* item : m_existing.checklistItems) {
            if (item->task())
                ++unmatched[checklistKey(item->task(), item->title().trimmed(), item->createdAt())];
        }
        for (const ChecklistSnapshot& s : m_document.checklistItems) {
            const QString title = s.title.trimmed();
            IssueTask* task = nullptr;
            if (const auto id = usableID(s.taskStableID))
                task = m_tasksByID.value(*id);
            else
                task = m_tasksByTitle.value(s.taskTitle.toLower());
            if (title.isEmpty() || !task) {
                ++m_summary.checklistItemsSkipped;
                continue;
            }
            if (int& count = unmatched[checklistKey(task, title, s.createdAt)]; count > 0) {
                --count;
                ++m_summary.checklistItemsSkipped;
                ++m_summary.alreadyPresent;
                continue;
            }
            // An absent or negative estimate is stored as 0.
            m_context.insert(std::make_unique<TaskChecklistItem>(TaskChecklistItem::Fields{
                title, s.isCompleted, s.sortOrder, task, s.createdAt, s.updatedAt, s.completedAt,
                std::max<qint64>(0, s.originalEstimateSeconds.value_or(0))}));
            ++m_summary.checklistItemsCreated;
        }
    }

    void importNotes()
    {
        QSet<QUuid> present;
        for (const BibleStudyNote* note : m_existing.bibleStudyNotes)
            present.insert(note->id());
        for (const BibleStudyNoteSnapshot& s :
             m_document.bibleStudyNotes.value_or(QList<BibleStudyNoteSnapshot>())) {
            // Blank references are dropped, and a note left with no verse is skipped, since it
            // would belong to no passage.
            QStringList verses;
            for (const QString& reference : s.referenceIDs) {
                if (const QString trimmed = reference.trimmed(); !trimmed.isEmpty())
                    verses.append(trimmed);
            }
            if (present.contains(s.id) || verses.isEmpty()) {
                ++m_summary.bibleStudyNotesSkipped;
                if (present.contains(s.id))
                    ++m_summary.alreadyPresent;
                continue;
            }
            // When the author is absent or unknown, the presence of an analysis decides between
            // velmo and user.
            const auto author =
                fromRaw<BibleStudyNote::Author>(s.authorRawValue.value_or(QString()))
                    .value_or(s.velmoAnalysis ? BibleStudyNote::Author::velmo
                                              : BibleStudyNote::Author::user);
            // An unknown colour costs the note just its highlight; importHighlights, where the
            // colour is the whole content, skips such a record.
            const auto highlight = fromRaw<BibleHighlightColor>(s.highlightRawValue)
                                       .value_or(BibleHighlightColor::none);
            m_context.insert(std::make_unique<BibleStudyNote>(BibleStudyNote::Fields{
                Platform::JsonForms::uuidText(s.id), verses.join(u'\n'), s.body, s.velmoAnalysis,
                rawValue(author), rawValue(highlight), s.createdAt, s.updatedAt}));
            present.insert(s.id);
            ++m_summary.bibleStudyNotesCreated;
        }
    }

    void importHighlights()
    {
        QSet<QString> present;
        for (const BibleVerseHighlight* highlight : m_existing.bibleVerseHighlights)
            present.insert(highlight->referenceID());
        for (const BibleVerseHighlightSnapshot& s :
             m_document.bibleVerseHighlights.value_or(QList<BibleVerseHighlightSnapshot>())) {
            const auto color = fromRaw<BibleHighlightColor>(s.colorRawValue);
            // One highlight per verse: the colour already in the store stays even if the document
            // has another, and the first of two snapshots for a verse wins.
            if (present.contains(s.referenceID) || !color || *color == BibleHighlightColor::none) {
                ++m_summary.bibleVerseHighlightsSkipped;
                if (present.contains(s.referenceID))
                    ++m_summary.alreadyPresent;
                continue;
            }
            m_context.insert(
                std::make_unique<BibleVerseHighlight>(s.referenceID, *color, s.updatedAt));
            present.insert(s.referenceID);
            ++m_summary.bibleVerseHighlightsCreated;
        }
    }

    const LocalDataDocument& m_document;
    const LocalDataRecords& m_existing;
    Store::ModelContext& m_context;
    // One time for the whole run, so the records it stamps agree.
    const QDateTime m_now;
    const ImportMode m_mode;
    ImportSummary m_summary;

    // A stable ID of the document that joined a same-named sibling names that sibling here.
    QHash<QString, Project*> m_projectsByID;
    // Holds the first project met with a name, wherever it is in the tree; it serves snapshots
    // that give no ID.
    QHash<QString, Project*> m_projectsByName;
    // Parent and lower-cased name to the project, roots under a null parent.
    QHash<QString, Project*> m_projectsBySiblingName;
    QList<Project*> m_allProjects;
    QSet<const Project*> m_createdProjects;
    enum class Placement { pending, inProgress, done };
    QList<Placement> m_projectPlacement;
    QHash<QString, qsizetype> m_snapshotWithID;
    int m_parentsBeingPlaced = 0;
    QList<ProjectRepository*> m_repositories;
    QHash<QString, ProjectRepository*> m_repositoriesByID;
    QHash<QString, IssueTask*> m_tasksByID;
    QHash<QString, IssueTask*> m_tasksByTitle;
    // Kept apart from m_tasksByTitle, where an existing task of the same title would hide the one
    // just created.
    QHash<QString, IssueTask*> m_createdTasksByTitle;
    QSet<const IssueTask*> m_createdTasks;
    QSet<const IssueTask*> m_restoredTasks;
};

} // namespace

ImportSummary importDocument(const LocalDataDocument& document, const LocalDataRecords& existing,
                             Store::ModelContext& modelContext, const QDateTime& now,
                             ImportMode mode)
{
    // A fresh object per call, so no table or count carries over between imports.
    return DocumentImport(document, existing, modelContext, now, mode).run();
}

} // namespace LocalDataTransfer
