/*
 * Checks the filters, sorts and summaries behind the window's task lists by calling
 * TaskListContents on records held in a test store, without building a window. The fixture makes
 * tasks with a chosen status, completion moment and scheduled day, and the tests fetch them back
 * from the store's context before handing them over. Where days matter, one fixed moment, time
 * zone and week start are passed in, so the results don't depend on the machine's clock. The later
 * tests cover tag names and colours, the repository catalog key and the pinned projects.
 */
#include "Tasks/List/TaskListContents.h"
#include "Model/Projects/Project.h"
#include "Model/Projects/ProjectRepository.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TagDefinition.h"
#include "Model/Tasks/TaskCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

// Completion moments are built in this zone and days are judged through the calendar below it, so
// 23:59 and 00:00 fall on either side of the same midnight on whatever machine runs the tests.
const QTimeZone saoPaulo("America/Sao_Paulo");
const TaskCalendar calendar(saoPaulo, Qt::Sunday);
const QDateTime now(QDate(2026, 3, 11), QTime(15, 0), saoPaulo);

class MainWindowTaskListsTest : public ::testing::Test {
protected:
    // The defaults describe an open task scheduled on the day of `now`, so a test spells out just
    // what makes its task different.
    IssueTask* task(const QString& title, const QString& status = QStringLiteral("Inbox"),
                    std::optional<QDateTime> completedAt = std::nullopt,
                    const QString& dayKey = QStringLiteral("2026-03-11"))
    {
        IssueTask::Fields fields = records.taskFields(title);
        fields.statusRawValue = status;
        fields.completedAt = completedAt;
        fields.scheduledDayKey = dayKey;
        return records.task(fields);
    }

    TestSupport::TestStore store;
    // Declared after the store because members are initialised in declaration order and the
    // records are built from it.
    TestSupport::TestRecords records{store, now};
};

} // namespace

TEST_F(MainWindowTaskListsTest, NoDestinationListsWhatTodayLists)
{
    IssueTask* today = task(QStringLiteral("hoje"));
    task(QStringLiteral("depois"), QStringLiteral("Inbox"), std::nullopt,
         QStringLiteral("2026-03-14"));
    // Both tasks are handed over, so the later one, planned for 14 March, has to be dropped by the
    // filter and not by the fetch.
    const QList<IssueTask*> all = store.context().fetch<IssueTask>();
    EXPECT_EQ(TaskListContents::visibleTasks(all, std::nullopt, {}, {}, calendar, now),
              TaskListContents::visibleTasks(all, TaskFilter(TaskFilter::Kind::today), {}, {},
                                                calendar, now));
    EXPECT_EQ(TaskListContents::visibleTasks(all, std::nullopt, {}, {}, calendar, now),
              QList<IssueTask*>{today});
}

// The open tasks first, then those completed on the day of `now`, searched.
TEST_F(MainWindowTaskListsTest, TheTodayPageJoinsOpenWorkAndWhatWasFinishedToday)
{
    IssueTask* open = task(QStringLiteral("Revisar contrato"));
    IssueTask* midnight = task(QStringLiteral("Relatório"), QStringLiteral("Concluidos"),
                               QDateTime(QDate(2026, 3, 11), QTime(0, 0), saoPaulo));
    task(QStringLiteral("Ontem"), QStringLiteral("Concluidos"),
         QDateTime(QDate(2026, 3, 10), QTime(23, 59), saoPaulo));
    // Completed, yet with no completion moment: it can't be placed on today, so the page leaves it
    // out.
    task(QStringLiteral("Sem data de conclusão"), QStringLiteral("Concluidos"));
    // Finished at 09:00 today like a task that belongs on the page; the calendar link set on it is
    // the one thing that keeps it out.
    IssueTask* mirror = task(QStringLiteral("Reunião"), QStringLiteral("Concluidos"),
                             QDateTime(QDate(2026, 3, 11), QTime(9, 0), saoPaulo));
    mirror->setSourceLink(QStringLiteral("ovvelmo://calendar/evento-1"));
    const QList<IssueTask*> withEveryone = store.context().fetch<IssueTask>();

    const QList<IssueTask*> page =
        TaskListContents::todayPageTasks(withEveryone, {}, {}, calendar, now);
    EXPECT_EQ(page, (QList<IssueTask*>{open, midnight}));
    // The search text "relat" is lower case and matches the start of "Relatório"; the open task
    // doesn't contain it and drops out.
    EXPECT_EQ(TaskListContents::todayPageTasks(withEveryone, QStringLiteral("relat"), {},
                                                  calendar, now),
              QList<IssueTask*>{midnight});
}

