#include "Commands/TaskCommands.h"
#include "Model/Activity/ActiveTaskSession.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Tasks/IssueEventLog.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Model/Tasks/TaskComment.h"
#include "Model/Tasks/TaskFilter.h"
#include "TestStore.h"

#include <gtest/gtest.h>

using namespace IssueCommands;

namespace {

const QDateTime t0 = QDateTime(QDate(2026, 4, 1), QTime(10, 0), Qt::UTC);
const QDateTime now = t0.addSecs(3600);

IssueTask* taskIn(TestSupport::TestStore& store, TaskStatus status,
                  ExecutionStatus execution = ExecutionStatus::todo)
{
    IssueTask::Fields fields;
    fields.statusRawValue = rawValue(status);
    fields.executionStatusRawValue = rawValue(execution);
    fields.updatedAt = t0;
    return store.insert<IssueTask>(fields);
}

ProjectRepository* repositoryOf(TestSupport::TestStore& store, Project* project, qint64 order)
{
    ProjectRepository::Fields fields;
    fields.project = project;
    fields.sortOrder = order;
    fields.stableID = newStableID();
    return store.insert<ProjectRepository>(fields);
}

} // namespace

TEST(TaskCommands, MakingATaskFromADestination)
{
    TestSupport::TestStore store;
    auto* lone = store.insert<Project>();
    auto* repository = repositoryOf(store, lone, 0);
    auto* child = store.insert<Project>();
    child->setParent(lone);
    auto* pair = store.insert<Project>();
    repositoryOf(store, pair, 0);
    repositoryOf(store, pair, 1);
    const QList<Project*> projects{lone, child, pair};

    EXPECT_EQ(makeTask(QStringLiteral(" \n "), TaskPriority::high,
                       TaskFilter(TaskFilter::Kind::inbox), projects),
              nullptr);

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
    auto inPair =
        makeTask("x", TaskPriority::medium, TaskFilter::project(pair->stableID(), ""), projects);
    EXPECT_EQ(inPair->repository(), nullptr);
    auto unknown =
        makeTask("x", TaskPriority::medium, TaskFilter::project("nope", "Nome"), projects);
    EXPECT_EQ(unknown->project(), nullptr);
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
    a->setBlockedBy(b);
    b->setBlockedBy(c);
    EXPECT_FALSE(canAssignDependency(*c, a));
    EXPECT_TRUE(canAssignDependency(*c, d));

    setDependency(*c, a, now);
    EXPECT_EQ(c->blockedBy(), nullptr);
    EXPECT_EQ(c->updatedAt(), t0) << "a refusal writes nothing";
    setDependency(*c, d, now);
    EXPECT_EQ(c->blockedBy(), d);
    EXPECT_EQ(c->updatedAt(), now);

    // A loop already in the stored data ends the walk.
    auto* e = taskIn(store, TaskStatus::inbox);
    auto* f = taskIn(store, TaskStatus::inbox);
    e->setBlockedBy(f);
    f->setBlockedBy(e);
    EXPECT_FALSE(canAssignDependency(*d, e));
}

TEST(TaskCommands, ExecutionStatusRespectsTheAwaitedTask)
{
    TestSupport::TestStore store;
    auto* awaited = taskIn(store, TaskStatus::today);
    auto* waiting = taskIn(store, TaskStatus::inbox);
    waiting->setBlockedBy(awaited);
    waiting->setUpdatedAt(t0);

    EXPECT_TRUE(isOperationallyBlocked(*waiting));
    EXPECT_FALSE(setExecutionStatus(*waiting, ExecutionStatus::doing, now));
    EXPECT_FALSE(setExecutionStatus(*waiting, ExecutionStatus::blocked, now)) << "already reported";
    EXPECT_EQ(waiting->updatedAt(), t0);
    EXPECT_TRUE(setExecutionStatus(*waiting, ExecutionStatus::done, now));
    EXPECT_EQ(waiting->statusRawValue(), "Concluidos");
    EXPECT_TRUE(waiting->completedAt().has_value());
    EXPECT_EQ(waiting->updatedAt(), now);

    auto* free = taskIn(store, TaskStatus::inbox);
    free->setBlockedBy(waiting); // waiting is completed now: no longer blocks
    EXPECT_FALSE(isOperationallyBlocked(*free));
    EXPECT_TRUE(setExecutionStatus(*free, ExecutionStatus::doing, now));
}

