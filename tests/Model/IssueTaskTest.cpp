/*
 * Checks how a task record behaves on its own and after a trip through the store. The plain tests
 * build tasks, mostly in memory, and look at defaults, at how the constructor cleans up a
 * schedule, at the raw strings against the enums read from them, and at setters that carry one
 * change into other fields. The fixture tests write to a store file, close it and read through a
 * new container, so what they compare has come from the file and not from live objects. Autosave
 * is off there, so save() has to come before a reopen, and pointers taken before a reopen must not
 * be used after it.
 */
#include "Model/Tasks/IssueTask.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Schema/PersistenceBootstrap.h"
#include "Model/Schema/StoreSchema.h"
#include "Model/Tasks/TaskSchedule.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"
#include "TempFolder.h"
#include "TestStore.h"

#include <QTimeZone>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

// A fixed past instant, so a field still holding it was left alone, and one stamped from the
// system clock compares later.
const QDateTime issueTime = QDateTime(QDate(2026, 3, 7), QTime(9, 30), Qt::UTC);

// Gives each test one store file that can be closed and opened again within the test. Tests reach
// the store through context(), which opens it on first use, so no SetUp is needed.
class IssueTaskStore : public ::testing::Test {
protected:
    // Opens the container on the first call and after each reopen(); the calls between return the
    // same main context, so pending changes and fetched records stay together.
    Store::ModelContext& context()
    {
        if (!m_container) {
            auto opened = Store::ModelContainer::open(StoreSchema::current(),
                                                      {m_folder.file("default.store")});
            EXPECT_TRUE(opened.ok());
            m_container = std::move(opened).value();
            // Without autosave, only a test's own save() puts its changes in the file, so a reopen
            // shows what that save wrote.
            m_container->mainContext().setAutosaveEnabled(false);
        }
        return m_container->mainContext();
    }
    // Destroys the container and opens the same file again. Contexts and records obtained before
    // this call die with the old container, so callers copy what they need first and fetch the
    // rest anew.
    Store::ModelContext& reopen()
    {
        m_container.reset();
        return context();
    }
    // The context takes ownership; the returned pointer is only borrowed and lasts no longer than
    // the open container.
    IssueTask* add(const IssueTask::Fields& fields)
    {
        return context().insert(std::make_unique<IssueTask>(fields));
    }

    // Declared before the container so that it is destroyed after it: the store closes before its
    // folder goes.
    TestSupport::TempFolder m_folder;
    std::unique_ptr<Store::ModelContainer> m_container;
};

} // namespace

TEST(IssueTask, ANewRecordHasTheSchemaDefaults)
{
    TestSupport::TestStore store;
    const Platform::ManualClock clock(issueTime);
    store.context().setClock(clock);
    const IssueTask& task = *store.insert<IssueTask>();
    EXPECT_FALSE(QUuid::fromString(task.stableID()).isNull());
    // The ID is stored in upper case, so comparing it as text needs no case folding.
    EXPECT_EQ(task.stableID(), task.stableID().toUpper());
    // Each new record draws its own ID; a shared default value would fail here.
    EXPECT_NE(IssueTask().stableID(), task.stableID());
    EXPECT_TRUE(task.title().isEmpty() && task.detail().isEmpty() && task.tagsText().isEmpty());
    EXPECT_EQ(task.priorityRawValue(), "Media");
    EXPECT_EQ(task.statusRawValue(), "Inbox");
    EXPECT_EQ(task.executionStatusRawValue(), "A fazer");
    EXPECT_EQ(task.boardOrder(), 0);
    EXPECT_EQ(task.taskSchedule(), TaskSchedule::none());
    EXPECT_EQ(task.plannedDurationSeconds() + task.originalEstimateSeconds() + task.actualSeconds(),
              0);
    EXPECT_TRUE(task.dependents().isEmpty() && task.ruleActions().isEmpty());
    EXPECT_EQ(task.createdAt(), issueTime) << "stamped as it joins the store";
    EXPECT_EQ(task.createdAt(), task.updatedAt());
    EXPECT_FALSE(task.completedAt().has_value());
}

