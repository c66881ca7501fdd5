// "Próximas" lays out only the tasks that reach the days it shows, and what it shows is what the
// whole list of entries gives for those days: every day's entries and the shared time scale, over
// a real store file of 50,000 tasks (open ones left on past days, timed ones with and without a
// planned length, estimates of their own or of their checklist items, long ones that run into
// later days, ones across midnight, ones beyond the month, odd day keys) and daily routines, in
// four time zones, over a month, the next one and a week, a second before and after a local
// midnight. A window's planner reads the tasks of its days itself, without waiting for the read of
// every task begun ahead, and shows the same.
#include "Assistant/VelmoSkillControl.h"
#include "FakeMeetingSubmission.h"
#include "Model/Common/WindowQueryOrders.h"
#include "Model/DateRanges/RollingCalendarLogic.h"
#include "Model/Routines/Routine.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"
#include "Screens/WorkspaceQueries.h"
#include "Tasks/List/TaskListContents.h"
#include "Tasks/Upcoming/UpcomingCalendarLogic.h"
#include "Tasks/Upcoming/UpcomingPlannerPageModel.h"
#include "TempFolder.h"
#include "TestScreenHost.h"
#include "TestStore.h"

#include <QFile>
#include <QTimeZone>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int storeTaskCount = 50'000;
// The local day every zone's scenarios start on: the month it opens crosses the end of summer
// time in Auckland (5 April 2026).
const QDate firstDay(2026, 3, 20);
const QDateTime storeStamp(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

IssueTask::Fields generatedTask(int i)
{
    IssueTask::Fields f;
    f.stableID = QStringLiteral("tarefa-%1").arg(i, 5, 10, QLatin1Char('0'));
    f.title = QStringLiteral("Tarefa %1").arg(i);
    f.statusRawValue = QStringLiteral("Proximos");
    f.createdAt = storeStamp.addSecs(-97LL * (i % 5'000));
    f.updatedAt = f.createdAt;
    // Spread over the 20 days before and 75 days after the first day, in UTC, so that every
    // zone meets starts at every local hour.
    const int spread = i / 20;
    const QDateTime instant =
        QDateTime(firstDay, QTime(0, 0), Qt::UTC)
            .addSecs(3600LL * (spread % 2280) - 3600LL * 480 + 60LL * (i % 4) * 15);
    switch (i % 20) {
    case 0:
    case 1:
        break; // undated
    case 2:
        f.statusRawValue = QStringLiteral("Concluidos");
        f.completedAt = storeStamp;
        f.scheduledDayKey = firstDay.addDays(1 + spread % 40).toString(Qt::ISODate);
        break;
    case 3:
        f.scheduledDayKey = firstDay.addDays(-1 - spread % 20).toString(Qt::ISODate);
        break;
    case 4:
        f.scheduledAt = instant.addDays(-25);
        break;
    case 5:
    case 6:
        f.scheduledDayKey = firstDay.addDays(spread % 76).toString(Qt::ISODate);
        break;
    case 7:
    case 8:
        f.scheduledAt = instant;
        break;
    case 9:
        f.scheduledAt = instant;
        f.plannedDurationSeconds = 3600LL * (12 + spread % 100);
        break;
    case 10:
        f.scheduledAt = instant.addSecs(1800);
        f.plannedDurationSeconds = 3600;
        break;
    case 11:
        f.scheduledAt = instant;
        f.originalEstimateSeconds = 900LL * (1 + spread % 12);
        break;
    case 12:
        f.scheduledDayKey = QStringLiteral("2026-02-30");
        break;
    case 13:
        f.scheduledAt = instant;
        f.statusRawValue = QStringLiteral("Concluidos");
        f.completedAt = storeStamp;
        break;
    default:
        f.scheduledDayKey = firstDay.addDays(spread % 90).toString(Qt::ISODate);
        f.tagsText = QStringLiteral("cliente");
        break;
    }
    return f;
}

// Checklist items, some with a negative estimate, on every other timed task without a planned
// length and on some day-only tasks.
void addChecklist(Store::ModelContext& context, IssueTask* task, int i)
{
    const int kind = i % 20;
    if (!((kind == 7 && i % 40 < 20) || kind == 8 || kind == 5 || kind == 11))
        return;
    for (int step = 0; step < 1 + i % 3; ++step) {
        TaskChecklistItem::Fields item;
        item.title = QStringLiteral("Passo %1").arg(step);
        item.sortOrder = step;
        item.task = task;
        item.isCompleted = step == 1;
        item.originalEstimateSeconds = step == 2 ? -60 : 1200LL * (1 + (i + step) % 5);
        context.insert(std::make_unique<TaskChecklistItem>(item));
    }
}

QList<Routine> generatedRoutines()
{
    QList<Routine> routines;
    for (const auto& [name, hour, minute, length] :
         {std::tuple("Oração", 6, 30, 20), std::tuple("Leitura", 12, 0, 45),
          std::tuple("Revisão do dia", 23, 40, 40)}) {
        Routine routine;
        routine.id = QStringLiteral("rotina.%1").arg(routines.size());
        routine.name = QString::fromUtf8(name);
        routine.startHour = hour;
        routine.startMinute = minute;
        routine.durationMinutes = length;
        routines.append(Routine::make(routine));
    }
    return routines;
}

class UpcomingShownDaysTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = new TestSupport::TempFolder;
        {
            TestSupport::TestStore made(folder->file(QStringLiteral("tarefas.store")));
            Store::ModelContext& context = made.context();
            context.setAutosaveEnabled(false);
            for (int i = 0; i < storeTaskCount; ++i)
                addChecklist(context, context.insert(std::make_unique<IssueTask>(generatedTask(i))),
                             i);
            const auto saved = context.save();
            ASSERT_TRUE(saved.ok()) << saved.error().message.toStdString();
        }
    }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }

    // The whole list of entries, every task ahead laid out as the planner did before it kept to
    // its days, cut into the shown days, with the scale of those days.
    struct Shown {
        QList<QList<UpcomingCalendarItem>> byDay;
        UpcomingTimelineScale scale;
    };
    static Shown fromEveryEntry(const UpcomingPlannerPageModel& model,
                                const QList<IssueTask*>& tasks, const QList<Routine>& routines)
    {
        UpcomingCalendarLogic::Inputs inputs;
        inputs.tasks = tasks;
        inputs.routines = routines;
        inputs.days = model.days();
        const QList<UpcomingCalendarItem> every =
            UpcomingCalendarLogic::items(inputs, model.currentNow(), model.calendar());
        return {UpcomingCalendarLogic::itemsByDay(every, inputs.days, model.calendar()),
                UpcomingTimelineScale::make(every, inputs.days, model.calendar())};
    }

    static void expectSameDays(const UpcomingPlannerPageModel& model, const Shown& expected,
                               const std::string& where)
    {
        const QList<QDateTime> days = model.days();
        ASSERT_EQ(days.size(), expected.byDay.size()) << where;
        qsizetype taskEntries = 0;
        for (qsizetype index = 0; index < days.size(); ++index) {
            const QList<UpcomingCalendarItem> shown = model.items(days[index]);
            taskEntries += std::count_if(shown.begin(), shown.end(), [](const auto& item) {
                return item.kind == UpcomingCalendarItemKind::task;
            });
            EXPECT_EQ(shown.size(), expected.byDay[index].size())
                << where << ", " << days[index].toString(Qt::ISODate).toStdString();
            EXPECT_TRUE(shown == expected.byDay[index])
                << where << ", " << days[index].toString(Qt::ISODate).toStdString();
        }
        EXPECT_TRUE(model.scale() == expected.scale) << where;
        EXPECT_GT(taskEntries, days.size() * 10) << where << ": the days hold tasks";
    }

    // The month from tomorrow, the next one (which meets the long tasks that started before
    // it), the same a second after midnight, then the month and the week from the new tomorrow,
    // each as `expect` checks it.
    static void walkThePeriods(UpcomingPlannerPageModel& model, Platform::ManualClock& clock,
                               const QDateTime& beforeMidnight,
                               const std::function<void(const char*)>& expect)
    {
        expect("the month from tomorrow");
        model.move(1);
        expect("the next month");
        clock.set(beforeMidnight.addSecs(2));
        model.refresh();
        expect("the next month, after midnight");
        model.move(-1);
        expect("the month from the new tomorrow");
        model.setMode(UpcomingCalendarMode::week);
        expect("the week from the new tomorrow");
    }

    static inline TestSupport::TempFolder* folder = nullptr;
};