TEST(TaskCommands, ListStatusMovesOnlyBetweenInboxAndCompleted)
{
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
    const QList<Case> cases{
        {"today list stores the inbox", TaskStatus::inbox, ExecutionStatus::doing, std::nullopt,
         TaskStatus::today, "Inbox", "Em progresso", std::nullopt},
        {"reopening a completed task", TaskStatus::completed, ExecutionStatus::done, t0,
         TaskStatus::today, "Inbox", "A fazer", std::nullopt},
        {"completing keeps an earlier time", TaskStatus::completed, ExecutionStatus::todo, t0,
         TaskStatus::completed, "Concluidos", "Concluido", t0},
        {"completing stamps now", TaskStatus::upcoming, ExecutionStatus::todo, std::nullopt,
         TaskStatus::completed, "Concluidos", "Concluido", now},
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
        setTaskList(task, c.target, now);
        EXPECT_EQ(task.statusRawValue(), c.status);
        EXPECT_EQ(task.executionStatusRawValue(), c.executionRaw);
        EXPECT_EQ(task.completedAt(), c.expectedCompletedAt);
        EXPECT_EQ(task.updatedAt(), now);
    }
}

TEST(TaskCommands, DeletingATaskClearsAndDeletesWhatBelongsToIt)
{
    TestSupport::TestStore store;
    auto* doomed = taskIn(store, TaskStatus::today);
    auto* waiting = taskIn(store, TaskStatus::inbox, ExecutionStatus::doing);
    waiting->setBlockedBy(doomed);
    waiting->setUpdatedAt(t0);
    auto* action = store.insert<RuleAction>();
    action->setTask(doomed);
    TaskChecklistItem::Fields item;
    item.task = doomed;
    store.insert<TaskChecklistItem>(item);
    store.insert<IssueEventLog>(IssueLogKind::note, LogActor::user, "x", t0, doomed);
    store.insert<TaskComment>("y", LogActor::user, t0, doomed);
    auto* keptComment = store.insert<TaskComment>("z", LogActor::user, t0, waiting);
    auto* project = store.insert<Project>();
    auto* segment = store.insert<ActivitySegment>();
    segment->setTask(doomed);
    segment->setProject(project);
    segment->setUpdatedAt(t0);
    auto* session = store.insert<ActiveTaskSession>();
    session->setTask(doomed);
    auto* correction = store.insert<AttributionCorrection>();
    correction->setPreviousTask(doomed);
    correction->setNewTask(doomed);
    EXPECT_EQ(waiting->executionStatus(), ExecutionStatus::blocked);

    EXPECT_TRUE(deleteTask(*doomed, store.context(), now));
    EXPECT_EQ(waiting->blockedBy(), nullptr);
    EXPECT_EQ(waiting->updatedAt(), now);
    EXPECT_EQ(waiting->executionStatus(), ExecutionStatus::doing);
    EXPECT_EQ(action->task(), nullptr);
    EXPECT_FALSE(action->isDeleted());
    EXPECT_TRUE(store.context().fetch<TaskChecklistItem>().isEmpty());
    EXPECT_TRUE(store.context().fetch<IssueEventLog>().isEmpty());
    EXPECT_EQ(store.context().fetch<TaskComment>(), QList<TaskComment*>{keptComment});
    EXPECT_EQ(store.context().fetch<IssueTask>(), QList<IssueTask*>{waiting});
    EXPECT_EQ(segment->task(), nullptr);
    EXPECT_EQ(segment->project(), project) << "the segment keeps its project";
    EXPECT_EQ(segment->updatedAt(), now);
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
    store.context().failNextFetch(QStringLiteral("disk error"));
    EXPECT_FALSE(deleteTask(*doomed, store.context(), now));
    EXPECT_FALSE(doomed->isDeleted());
    EXPECT_EQ(waiting->blockedBy(), doomed);
    EXPECT_EQ(waiting->updatedAt(), t0);
}