// A start time beats a day key, and the key is then dropped. A planned duration survives only
// beside a start time, and never below zero. A key that isn't a real date in the yyyy-MM-dd form
// becomes empty, which leaves no schedule at all.
TEST(IssueTask, TheInitialiserNormalisesTheSchedule)
{
    struct Case {
        const char* name;
        QString dayKey;
        std::optional<QDateTime> start;
        qint64 planned;
        QString expectedKey;
        std::optional<QDateTime> expectedStart;
        qint64 expectedPlanned;
    };
    // Traced: with a start, -300 is raised to 0 and 1800 stays. With only the key 2026-03-07, the
    // key stays but 1800 becomes 0. The keys 2026-3-7 and 2026-02-30 are both cleared, the first
    // for its form and the second because the day doesn't exist.
    const QList<Case> cases{
        {"timed, negative duration", "", issueTime, -300, "", issueTime, 0},
        {"timed wins over a key", "2026-03-08", issueTime, 1800, "", issueTime, 1800},
        {"date only drops the duration", "2026-03-07", std::nullopt, 1800, "2026-03-07",
         std::nullopt, 0},
        {"one-digit month and day", "2026-3-7", std::nullopt, 1800, "", std::nullopt, 0},
        {"30 February", "2026-02-30", std::nullopt, 60, "", std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IssueTask::Fields fields;
        fields.scheduledDayKey = c.dayKey;
        fields.scheduledAt = c.start;
        fields.plannedDurationSeconds = c.planned;
        const IssueTask task(fields);
        EXPECT_EQ(task.scheduledDayKey(), c.expectedKey);
        EXPECT_EQ(task.scheduledAt(), c.expectedStart);
        EXPECT_EQ(task.plannedDurationSeconds(), c.expectedPlanned);
    }
}

// Unlike the schedule, the statuses are not reconciled on construction: a completed list with an
// execution status of to do is kept as given, and no completion time is made up.
TEST(IssueTask, TheInitialiserKeepsStatusesAndCompletionAsGiven)
{
    IssueTask::Fields fields;
    fields.statusRawValue = rawValue(TaskStatus::completed);
    fields.executionStatusRawValue = rawValue(ExecutionStatus::todo);
    fields.originalEstimateSeconds = -5;
    const IssueTask task(fields);
    EXPECT_EQ(task.statusRawValue(), "Concluidos");
    EXPECT_EQ(task.executionStatusRawValue(), "A fazer");
    EXPECT_FALSE(task.completedAt().has_value());
    // Only the planned duration is raised to zero; a negative estimate passes through.
    EXPECT_EQ(task.originalEstimateSeconds(), -5);
    // The getter puts the list first: in the completed list the task reads as done, although the
    // raw string beneath still says "A fazer".
    EXPECT_EQ(task.executionStatus(), ExecutionStatus::done);
}

// The raw setters store any text, and the typed getters interpret it on each read. Text that
// matches no known value exactly falls back to medium, inbox or to do, and the stored string isn't
// rewritten by reading it.
TEST(IssueTask, StoredStringsReadThroughTheirFallbacks)
{
    IssueTask task;
    // The first entry names std::pair so that the list has an element type; bare inner braces give
    // the compiler nothing to deduce from. "alta" misses "Alta" by case alone and so reads as
    // medium, not high.
    for (const auto& [raw, expected] : {std::pair{"alta", TaskPriority::medium},
                                        {"Média", TaskPriority::medium},
                                        {"Urgente", TaskPriority::urgent}}) {
        task.setPriorityRawValue(QString::fromUtf8(raw));
        EXPECT_EQ(task.priority(), expected) << raw;
    }
    task.setStatusRawValue(QStringLiteral("hoje"));
    EXPECT_EQ(task.status(), TaskStatus::inbox);
    task.setExecutionStatusRawValue(QStringLiteral("Concluído"));
    EXPECT_EQ(task.executionStatus(), ExecutionStatus::todo);
    EXPECT_EQ(task.executionStatusRawValue(), "Concluído") << "kept until next written";
}

// Completion is an exact match with "Concluidos". A lower-case initial, an accent or an empty
// string leaves the task open, and isOpen() is the strict opposite.
TEST(IssueTask, OnlyTheCompletedListCountsAsCompleted)
{
    const struct {
        const char* status;
        bool completed;
    } cases[] = {{"Concluidos", true},  {"Inbox", false},      {"Hoje", false}, {"Proximos", false},
                 {"concluidos", false}, {"Concluídos", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        IssueTask task;
        task.setStatusRawValue(QString::fromUtf8(c.status));
        // Set to done in every case, so a check that looked at the execution status would get the
        // open lists wrong. The raw setter also leaves the list alone, which setExecutionStatus()
        // would not.
        task.setExecutionStatusRawValue(rawValue(ExecutionStatus::done));
        EXPECT_EQ(task.isCompleted(), c.completed) << "the list decides, not the execution status";
        EXPECT_EQ(task.isOpen(), !c.completed);
    }
}

// Blocked is worked out on each read from the awaited task's list; the waiting task's own stored
// status stays "Em progresso" throughout and shows again once nothing holds it.
TEST(IssueTask, ExecutionStatusIsBlockedOnlyWhileTheAwaitedTaskIsOpen)
{
    IssueTask awaited;
    awaited.setStatusRawValue(QStringLiteral("Hoje"));
    IssueTask waiting;
    waiting.setExecutionStatusRawValue(QStringLiteral("Em progresso"));
    waiting.setBlockedBy(&awaited);
    EXPECT_EQ(waiting.executionStatus(), ExecutionStatus::blocked);
    // Setting one side of the link fills the other without a store being involved.
    EXPECT_EQ(awaited.dependents(), QList<IssueTask*>{&waiting});

    // Done moves the awaited task from "Hoje" to "Concluidos", and that move is what releases the
    // waiting one.
    awaited.setExecutionStatus(ExecutionStatus::done);
    EXPECT_EQ(waiting.executionStatus(), ExecutionStatus::doing);

    // An unknown list is not the completed one, so the awaited task counts as open and blocks
    // again.
    awaited.setStatusRawValue(QStringLiteral("Arquivado"));
    EXPECT_EQ(waiting.executionStatus(), ExecutionStatus::blocked);
}

// Setting done moves the task to the completed list and fills in a completion time only if there
// is none. Any other status clears the completion time, and sends the task to the inbox only if it
// was in the completed list; other lists stay, even unknown ones such as "Algo".
TEST(IssueTask, SettingTheExecutionStatusKeepsListStatusAndCompletionConsistent)
{
    struct Case {
        const char* name;
        QString status;
        std::optional<QDateTime> completedAt;
        ExecutionStatus set;
        QString expectedStatus;
        bool expectCompletedAt;
        bool keepsCompletedAt;
    };
    const QList<Case> cases{
        {"done keeps an earlier completion", "Concluidos", issueTime, ExecutionStatus::done,
         "Concluidos", true, true},
        {"done from today", "Hoje", std::nullopt, ExecutionStatus::done, "Concluidos", true, false},
        {"reopened goes to the inbox", "Concluidos", issueTime, ExecutionStatus::doing, "Inbox",
         false, false},
        {"today stays today", "Hoje", issueTime, ExecutionStatus::doing, "Hoje", false, false},
        {"unknown list stays", "Algo", std::nullopt, ExecutionStatus::blocked, "Algo", false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IssueTask task;
        task.setStatusRawValue(c.status);
        task.setCompletedAt(c.completedAt);
        task.setUpdatedAt(issueTime);
        // Read before the change, so the new stamp can't be earlier. The check allows equality
        // because both may fall in the same millisecond.
        const QDateTime before = QDateTime::currentDateTimeUtc();
        task.setExecutionStatus(c.set);
        EXPECT_EQ(task.executionStatusRawValue(), rawValue(c.set));
        EXPECT_EQ(task.statusRawValue(), c.expectedStatus);
        EXPECT_EQ(task.completedAt().has_value(), c.expectCompletedAt);
        if (c.keepsCompletedAt) {
            // Marking a finished task done again must not move its completion to the present.
            EXPECT_EQ(task.completedAt(), issueTime);
        }
        EXPECT_GE(task.updatedAt(), before);
    }
}

// Title and due date are plain fields whose setters leave updatedAt alone; a caller that wants the
// change recorded must set it. The priority setter stamps the time itself.
TEST(IssueTask, SettingThePriorityStampsTheChangeTimeAndPlainFieldsDoNot)
{
    IssueTask task;
    task.setUpdatedAt(issueTime);
    task.setTitle(QStringLiteral("Revisar"));
    task.setDueAt(issueTime);
    EXPECT_EQ(task.updatedAt(), issueTime);
    task.setPriority(TaskPriority::urgent);
    EXPECT_EQ(task.priorityRawValue(), "Urgente");
    EXPECT_GT(task.updatedAt(), issueTime);
}

// Each tag is trimmed, the empty ones are dropped and the rest are joined with a comma and a
// space. Case is kept and duplicates aren't merged: " Casa " and "\ncasa\t" give "Casa, casa".
// Blank tags alone give an empty text.
TEST(IssueTask, TagsAreTrimmedAndJoinedInOrder)
{
    IssueTask task;
    task.setUpdatedAt(issueTime);
    task.setTags({QStringLiteral(" Casa "), QStringLiteral(""), QStringLiteral("\ncasa\t"),
                  QStringLiteral("#Urgente")});
    EXPECT_EQ(task.tagsText(), "Casa, casa, #Urgente");
    task.setTags({QStringLiteral("  "), QStringLiteral("\n")});
    EXPECT_EQ(task.tagsText(), "");
    EXPECT_EQ(task.updatedAt(), issueTime);
}

// Gives nearly every field a value unlike its default, so one that was not saved or not read back
// shows up as a mismatch.
TEST_F(IssueTaskStore, EveryFieldRoundTripsThroughTheStore)
{
    IssueTask::Fields awaitedFields;
    awaitedFields.title = QStringLiteral("Aguardada");
    IssueTask* awaited = add(awaitedFields);

    IssueTask::Fields f;
    f.title = QStringLiteral("Preparar apresentação");
    f.detail = QStringLiteral("Slides e roteiro\n");
    f.priorityRawValue = rawValue(TaskPriority::high);
    f.statusRawValue = rawValue(TaskStatus::upcoming);
    f.executionStatusRawValue = rawValue(ExecutionStatus::doing);
    f.boardOrder = 2.5;
    f.dueAt = issueTime.addDays(2);
    f.scheduledAt = issueTime;
    f.plannedDurationSeconds = 3600;
    f.originalEstimateSeconds = 5400;
    f.actualSeconds = 120;
    f.sourceLink = QStringLiteral("https://example.com/x");
    f.tagsText = QStringLiteral("Trabalho, #foco");
    f.branchName = QStringLiteral("feature/x");
    f.pullRequestURL = QStringLiteral("https://github.com/o/r/pull/1");
    f.commitHash = QStringLiteral("abc123");
    f.pullRequestState = QStringLiteral("open");
    f.checksState = QStringLiteral("success");
    f.lastSyncedAt = issueTime.addSecs(60);
    f.blockedBy = awaited;
    // Times given explicitly must survive both the insert, which stamps a record that has none,
    // and the save.
    f.createdAt = issueTime.addDays(-1);
    f.updatedAt = issueTime;
    f.completedAt = issueTime.addDays(1);
    IssueTask* task = add(f);
    auto action = std::make_unique<RuleAction>();
    // The rule action points at the task; the task's own list of actions is the other side and is
    // checked after the reopen.
    action->setTask(task);
    context().insert(std::move(action));
    // Copied out now, because the task itself is gone once the store is reopened.
    const QString stableID = task->stableID();
    ASSERT_TRUE(context().save().ok());

    Store::FetchDescriptor<IssueTask> byStableID;
    byStableID.conditions = {Store::Condition::is("stableID", stableID)};
    const auto found = reopen().fetch(byStableID);
    ASSERT_EQ(found.size(), 1);
    const IssueTask* t = found.first();
    EXPECT_EQ(t->title(), f.title);
    EXPECT_EQ(t->detail(), f.detail);
    EXPECT_EQ(t->priorityRawValue(), "Alta");
    EXPECT_EQ(t->statusRawValue(), "Proximos");
    EXPECT_EQ(t->executionStatusRawValue(), "Em progresso");
    EXPECT_EQ(t->boardOrder(), 2.5);
    EXPECT_EQ(t->dueAt(), f.dueAt);
    EXPECT_EQ(t->taskSchedule(), TaskSchedule::timed(issueTime));
    EXPECT_EQ(t->plannedDurationSeconds(), 3600);
    EXPECT_EQ(t->originalEstimateSeconds(), 5400);
    EXPECT_EQ(t->actualSeconds(), 120);
    EXPECT_EQ(t->sourceLink(), f.sourceLink);
    EXPECT_EQ(t->tagsText(), f.tagsText);
    EXPECT_EQ(t->branchName(), f.branchName);
    EXPECT_EQ(t->pullRequestURL(), f.pullRequestURL);
    EXPECT_EQ(t->commitHash(), f.commitHash);
    EXPECT_EQ(t->pullRequestState(), f.pullRequestState);
    EXPECT_EQ(t->checksState(), f.checksState);
    EXPECT_EQ(t->lastSyncedAt(), f.lastSyncedAt);
    // An assertion, not an expectation, since the next lines follow this pointer.
    ASSERT_NE(t->blockedBy(), nullptr);
    EXPECT_EQ(t->blockedBy()->title(), "Aguardada");
    EXPECT_EQ(t->blockedBy()->dependents().size(), 1);
    EXPECT_EQ(t->ruleActions().size(), 1);
    EXPECT_EQ(t->createdAt(), f.createdAt);
    EXPECT_EQ(t->updatedAt(), f.updatedAt);
    EXPECT_EQ(t->completedAt(), f.completedAt);
}

// The links are kept out of line, made when first set: a change to one on a task read back
// from the file is saved like any field's, whether it sets, replaces or clears the link.
TEST_F(IssueTaskStore, LinksSetReplacedAndClearedOnAReadTaskAreSaved)
{
    IssueTask::Fields linked;
    linked.title = QStringLiteral("Com links");
    linked.sourceLink = QStringLiteral("ovvelmo://calendar/evento-1");
    linked.branchName = QStringLiteral("feature/ação");
    linked.pullRequestURL = QStringLiteral("https://github.com/o/r/pull/1");
    linked.commitHash = QStringLiteral("abc123");
    linked.pullRequestState = QStringLiteral("open");
    linked.checksState = QStringLiteral("success");
    linked.lastSyncedAt = issueTime;
    add(linked);
    IssueTask::Fields plain;
    plain.title = QStringLiteral("Sem links");
    add(plain);
    ASSERT_TRUE(context().save().ok());

    // Returns null when nothing matches, because value(0) gives a default for an empty list; hence
    // the assertion on both pointers after each pair of lookups.
    auto byTitle = [this](const QString& title) {
        Store::FetchDescriptor<IssueTask> named;
        named.conditions = {Store::Condition::is("title", title)};
        const auto found = context().fetch(named);
        EXPECT_EQ(found.size(), 1);
        return found.value(0);
    };
    reopen();
    IssueTask* read = byTitle(linked.title);
    IssueTask* unlinked = byTitle(plain.title);
    ASSERT_TRUE(read && unlinked);
    EXPECT_EQ(read->sourceLink(), linked.sourceLink);
    EXPECT_EQ(read->branchName(), linked.branchName);
    EXPECT_EQ(read->lastSyncedAt(), linked.lastSyncedAt);
    // With no links set, the source link and sync time read as absent, while the branch name, a
    // plain string, reads as empty.
    EXPECT_EQ(unlinked->sourceLink(), std::nullopt);
    EXPECT_EQ(unlinked->branchName(), QString());
    EXPECT_EQ(unlinked->lastSyncedAt(), std::nullopt);

    // An empty string is still a link that was set, so it must come back as empty and not as
    // absent.
    read->setSourceLink(QString());
    read->setBranchName(QStringLiteral("fix/outra"));
    read->setPullRequestURL(QString());
    read->setLastSyncedAt(std::nullopt);
    // This task had no links in the file, so these calls cover the first setting of a link on a
    // record read back.
    unlinked->setCommitHash(QStringLiteral("def456"));
    unlinked->setChecksState(QStringLiteral("failure"));
    unlinked->setLastSyncedAt(issueTime.addSecs(60));
    ASSERT_TRUE(context().save().ok());

    reopen();
    read = byTitle(linked.title);
    unlinked = byTitle(plain.title);
    ASSERT_TRUE(read && unlinked);
    EXPECT_EQ(read->sourceLink(), QString()) << "an empty link stays apart from none";
    EXPECT_EQ(read->branchName(), QStringLiteral("fix/outra"));
    EXPECT_EQ(read->pullRequestURL(), QString());
    // Links that weren't touched must survive a save that changed their neighbours.
    EXPECT_EQ(read->commitHash(), QStringLiteral("abc123"));
    EXPECT_EQ(read->pullRequestState(), QStringLiteral("open"));
    EXPECT_EQ(read->lastSyncedAt(), std::nullopt);
    EXPECT_EQ(unlinked->sourceLink(), std::nullopt);
    EXPECT_EQ(unlinked->commitHash(), QStringLiteral("def456"));
    EXPECT_EQ(unlinked->checksState(), QStringLiteral("failure"));
    EXPECT_EQ(unlinked->lastSyncedAt(), issueTime.addSecs(60));
    EXPECT_EQ(unlinked->branchName(), QString());
}

// Deletion clears references instead of spreading: the waiting task and the rule action both
// remain, each with a null link.
TEST_F(IssueTaskStore, DeletingATaskClearsWhatPointedAtIt)
{
    IssueTask* awaited = add({});
    IssueTask::Fields waitingFields;
    waitingFields.blockedBy = awaited;
    add(waitingFields);
    auto action = std::make_unique<RuleAction>();
    action->setTask(awaited);
    context().insert(std::move(action));
    ASSERT_TRUE(context().save().ok());

    auto& reread = reopen();
    Store::FetchDescriptor<IssueTask> awaitedOnly;
    // Matches tasks that await nothing. Of the two saved, that is only the awaited one, so it can
    // be found without its ID.
    awaitedOnly.conditions = {Store::Condition::relatedTo("blockedBy", nullptr)};
    const auto roots = reread.fetch(awaitedOnly);
    ASSERT_EQ(roots.size(), 1);
    reread.remove(roots.first());
    ASSERT_TRUE(reread.save().ok());

    // Read from the file once more, so the cleared links are known to be saved and not just
    // changed in memory.
    auto& after = reopen();
    const auto tasks = after.fetch<IssueTask>();
    ASSERT_EQ(tasks.size(), 1);
    EXPECT_EQ(tasks.first()->blockedBy(), nullptr);
    const auto actions = after.fetch<RuleAction>();
    ASSERT_EQ(actions.size(), 1);
    EXPECT_EQ(actions.first()->task(), nullptr);
}