TEST_F(UpcomingShownDaysTest, EveryDayShowsWhatTheWholeListGivesItAcrossMidnightInEveryZone)
{
    TestSupport::TestStore store(folder->file(QStringLiteral("tarefas.store")));
    const QList<IssueTask*> tasks = store.context().fetch<IssueTask>();
    ASSERT_EQ(tasks.size(), storeTaskCount);
    const QList<Routine> routines = generatedRoutines();
    for (const char* zoneName : {"UTC", "America/Sao_Paulo", "Asia/Tokyo", "Pacific/Auckland"}) {
        const QTimeZone zone(zoneName);
        ASSERT_TRUE(zone.isValid()) << zoneName;
        const TaskCalendar calendar(zone, Qt::Sunday);
        const QDateTime beforeMidnight(firstDay, QTime(23, 59, 59), zone);
        Platform::ManualClock clock(beforeMidnight);
        std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
        Platform::ScriptedLanguageModel languageModel;
        Assistant::VelmoSkillControl skills{*defaults, [] { return false; }};
        FakeMeetingSubmission meetings;
        UpcomingPlannerPageModel model{{*defaults, clock, [&routines] { return routines; },
                                        languageModel, skills, nullptr, &meetings}};
        model.setMode(UpcomingCalendarMode::month);
        model.setCalendar(calendar);
        model.setTasks(tasks, tasks);
        const auto expectAsTheWholeList = [&](const char* when) {
            expectSameDays(model, fromEveryEntry(model, tasks, routines),
                           std::string(zoneName) + ", " + when);
        };
        walkThePeriods(model, clock, beforeMidnight, expectAsTheWholeList);
    }
}

