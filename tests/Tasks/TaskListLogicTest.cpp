/*
 * Checks the rules that turn tasks and stored settings into what the task list shows: status
 * styles, the state banner, the view mode, the keyboard moves, the list model and the content of a
 * row. Tests that need tasks use a fixture with its own store, and screen model tests write to
 * in-memory defaults. Time is pinned to one stamp, passed to rows as their inputs' now and to a
 * model as its clock where lateness matters. Expected texts are the Portuguese ones the user reads
 * or hears.
 */
#include "DesignSystem/Tokens/DomainColors.h"
#include "DesignSystem/Tokens/SemanticColor.h"
#include "DesignSystem/Tokens/SystemColor.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Tasks/TaskCalendar.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Tasks/List/RepoStatusStyle.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/List/TaskListScreenModel.h"
#include "Tasks/List/TaskRowContent.h"
#include "Tasks/List/TaskStateBannerContent.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using DesignSystem::AdaptiveColor;
using DesignSystem::SemanticColor;

namespace {

// A Thursday morning in the middle of December. Fixing it keeps lateness and date texts
// independent of the day the tests run.
const QDateTime listStamp = TestSupport::inSaoPaulo(2026, 12, 17, 9, 0);

// Both variants must agree; two colours that match only in light mode count as different.
bool sameColor(const AdaptiveColor& a, const AdaptiveColor& b)
{
    return a.light() == b.light() && a.dark() == b.dark();
}

class TaskListLogicTest : public ::testing::Test {
protected:
    // The store must stay declared above the records: members are built in declaration order, and
    // the records are built from it. Each test gets a fresh pair.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, listStamp};
};

} // namespace

TEST(RepoStatusStyleTest, ChecksStatesMapExactly)
{
    struct Case {
        QString state;
        QString icon;
        AdaptiveColor color;
        QString label;
    };
    const AdaptiveColor secondary = DesignSystem::SystemColor::secondaryLabel();
    // Matching is exact and case-sensitive. "failure" and "error" share one style, while an
    // unknown state such as "Success" falls back to a plain circle in the secondary colour, with
    // its own text as the label.
    const QList<Case> cases = {
        {"success", "checkmark.circle.fill", SemanticColor::success(), "checks OK"},
        {"failure", "xmark.circle.fill", SemanticColor::danger(), "checks falharam"},
        {"error", "xmark.circle.fill", SemanticColor::danger(), "checks falharam"},
        {"pending", "timer", SemanticColor::warning(), "checks rodando"},
        {"Success", "circle", secondary, "Success"},
        {"", "circle", secondary, ""},
    };
    for (const Case& c : cases) {
        // Names the state in any failure below, since all rows share the same expectations.
        SCOPED_TRACE(c.state.toStdString());
        EXPECT_EQ(RepoStatusStyle::checksIcon(c.state), c.icon);
        EXPECT_TRUE(sameColor(RepoStatusStyle::checksColor(c.state), c.color));
        EXPECT_EQ(RepoStatusStyle::checksLabel(c.state), c.label);
    }
}

TEST(RepoStatusStyleTest, PullRequestStatesMapExactly)
{
    struct Case {
        QString state;
        AdaptiveColor color;
        QString label;
    };
    // "Open" with a capital is not a known state, so it gets the secondary colour and is shown as
    // it came.
    const QList<Case> cases = {
        {"open", SemanticColor::success(), "PR aberto"},
        {"merged", SemanticColor::purple(), "PR merged"},
        {"closed", SemanticColor::danger(), "PR fechado"},
        {"Open", DesignSystem::SystemColor::secondaryLabel(), "Open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state.toStdString());
        EXPECT_TRUE(sameColor(RepoStatusStyle::prColor(c.state), c.color));
        EXPECT_EQ(RepoStatusStyle::prLabel(c.state), c.label);
    }
}

TEST_F(TaskListLogicTest, BannerShowsTheOpenDependencyBeforeCompletion)
{
    IssueTask* blocker = records.task(QStringLiteral("Revisar contrato"));
    IssueTask* task = records.task(QStringLiteral("Assinar"));
    task->setBlockedBy(blocker);
    // The banner names the blocker in its detail, so the user sees which task has to be finished
    // first.
    const auto held = TaskStateBannerContent::forTask(*task);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->title, QStringLiteral("Dependência aberta"));
    EXPECT_EQ(held->detail, QStringLiteral("Revisar contrato"));
    EXPECT_EQ(held->icon, QStringLiteral("lock"));

    blocker->setExecutionStatus(ExecutionStatus::done);
    EXPECT_FALSE(TaskStateBannerContent::forTask(*task)) << "a finished blocker holds nothing";

    task->setExecutionStatus(ExecutionStatus::done);
    // Without a completion time the banner keeps its title and icon but has no detail.
    task->setCompletedAt(std::nullopt);
    const auto done = TaskStateBannerContent::forTask(*task);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->title, QStringLiteral("Tarefa concluída"));
    EXPECT_FALSE(done->detail);
    EXPECT_EQ(done->icon, QStringLiteral("checkmark.circle.fill"));
}

