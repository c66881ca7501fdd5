/*
 * Makes tasks from a destination, links them by dependency, moves them between states and deletes
 * them with what belongs to them. The first tests work on a store without a file path and look at
 * the live records; the last two save to a file and open it again, so they see what was stored and
 * which records had to be loaded. Dependency affects the rest: an unfinished awaited task limits
 * the execution status of the one that waits, and deleting it frees that one. Fixed creation and
 * edit times show which records a command wrote to.
 */
#include "Commands/TaskCommands.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"
#include "Model/Tasks/TaskFilter.h"
#include "Model/Tasks/TaskSchedule.h"
#include "Platform/Core/Result.h"
#include "TempFolder.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace IssueCommands;

namespace {

const QDateTime taskCreated = QDateTime(QDate(2026, 4, 1), QTime(10, 0), Qt::UTC);
// An hour after creation and passed as the edit time, so the two stamps cannot be confused.
const QDateTime taskEdited = taskCreated.addSecs(3600);

// Stores the raw texts of both enums, as a record read from a store would hold them, and starts
// the task with the creation time as its stamp.
IssueTask* taskIn(TestSupport::TestStore& store, TaskStatus status,
                  ExecutionStatus execution = ExecutionStatus::todo)
{
    TestSupport::TestRecords records(store, taskCreated);
    IssueTask::Fields fields = records.taskFields();
    fields.statusRawValue = rawValue(status);
    fields.executionStatusRawValue = rawValue(execution);
    return records.task(fields);
}

} // namespace

TEST(TaskCommands, MakingATaskFromADestination)
{
    TestSupport::TestStore store;
    TestSupport::TestRecords records(store, taskCreated);
    // Three shapes of project: one with a single repository, a child with none of its own, and one
    // with two.
    auto* lone = records.project(QStringLiteral("Sozinho"));
    auto* repository = records.repository(lone, QStringLiteral("https://example.org/a"));
    auto* child = records.project(QStringLiteral("Filho"), lone);
    auto* pair = records.project(QStringLiteral("Par"));
    records.repository(pair, QStringLiteral("https://example.org/b"), 0);
    records.repository(pair, QStringLiteral("https://example.org/c"), 1);
    const QList<Project*> projects{lone, child, pair};

    // A title of nothing but white space gives no task at all, not one with an empty title.
    EXPECT_EQ(makeTask(QStringLiteral(" \n "), TaskPriority::high,
                       TaskFilter(TaskFilter::Kind::inbox), projects),
              nullptr);

    // The title is trimmed. Adding from the today list neither schedules the task nor stores that
    // list as its status: it goes to the inbox.
    auto today = makeTask(QStringLiteral("  Revisar  "), TaskPriority::high,
                          TaskFilter(TaskFilter::Kind::today), projects);
    ASSERT_TRUE(today);
    EXPECT_EQ(today->title(), "Revisar");
    EXPECT_EQ(today->statusRawValue(), "Inbox");
    EXPECT_EQ(today->priorityRawValue(), "Alta");
    EXPECT_EQ(today->taskSchedule(), TaskSchedule::none());
    EXPECT_EQ(today->project(), nullptr);

    auto inChild =
        makeTask("x", TaskPriority::medium, TaskFilter::project(child->stableID(), "?"), projects);
    EXPECT_EQ(inChild->project(), child);
    EXPECT_EQ(inChild->repository(), repository) << "the one inherited repository is linked";
    // With two repositories there is no single one to link, so the choice stays open.
    auto inPair =
        makeTask("x", TaskPriority::medium, TaskFilter::project(pair->stableID(), ""), projects);
    EXPECT_EQ(inPair->repository(), nullptr);
    // An identifier found in none of the projects still gives a task, just without a project; the
    // name in the filter is not used to find one.
    auto unknown =
        makeTask("x", TaskPriority::medium, TaskFilter::project("nope", "Nome"), projects);
    EXPECT_EQ(unknown->project(), nullptr);
    // The tag goes into the task text exactly as the filter holds it, leading space included.
    auto tagged = makeTask("x", TaskPriority::medium, TaskFilter::tag(" Casa"), projects);
    EXPECT_EQ(tagged->tagsText(), " Casa");
}