// The window's planner reads its days' tasks through the window's queries while every task is
// still being read ahead, narrowed by the window's search, and shows what the whole list gives;
// a save reaches it, and its list of every task is the window's.
TEST_F(UpcomingShownDaysTest, AWindowsPlannerShowsItsDaysWithoutWaitingForEveryTask)
{
    const QString file = folder->file(QStringLiteral("tarefas.store"));
    TestSupport::TestStore every(file);
    const QList<IssueTask*> tasks = every.context().fetch<IssueTask>();
    const QList<Routine> routines = generatedRoutines();
    const QString search = QStringLiteral("Tarefa 1");
    for (const char* zoneName : {"UTC", "America/Sao_Paulo", "Pacific/Auckland"}) {
        const QTimeZone zone(zoneName);
        const TaskCalendar calendar(zone, Qt::Sunday);
        const QDateTime beforeMidnight(firstDay, QTime(23, 59, 59), zone);
        Platform::ManualClock clock(beforeMidnight);
        // A copy of its own, which the save below changes.
        const QString copy = folder->file(QStringLiteral("planner-%1.store")
                                              .arg(zoneName)
                                              .replace(QLatin1Char('/'), QLatin1Char('-')));
        ASSERT_TRUE(QFile::copy(file, copy)) << zoneName;
        TestSupport::TestStore store(copy);
        Store::ModelContext& context = store.context();
        TestSupport::TestScreenHost host(context);
        host.setTaskSearchText(search);
        host.queries().readTasksAhead([] {});
        ASSERT_TRUE(context.hasPrefetched(WindowQueryOrders::tasks())) << zoneName;
        std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
        Platform::ScriptedLanguageModel languageModel;
        Assistant::VelmoSkillControl skills{*defaults, [] { return false; }};
        FakeMeetingSubmission meetings;
        UpcomingPlannerPageModel model{{*defaults, clock, [&routines] { return routines; },
                                        languageModel, skills, nullptr, &meetings, &host}};
        model.setMode(UpcomingCalendarMode::month);
        model.setCalendar(calendar);
        model.refreshWithHostTasks();
        const auto expectAsTheWholeList = [&](const char* when) {
            const QList<IssueTask*> searched =
                TaskListContents::visibleTasks(tasks, TaskFilter(TaskFilter::Kind::upcoming),
                                               search, {}, calendar, model.currentNow());
            expectSameDays(model, fromEveryEntry(model, searched, routines),
                           std::string(zoneName) + ", " + when);
        };
        walkThePeriods(model, clock, beforeMidnight, expectAsTheWholeList);
        EXPECT_TRUE(context.hasPrefetched(WindowQueryOrders::tasks()))
            << zoneName << ": every task is still read ahead, neither taken nor waited for";

        // A task saved for the week's first day is on it once the window's tasks are read.
        IssueTask::Fields added;
        added.title = QStringLiteral("Tarefa 1 nova");
        added.scheduledDayKey = model.days().first().date().toString(Qt::ISODate);
        context.insert(std::make_unique<IssueTask>(added));
        ASSERT_TRUE(context.save().ok());
        model.readTasks();
        const QList<UpcomingCalendarItem> firstDay = model.items(model.days().first());
        EXPECT_EQ(std::count_if(firstDay.begin(), firstDay.end(),
                                [](const UpcomingCalendarItem& item) {
                                    return item.title == QStringLiteral("Tarefa 1 nova");
                                }),
                  1)
            << zoneName;
        // The list of every task is the window's, with no day to keep to.
        model.setMode(UpcomingCalendarMode::all);
        const QList<IssueTask*> listed = UpcomingCalendarLogic::eligibleTasks(
            TaskListContents::visibleTasks(host.queries().tasks(),
                                           TaskFilter(TaskFilter::Kind::upcoming), search, {},
                                           calendar, model.currentNow()),
            model.currentNow(), calendar);
        EXPECT_EQ(model.listTasks(UpcomingListSection::undated),
                  UpcomingCalendarLogic::unscheduled(listed))
            << zoneName;
        EXPECT_EQ(model.listTasks(UpcomingListSection::upcoming),
                  UpcomingCalendarLogic::dated(listed, calendar))
            << zoneName;
        EXPECT_FALSE(model.listTasks(UpcomingListSection::undated).isEmpty()) << zoneName;
    }
}

} // namespace