// The comparison is exact, so a different case, an unknown word or an empty string all read as the
// list.
TEST(TaskViewModeTest, OnlyTheExactRawValuesLeaveTheList)
{
    EXPECT_EQ(taskViewMode(u"timeline"), TaskViewMode::timeline);
    EXPECT_EQ(taskViewMode(u"board"), TaskViewMode::board);
    for (const char16_t* other : {u"Board", u"kanban", u"", u"list", u"Timeline"})
        EXPECT_EQ(taskViewMode(other), TaskViewMode::list);
}

TEST(TaskListScreenModelTest, ContentFollowsThePageTheModeAndTheTasks)
{
    const auto defaults = Platform::UserDefaults::makeInMemory();
    TaskListScreenModel screen(*defaults);
    struct Case {
        bool allowsBoardView;
        QString stored;
        bool hasTasks;
        TaskListContent content;
    };
    // The board shows even with no tasks, while a list without tasks becomes an empty state, with
    // a margin only where the page allows the board. Where it does not, a stored "board" is
    // ignored and the list rules apply.
    const QList<Case> cases = {
        {true, "board", false, TaskListContent::board},
        {true, "timeline", true, TaskListContent::timeline},
        {true, "kanban", true, TaskListContent::list},
        {true, "list", false, TaskListContent::emptyWithMargin},
        {false, "board", true, TaskListContent::list},
        {false, "board", false, TaskListContent::empty},
    };
    for (const Case& c : cases) {
        // The trace reads "board1" or "board0": the stored mode followed by whether the board is
        // allowed.
        SCOPED_TRACE((c.stored + QString::number(c.allowsBoardView)).toStdString());
        screen.setAllowsBoardView(c.allowsBoardView);
        // The value goes straight into the defaults, past setViewMode, so content has to read the
        // stored mode afresh on every call.
        defaults->setString(TaskListScreenModel::viewModeKey, c.stored);
        EXPECT_EQ(screen.content(c.hasTasks), c.content);
    }
}

TEST(TaskListScreenModelTest, DayOrganisationAndEngagementBelongToTheTodayTimeline)
{
    const auto defaults = Platform::UserDefaults::makeInMemory();
    TaskListScreenModel screen(*defaults);
    screen.setAllowsBoardView(true);
    screen.setCanOrganizeDay(true);
    EXPECT_FALSE(screen.showsDayOrganization()) << "nothing stored reads as the list";
    defaults->setString(TaskListScreenModel::viewModeKey, QStringLiteral("timeline"));
    EXPECT_TRUE(screen.showsDayOrganization());
    EXPECT_TRUE(screen.showsEngagementMenu());
    // The timeline is still stored, so it is not enough by itself: organising the day also needs
    // this permission.
    screen.setCanOrganizeDay(false);
    EXPECT_FALSE(screen.showsDayOrganization());
    screen.setAllowsBoardView(false);
    EXPECT_FALSE(screen.showsEngagementMenu());
}