TEST(TaskCommands, DependenciesNeverCloseACycle)
{
    TestSupport::TestStore store;
    auto* a = taskIn(store, TaskStatus::inbox);
    auto* b = taskIn(store, TaskStatus::inbox);
    auto* c = taskIn(store, TaskStatus::inbox);
    auto* d = taskIn(store, TaskStatus::inbox);
    EXPECT_TRUE(canAssignDependency(*a, nullptr));
    EXPECT_FALSE(canAssignDependency(*a, a));
    // With a waiting for b and b for c, letting c wait for a would close the circle. d is outside
    // the chain and is allowed.
    a->setBlockedBy(b);
    b->setBlockedBy(c);
    EXPECT_FALSE(canAssignDependency(*c, a));
    EXPECT_TRUE(canAssignDependency(*c, d));

    // setDependency makes the same check itself, so a caller that skips canAssignDependency still
    // cannot store a cycle.
    setDependency(*c, a, taskEdited);
    EXPECT_EQ(c->blockedBy(), nullptr);
    EXPECT_EQ(c->updatedAt(), taskCreated) << "a refusal writes nothing";
    setDependency(*c, d, taskEdited);
    EXPECT_EQ(c->blockedBy(), d);
    EXPECT_EQ(c->updatedAt(), taskEdited);

    // A loop already in the stored data ends the walk.
    auto* e = taskIn(store, TaskStatus::inbox);
    auto* f = taskIn(store, TaskStatus::inbox);
    e->setBlockedBy(f);
    f->setBlockedBy(e);
    // The walk goes from e to f and back to e without meeting d. It has to stop at a task already
    // visited, or it would not end, and the answer is then a refusal.
    EXPECT_FALSE(canAssignDependency(*d, e));
}

TEST(TaskCommands, ExecutionStatusRespectsTheAwaitedTask)
{
    TestSupport::TestStore store;
    auto* awaited = taskIn(store, TaskStatus::today);
    auto* waiting = taskIn(store, TaskStatus::inbox);
    waiting->setBlockedBy(awaited);
    // Sets the stamp back to a known time, so the check after the two refusals shows that they
    // wrote nothing.
    waiting->setUpdatedAt(taskCreated);

    EXPECT_TRUE(isOperationallyBlocked(*waiting));
    EXPECT_FALSE(setExecutionStatus(*waiting, ExecutionStatus::doing, taskEdited));
    EXPECT_FALSE(setExecutionStatus(*waiting, ExecutionStatus::blocked, taskEdited))
        << "already reported";
    EXPECT_EQ(waiting->updatedAt(), taskCreated);
    // Done is accepted even while the awaited task is unfinished. It also moves the task to the
    // completed list and records a completion time.
    EXPECT_TRUE(setExecutionStatus(*waiting, ExecutionStatus::done, taskEdited));
    EXPECT_EQ(waiting->statusRawValue(), "Concluidos");
    EXPECT_TRUE(waiting->completedAt().has_value());
    EXPECT_EQ(waiting->updatedAt(), taskEdited);

    auto* free = taskIn(store, TaskStatus::inbox);
    free->setBlockedBy(waiting); // waiting is completed now: no longer blocks
    EXPECT_FALSE(isOperationallyBlocked(*free));
    EXPECT_TRUE(setExecutionStatus(*free, ExecutionStatus::doing, taskEdited));
}