TEST_F(MainWindowTaskListsTest, TagNamesKeepTheFirstSpellingAndColoursTheLastDefinition)
{
    records.tag(QStringLiteral("Urgente"), QStringLiteral("red"));
    records.tag(QStringLiteral("urgente"), QStringLiteral("green"));
    IssueTask::Fields fields = records.taskFields();
    fields.tagsText = QStringLiteral("URGENTE, casa, Casa");
    records.task(fields);
    const QList<TagDefinition*> definitions =
        store.context().fetch<TagDefinition>({.sortBy = {{QStringLiteral("name"), true}}});
    ASSERT_EQ(definitions.size(), 2);

    // "URGENTE" folds into the two definitions and takes the spelling of the first one in name
    // order; "casa" and "Casa" fold into the spelling met first. Five spellings give two names.
    EXPECT_EQ(TaskListContents::availableTags(definitions, store.context().fetch<IssueTask>()),
              (QStringList{QStringLiteral("casa"), definitions.first()->name()}));
    const QHash<QString, QString> colors = TaskListContents::tagColorNames(definitions);
    // The two definitions share one lower-case key, so the later one in the list overwrites the
    // colour of the earlier one.
    EXPECT_EQ(colors.size(), 1);
    EXPECT_EQ(colors.value(QStringLiteral("urgente")), definitions.last()->colorName());
}

TEST_F(MainWindowTaskListsTest, TheRepositoryCatalogKeyFollowsEveryRepositoryChange)
{
    EXPECT_EQ(TaskListContents::externalRepositoryCatalogKey({}), QString());
    Project* project = records.project(QStringLiteral("App"));
    ProjectRepository* repository =
        records.repository(project, QStringLiteral("https://github.com/a/b"));
    repository->setStableID(QStringLiteral("R1"));
    // The key writes the update time in seconds since the start of 2001 in UTC: one minute past
    // gives 60.0.
    repository->setUpdatedAt(QDateTime(QDate(2001, 1, 1), QTime(0, 1), Qt::UTC));
    EXPECT_EQ(TaskListContents::externalRepositoryCatalogKey({repository}),
              QStringLiteral("R1:60.0:https://github.com/a/b"));

    ProjectRepository* other = records.repository(project, QStringLiteral("git@x:c/d.git"));
    other->setStableID(QStringLiteral("A0"));
    // One second and 500 milliseconds past the same start gives 1.5, so fractions are kept. A0 is
    // passed second but comes out first: the entries are sorted, and the order of the list doesn't
    // change the key.
    other->setUpdatedAt(QDateTime(QDate(2001, 1, 1), QTime(0, 0, 1, 500), Qt::UTC));
    EXPECT_EQ(TaskListContents::externalRepositoryCatalogKey({repository, other}),
              QStringLiteral("A0:1.5:git@x:c/d.git|R1:60.0:https://github.com/a/b"));
}

TEST_F(MainWindowTaskListsTest, OnlyPinnedTopLevelProjectsArePinned)
{
    Project* beta = records.project(QStringLiteral("Beta"));
    Project* alpha = records.project(QStringLiteral("Alpha"));
    Project* child = records.project(QStringLiteral("Filho"), beta);
    records.project(QStringLiteral("Solto"));
    // The child is pinned too but has a parent, and "Solto" is at the top level but unpinned, so
    // each fails one of the two conditions.
    for (Project* project : {beta, alpha, child})
        project->setIsPinned(true);
    // Beta was created before Alpha, so the expected order shows that the result doesn't follow
    // creation.
    EXPECT_EQ(TaskListContents::pinnedProjects(store.context().fetch<Project>()),
              (QList<Project*>{alpha, beta}));
}