TEST(TaskListScreenModelTest, AMeetingLockRefusesTheModeChange)
{
    const auto defaults = Platform::UserDefaults::makeInMemory();
    TaskListScreenModel screen(*defaults);
    screen.setAllowsBoardView(true);
    // The spy starts after setAllowsBoardView, so that call is not part of the count below.
    QSignalSpy changes(&screen, &TaskListScreenModel::changed);
    screen.setMeetingLockReason(QStringLiteral("A reunião está sendo salva."));
    // While a reason is set, the change returns false, stores nothing and emits nothing; the key
    // is still absent afterwards.
    EXPECT_FALSE(screen.setViewMode(TaskViewMode::board));
    EXPECT_FALSE(defaults->contains(TaskListScreenModel::viewModeKey));
    screen.setMeetingLockReason(std::nullopt);
    EXPECT_TRUE(screen.setViewMode(TaskViewMode::board));
    EXPECT_EQ(defaults->stringValue(TaskListScreenModel::viewModeKey), QStringLiteral("board"));
    EXPECT_EQ(screen.viewMode(), TaskViewMode::board);
    EXPECT_EQ(changes.count(), 3) << "two lock changes and the stored mode";
}

TEST_F(TaskListLogicTest, ProjectsReachTheFilterBarOnlyWhereAllowed)
{
    const auto defaults = Platform::UserDefaults::makeInMemory();
    TaskListScreenModel screen(*defaults);
    const QList<Project*> projects{records.project(QStringLiteral("Obra"))};
    // Project filtering is allowed until it is switched off, and the list then passes through
    // unchanged.
    EXPECT_EQ(screen.filterBarProjects(projects), projects);
    screen.setAllowsProjectFilter(false);
    EXPECT_TRUE(screen.filterBarProjects(projects).isEmpty());
}

TEST_F(TaskListLogicTest, KeyboardMovesStopAtBothEnds)
{
    const QList<IssueTask*> tasks{records.task(QStringLiteral("a")),
                                  records.task(QStringLiteral("b")),
                                  records.task(QStringLiteral("c"))};
    // The result is the index to move to: one step down from 0 gives 1, and one step up from 2
    // gives 1 as well.
    EXPECT_EQ(TaskListScreenModel::moveTarget(tasks, tasks[0], 1), 1);
    EXPECT_EQ(TaskListScreenModel::moveTarget(tasks, tasks[2], -1), 1);
    // Past either end there is no target, rather than a wrap to the other side. A task that is not
    // in the list has none either.
    EXPECT_FALSE(TaskListScreenModel::moveTarget(tasks, tasks[0], -1));
    EXPECT_FALSE(TaskListScreenModel::moveTarget(tasks, tasks[2], 1));
    IssueTask* outsider = records.task(QStringLiteral("fora"));
    EXPECT_FALSE(TaskListScreenModel::moveTarget(tasks, outsider, 1));
}

TEST(TaskListScreenModelTest, TheDatedSubtitleStartsWithACapital)
{
    // Only the first letter is raised; the month keeps the lower case Portuguese uses.
    EXPECT_EQ(TaskListScreenModel::todayDateString(listStamp),
              QStringLiteral("Quinta-feira, 17 de dezembro"));
}

TEST_F(TaskListLogicTest, RowsAnnounceStatusPriorityAndPlace)
{
    QList<IssueTask*> tasks;
    for (int i = 0; i < 5; ++i)
        tasks << records.task(QStringLiteral("tarefa %1").arg(i));
    // The last row is the completed one, which makes its toggle offer to reopen the task below.
    tasks[4]->setStatusRawValue(rawValue(TaskStatus::completed));
    TaskListModel model{store.context().clock()};
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.setTasks(tasks);
    EXPECT_EQ(resets.count(), 1);
    EXPECT_EQ(model.rowCount(), 5);
    // Rows count from 0 but are announced from 1, so row 2 is "Item 3 de 5".
    EXPECT_EQ(model.accessibilityValue(2), QStringLiteral("A fazer. Média. Item 3 de 5"));
    EXPECT_EQ(model.data(model.index(2), Qt::AccessibleTextRole).toString(),
              QStringLiteral("tarefa 2"));
    EXPECT_EQ(TaskListModel::toggleActionName(*tasks[0]), QStringLiteral("Concluir tarefa"));
    EXPECT_EQ(TaskListModel::toggleActionName(*tasks[4]), QStringLiteral("Reabrir tarefa"));

    // Created after setTasks, so it counts selection changes alone: one row for the first
    // selection, since no row was selected before, and two for the next.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    model.setSelectedTask(tasks[1]);
    model.setSelectedTask(tasks[3]);
    EXPECT_EQ(changes.count(), 3) << "the newly selected row, then the old and the new";
    EXPECT_FALSE(model.data(model.index(1), TaskListModel::SelectedRole).toBool());
    EXPECT_TRUE(model.data(model.index(3), TaskListModel::SelectedRole).toBool());
}