TEST(TaskCommands, ListStatusMovesOnlyBetweenInboxAndCompleted)
{
    // The first members describe the task before the move, `target` is the list asked for, and the
    // rest is what the record must hold afterwards.
    struct Case {
        const char* name;
        TaskStatus from;
        ExecutionStatus execution;
        std::optional<QDateTime> completedAt;
        TaskStatus target;
        const char* status;
        const char* executionRaw;
        std::optional<QDateTime> expectedCompletedAt;
    };
    // Today and upcoming are both stored as the inbox. Leaving a done state, shown by either
    // status, sets execution back to "A fazer" and clears the completion time, while "Em
    // progresso" is kept. Completing sets both statuses and stamps the time only if none is there.
    const QList<Case> cases{
        {"today list stores the inbox", TaskStatus::inbox, ExecutionStatus::doing, std::nullopt,
         TaskStatus::today, "Inbox", "Em progresso", std::nullopt},
        {"reopening a completed task", TaskStatus::completed, ExecutionStatus::done, taskCreated,
         TaskStatus::today, "Inbox", "A fazer", std::nullopt},
        {"completing keeps an earlier time", TaskStatus::completed, ExecutionStatus::todo,
         taskCreated, TaskStatus::completed, "Concluidos", "Concluido", taskCreated},
        {"completing stamps now", TaskStatus::upcoming, ExecutionStatus::todo, std::nullopt,
         TaskStatus::completed, "Concluidos", "Concluido", taskEdited},
        {"done status counts as done", TaskStatus::inbox, ExecutionStatus::done, std::nullopt,
         TaskStatus::upcoming, "Inbox", "A fazer", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IssueTask::Fields fields;
        fields.statusRawValue = rawValue(c.from);
        fields.executionStatusRawValue = rawValue(c.execution);
        fields.completedAt = c.completedAt;
        IssueTask task(fields);
        // The edit time is written in all these cases, even when the task was in the completed
        // list and stays there.
        setTaskList(task, c.target, taskEdited);
        EXPECT_EQ(task.statusRawValue(), c.status);
        EXPECT_EQ(task.executionStatusRawValue(), c.executionRaw);
        EXPECT_EQ(task.completedAt(), c.expectedCompletedAt);
        EXPECT_EQ(task.updatedAt(), taskEdited);
    }
}

TEST(TaskCommands, DeletingATaskClearsAndDeletesWhatBelongsToIt)
{
    TestSupport::TestStore store;
    auto* doomed = taskIn(store, TaskStatus::today);
    // Stored as in progress, but it reads as blocked while it waits for an unfinished task. The
    // stored value is not overwritten, so it shows again once the awaited task is gone.
    auto* waiting = taskIn(store, TaskStatus::inbox, ExecutionStatus::doing);
    waiting->setBlockedBy(doomed);
    waiting->setUpdatedAt(taskCreated);
    // A rule action only refers to the task: it loses the link and stays, whereas checklist items,
    // events and comments are deleted with the task.
    auto* action = store.insert<RuleAction>();
    action->setTask(doomed);
    TaskChecklistItem::Fields item;
    item.task = doomed;
    store.insert<TaskChecklistItem>(item);
    store.insert<IssueEventLog>(IssueLogKind::note, LogActor::user, "x", taskCreated, doomed);
    store.insert<TaskComment>("y", LogActor::user, taskCreated, doomed);
    // Belongs to the other task and shows that the deletion picks comments by their task.
    auto* keptComment = store.insert<TaskComment>("z", LogActor::user, taskCreated, waiting);
    auto* project = store.insert<Project>();
    auto* segment = store.insert<ActivitySegment>();
    segment->setTask(doomed);
    segment->setProject(project);
    segment->setUpdatedAt(taskCreated);
    auto* session = store.insert<ActiveTaskSession>();
    session->setTask(doomed);
    auto* correction = store.insert<AttributionCorrection>();
    // Both sides name the same task, so clearing only one of them would leave a link to a deleted
    // record.
    correction->setPreviousTask(doomed);
    correction->setNewTask(doomed);
    EXPECT_EQ(waiting->executionStatus(), ExecutionStatus::blocked);

    // The time on the segment is kept as work on its project, so it only loses the task and is
    // stamped. The active session has no use without the task and is deleted.
    EXPECT_TRUE(deleteTask(*doomed, store.context(), taskEdited));
    EXPECT_EQ(waiting->blockedBy(), nullptr);
    EXPECT_EQ(waiting->updatedAt(), taskEdited);
    EXPECT_EQ(waiting->executionStatus(), ExecutionStatus::doing);
    EXPECT_EQ(action->task(), nullptr);
    EXPECT_FALSE(action->isDeleted());
    EXPECT_TRUE(store.context().fetch<TaskChecklistItem>().isEmpty());
    EXPECT_TRUE(store.context().fetch<IssueEventLog>().isEmpty());
    EXPECT_EQ(store.context().fetch<TaskComment>(), QList<TaskComment*>{keptComment});
    EXPECT_EQ(store.context().fetch<IssueTask>(), QList<IssueTask*>{waiting});
    EXPECT_EQ(segment->task(), nullptr);
    EXPECT_EQ(segment->project(), project) << "the segment keeps its project";
    EXPECT_EQ(segment->updatedAt(), taskEdited);
    EXPECT_TRUE(session->isDeleted());
    EXPECT_EQ(correction->previousTask(), nullptr);
    EXPECT_EQ(correction->newTask(), nullptr);
}

TEST(TaskCommands, AFailedFetchDeletesNothing)
{
    TestSupport::TestStore store;
    auto* doomed = taskIn(store, TaskStatus::inbox);
    auto* waiting = taskIn(store, TaskStatus::inbox);
    waiting->setBlockedBy(doomed);
    // The deletion has to read the referring records before it changes anything; one failed read
    // must leave both the task and the link of the waiting one as they were.
    store.context().failNextFetch(QStringLiteral("disk error"));
    EXPECT_FALSE(deleteTask(*doomed, store.context(), taskEdited));
    EXPECT_FALSE(doomed->isDeleted());
    EXPECT_EQ(waiting->blockedBy(), doomed);
    EXPECT_EQ(waiting->updatedAt(), taskCreated);
}

namespace {

// The one record of its kind with that stored value; a reopened store loads nothing else.
template <class T> T* stored(Store::ModelContext& context, const QString& key, const QString& value)
{
    // The condition is part of the fetch, so only matching records are loaded. A fetch of all of
    // them would spoil the test that checks which records a deletion reads.
    Store::FetchDescriptor<T> descriptor;
    descriptor.conditions << Store::Condition::is(key, value);
    const QList<T*> found = context.fetch<T>(descriptor);
    EXPECT_EQ(found.size(), 1) << key.toStdString() << " = " << value.toStdString();
    // Gives null when nothing matched. The check above does not stop the test, since gtest's fatal
    // assertions need a function that returns void.
    return found.value(0);
}

class TaskCommandsOnFile : public ::testing::Test {
protected:
    // One path for the whole test, so that a second store can open the same file.
    QString storePath() const { return folder.file(QStringLiteral("default.store")); }

    // Declared before the store, whose path comes from it. Destruction runs the other way round,
    // so the store goes before its folder.
    TestSupport::TempFolder folder;
    TestSupport::TestStore store{storePath()};
    TestSupport::TestRecords records{store, taskCreated};
};

} // namespace

TEST_F(TaskCommandsOnFile, DeletingAStoredTaskClearsEveryReferenceInTheFile)
{
    IssueTask* doomed = records.task(QStringLiteral("condenada"));
    IssueTask* bystander = records.task(QStringLiteral("vizinha"));
    records.task(QStringLiteral("espera"))->setBlockedBy(doomed);
    store.insert<RuleAction>()->setTask(doomed);
    TaskChecklistItem::Fields item;
    item.task = doomed;
    store.insert<TaskChecklistItem>(item);
    store.insert<IssueEventLog>(IssueLogKind::note, LogActor::user, "x", taskCreated, doomed);
    store.insert<TaskComment>("y", LogActor::user, taskCreated, doomed);
    store.insert<TaskComment>("z", LogActor::user, taskCreated, bystander);
    // After reopening, the pointers held here no longer help, so segments are told apart by title
    // and the corrections by their reason.
    records.segment(doomed)->setWindowTitleSanitized(QStringLiteral("condenada"));
    records.segment(bystander)->setWindowTitleSanitized(QStringLiteral("vizinha"));
    records.session(doomed, taskCreated);
    AttributionCorrection::Fields correction;
    correction.previousTask = doomed;
    correction.newTask = bystander;
    correction.reason = QStringLiteral("de");
    store.insert<AttributionCorrection>(correction);
    // The same fields with the two sides swapped: one correction comes from the deleted task and
    // the other leads to it. In each, only that side may be cleared.
    correction.previousTask = bystander;
    correction.newTask = doomed;
    correction.reason = QStringLiteral("para");
    store.insert<AttributionCorrection>(correction);
    // Reopening reads the file, so the records must be saved first.
    ASSERT_TRUE(store.context().save().ok());

    // Nothing is loaded yet in this context, so the deletion has to find the referring records
    // through the store and not among objects already in memory.
    Store::ModelContext& context = store.reopen();
    auto* onFile = stored<IssueTask>(context, QStringLiteral("title"), QStringLiteral("condenada"));
    ASSERT_TRUE(deleteTask(*onFile, context, taskEdited));
    QSet<QString> changed;
    // Connected after the fixture's own save and before the next one, so the set holds just the
    // names reported for the deletion.
    QObject::connect(&context, &Store::ModelContext::didSave,
                     [&](const QSet<QString>& names) { changed = names; });
    const auto saved = context.save();
    ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
    // What the screens refresh: every kind the deletion changed, corrections included,
    // although the file would have cleared them on its own.
    EXPECT_EQ(changed, (QSet<QString>{"IssueTask", "ActivitySegment", "ActiveTaskSession",
                                      "AttributionCorrection", "RuleAction", "TaskChecklistItem",
                                      "IssueEventLog", "TaskComment"}));

    // A second reopening, so the checks below read what the save wrote and not the objects that
    // the deletion changed.
    Store::ModelContext& reread = store.reopen();
    const QString vizinha = QStringLiteral("vizinha");
    // The neighbour and the task that was waiting remain.
    EXPECT_EQ(reread.fetch<IssueTask>().size(), 2);
    auto* freed = stored<IssueTask>(reread, QStringLiteral("title"), QStringLiteral("espera"));
    EXPECT_EQ(freed->blockedBy(), nullptr);
    EXPECT_EQ(freed->updatedAt(), taskEdited);
    EXPECT_EQ(stored<IssueTask>(reread, QStringLiteral("title"), vizinha)->updatedAt(),
              taskCreated);

    const QString title = QStringLiteral("windowTitleSanitized");
    auto* untasked = stored<ActivitySegment>(reread, title, QStringLiteral("condenada"));
    EXPECT_EQ(untasked->task(), nullptr);
    EXPECT_EQ(untasked->updatedAt(), taskEdited);
    // The neighbour's segment must keep both its task and its old stamp, which shows that the
    // deletion did not touch segments of other tasks.
    auto* kept = stored<ActivitySegment>(reread, title, vizinha);
    ASSERT_NE(kept->task(), nullptr);
    EXPECT_EQ(kept->task()->title(), vizinha);
    EXPECT_EQ(kept->updatedAt(), taskCreated);
    EXPECT_TRUE(reread.fetch<ActiveTaskSession>().isEmpty());

    auto* from = stored<AttributionCorrection>(reread, QStringLiteral("reason"), "de");
    EXPECT_EQ(from->previousTask(), nullptr);
    ASSERT_NE(from->newTask(), nullptr);
    EXPECT_EQ(from->newTask()->title(), vizinha);
    auto* to = stored<AttributionCorrection>(reread, QStringLiteral("reason"), "para");
    ASSERT_NE(to->previousTask(), nullptr);
    EXPECT_EQ(to->previousTask()->title(), vizinha);
    EXPECT_EQ(to->newTask(), nullptr);

    const QList<RuleAction*> actions = reread.fetch<RuleAction>();
    ASSERT_EQ(actions.size(), 1) << "the rule action stays";
    EXPECT_EQ(actions.first()->task(), nullptr);
    EXPECT_TRUE(reread.fetch<TaskChecklistItem>().isEmpty());
    EXPECT_TRUE(reread.fetch<IssueEventLog>().isEmpty());
    const QList<TaskComment*> comments = reread.fetch<TaskComment>();
    ASSERT_EQ(comments.size(), 1);
    EXPECT_EQ(comments.first()->text(), "z");
}

TEST_F(TaskCommandsOnFile, DeletingATaskReadsOnlyTheRecordsThatPointAtIt)
{
    records.task(QStringLiteral("condenada"));
    // Each neighbour has a segment of its own, so a deletion that loaded whole kinds of record
    // would leave 20 tasks and 20 segments in memory with their old texts.
    for (int i = 0; i < 20; ++i) {
        IssueTask* bystander = records.task(QStringLiteral("vizinha %1").arg(i));
        records.segment(bystander)->setWindowTitleSanitized(QStringLiteral("vizinho"));
    }
    ASSERT_TRUE(store.context().save().ok());
    Store::ModelContext& context = store.reopen();
    // The deletion stays unsaved in this context. The file still holds the task, yet the fetch
    // further down gives 20 because the pending deletion is left out.
    ASSERT_TRUE(deleteTask(
        *stored<IssueTask>(context, QStringLiteral("title"), QStringLiteral("condenada")), context,
        taskEdited));

    // A second store on the file renames every record behind the first one's back. The first
    // reads the new names only for the records it has not loaded yet.
    {
        // Lives only inside this block and saves before it ends, so the new names are in the file
        // when the first context fetches again.
        TestSupport::TestStore other(storePath());
        for (IssueTask* task : other.context().fetch<IssueTask>())
            task->setTitle(QStringLiteral("renomeada"));
        for (ActivitySegment* segment : other.context().fetch<ActivitySegment>())
            segment->setWindowTitleSanitized(QStringLiteral("renomeado"));
        ASSERT_TRUE(other.context().save().ok());
    }
    // A record loaded earlier keeps the values it had in memory, so an old title here would show
    // that the deletion had already read that task.
    const QList<IssueTask*> tasks = context.fetch<IssueTask>();
    EXPECT_EQ(tasks.size(), 20);
    for (const IssueTask* task : tasks)
        EXPECT_EQ(task->title(), "renomeada") << "an unrelated task was read";
    // The same test for segments: "vizinho" would be left on one that the deletion had loaded, and
    // "renomeado" shows that it was first read now.
    for (const ActivitySegment* segment : context.fetch<ActivitySegment>())
        EXPECT_EQ(segment->windowTitleSanitized(), "renomeado") << "an unrelated segment was read";
}