TEST_F(TaskListLogicTest, ABareRowShowsOnlyItsCoreItems)
{
    IssueTask* task = records.task(QStringLiteral("Ligar para o cliente"));
    // Everything but the time stays at its default, so whatever the row shows comes from the task
    // or from those defaults.
    TaskRowContent::Inputs inputs;
    inputs.now = listStamp;
    const TaskRowContent row = TaskRowContent::make(*task, inputs);
    EXPECT_EQ(row.title, QStringLiteral("Ligar para o cliente"));
    EXPECT_TRUE(row.accentColor) << "the priority accent by default";
    EXPECT_FALSE(row.isStruckThrough);
    EXPECT_FALSE(row.completionText);
    EXPECT_FALSE(row.deadline);
    EXPECT_TRUE(row.cardChips.isEmpty());
    EXPECT_TRUE(row.tags.isEmpty());
    // One marker being set is enough to fail this, as they are joined with "or".
    EXPECT_FALSE(row.blockedText || row.inProgress || row.inFocus || row.checks ||
                 row.pullRequest || row.trackedTime);
}

TEST_F(TaskListLogicTest, ARowShowsItsMarkers)
{
    // A finished blocker still names itself, and leaves the task in progress.
    IssueTask* blocker = records.task(QStringLiteral("Orçamento"));
    blocker->setStatusRawValue(rawValue(TaskStatus::completed));
    IssueTask* task = records.task(QStringLiteral("Pedido"));
    // Five tags are given and the row keeps the first three in their written order.
    task->setTagsText(QStringLiteral("um, Dois, tres, quatro, cinco"));
    task->setBlockedBy(blocker);
    task->setExecutionStatus(ExecutionStatus::doing);
    task->setChecksState(QStringLiteral("pending"));
    task->setPullRequestState(QStringLiteral("Open"));
    // 3720 seconds are 3600 plus 120, which the row shows as "1h 2m".
    task->setActualSeconds(3720);
    // One item is ticked and one is not, which gives the "1/2 subtarefas" chip.
    store.insert<TaskChecklistItem>(TaskChecklistItem::Fields{QStringLiteral("a"), true, 0, task});
    store.insert<TaskChecklistItem>(TaskChecklistItem::Fields{QStringLiteral("b"), false, 1, task});

    TaskRowContent::Inputs inputs;
    inputs.now = listStamp;
    inputs.appearance.showTags = true;
    inputs.isTimerActive = true;
    // The completion date is asked for but the task has no completion time, so the row says the
    // time is unavailable instead of leaving the text out.
    inputs.showsCompletionDate = true;
    inputs.checklistItems = task->checklistItems();
    // The key is lower case while the tag is written "Dois", so colours are found regardless of
    // the tag's capitals. A tag with no entry, such as "um", is blue.
    inputs.tagColorNames = {{QStringLiteral("dois"), QStringLiteral("green")}};
    const TaskRowContent row = TaskRowContent::make(*task, inputs);

    // Stops the test here on a wrong count, since the next lines index into the list.
    ASSERT_EQ(row.tags.size(), 3);
    EXPECT_EQ(row.tags[0].text, QStringLiteral("#um"));
    EXPECT_EQ(row.tags[0].colorName, QStringLiteral("blue"));
    EXPECT_EQ(row.tags[1].colorName, QStringLiteral("green"));
    EXPECT_EQ(row.tags[2].text, QStringLiteral("#tres"));
    EXPECT_EQ(row.cardChips, QStringList{QStringLiteral("1/2 subtarefas")});
    EXPECT_EQ(row.blockedText, QStringLiteral("Bloqueada por Orçamento"));
    // The labels below are read through these optionals, so the test must stop if one is empty.
    ASSERT_TRUE(row.inProgress && row.inFocus && row.checks && row.pullRequest);
    EXPECT_EQ(row.inProgress->label, QStringLiteral("Em progresso"));
    EXPECT_EQ(row.inFocus->label, QStringLiteral("Em foco"));
    EXPECT_EQ(row.checks->label, QStringLiteral("checks rodando"));
    EXPECT_EQ(row.pullRequest->label, QStringLiteral("Open"));
    EXPECT_EQ(row.trackedTime, QStringLiteral("1h 2m"));
    EXPECT_EQ(row.completionText, QStringLiteral("Horário indisponível"));
}

// A task can be finished by its execution status or by its list status. Only the second, set on
// the "arquivada" task, strikes the title through.
TEST_F(TaskListLogicTest, OnlyTheCompletedListStrikesTheTitle)
{
    IssueTask* done = records.task(QStringLiteral("feita"));
    done->setExecutionStatusRawValue(rawValue(ExecutionStatus::done));
    IssueTask* listed = records.task(QStringLiteral("arquivada"));
    listed->setStatusRawValue(rawValue(TaskStatus::completed));
    TaskRowContent::Inputs inputs;
    inputs.now = listStamp;
    EXPECT_FALSE(TaskRowContent::make(*done, inputs).isStruckThrough);
    EXPECT_TRUE(TaskRowContent::make(*listed, inputs).isStruckThrough);
}

// A date-only task whose day has passed says so, with its day, on its row and to a screen
// reader; one of today, a timed one or a done one does not.
TEST_F(TaskListLogicTest, ALateDateOnlyTaskSaysItIsLateWithItsDay)
{
    const TaskCalendar calendar = TaskCalendar::current();
    IssueTask* late = records.task(QStringLiteral("Arrumar a mesa"));
    // Three days before the 17th is the 14th, still in December, which is why the text must
    // contain "dez.".
    late->setScheduledDayKey(calendar.day(listStamp.addDays(-3)).rawValue());
    IssueTask* today = records.task(QStringLiteral("Ler e-mails"));
    today->setScheduledDayKey(calendar.day(listStamp).rawValue());
    IssueTask* done = records.task(QStringLiteral("Feita"));
    // Shares the late task's day, so being completed is the only thing that can keep its deadline
    // away.
    done->setScheduledDayKey(late->scheduledDayKey());
    done->setStatusRawValue(rawValue(TaskStatus::completed));

    TaskRowContent::Inputs inputs;
    inputs.now = listStamp;
    const TaskRowContent row = TaskRowContent::make(*late, inputs);
    ASSERT_TRUE(row.deadline.has_value());
    EXPECT_TRUE(row.deadline->text.startsWith(QStringLiteral("Atrasada · ")))
        << row.deadline->text.toStdString();
    EXPECT_TRUE(row.deadline->text.contains(QStringLiteral("dez.")));
    ASSERT_TRUE(row.deadline->tint.has_value());
    // The tint is compared as well as the text, because lateness is shown by both.
    EXPECT_TRUE(sameColor(*row.deadline->tint, DesignSystem::DeadlineTint::overdue()));
    EXPECT_FALSE(TaskRowContent::make(*today, inputs).deadline.has_value());
    EXPECT_FALSE(TaskRowContent::make(*done, inputs).deadline.has_value());

    // The model takes the time from its clock, not from row inputs. Setting it to the same stamp
    // makes the spoken text match the row built above; the clock is declared first so that it
    // outlives the model.
    Platform::ManualClock clock(listStamp);
    TaskListModel model{clock};
    model.setTasks({late, today});
    EXPECT_TRUE(model.accessibilityValue(0).contains(row.deadline->text))
        << model.accessibilityValue(0).toStdString();
    // Today's task is announced with no deadline part, just status, priority and place.
    EXPECT_EQ(model.accessibilityValue(1), QStringLiteral("A fazer. Média. Item 2 de 2"));
}
