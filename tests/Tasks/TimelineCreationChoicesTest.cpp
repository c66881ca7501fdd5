/*
 * Checks what the timeline offers when a block is created: a label for where a task comes from,
 * the open tasks that can be placed, and the routines with their timing on a given day. Each
 * function turns records into plain descriptors, and the tests compare their fields. Times are
 * fixed in March 2026 in São Paulo, so the results do not depend on the machine's clock or zone.
 */
#include "Tasks/TodayTimeline/TimelineCreationChoices.h"

#include "Model/Routines/Routine.h"

#include "TestCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

using namespace TestSupport;

TEST(TimelineCreationChoicesTest, OriginNamesTheTrackerTheHostOrTheProject)
{
    TestStore store;
    TestRecords records(store, inSaoPauloMarch2026(10, 9));
    Project* casa = records.project(records.projectFields(QStringLiteral("Casa")));
    const struct {
        // The link is tried first, and the project counts only when the link is absent or has no
        // host, as with "sem host". With neither, the app's own name is used. Only the host
        // decides: the first row has asana in its path and is still Jira. Letter case is ignored,
        // so GitHub.com comes out as github.com.
        std::optional<QString> link;
        Project* project;
        const char* origin;
    } cases[] = {
        {QStringLiteral("https://acme.atlassian.net/asana/1"), nullptr, "Jira"},
        {QStringLiteral("https://JIRA.acme.com/browse/X-1"), casa, "Jira"},
        {QStringLiteral("https://app.asana.com/0/1"), casa, "Asana"},
        {QStringLiteral("https://GitHub.com/acme/app/issues/3"), casa, "github.com"},
        {QStringLiteral("sem host"), casa, "Projeto Casa"},
        {std::nullopt, casa, "Projeto Casa"},
        {std::nullopt, nullptr, "Orv-Velmo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.origin);
        IssueTask::Fields fields = records.taskFields(QStringLiteral("t"), c.project);
        fields.sourceLink = c.link;
        EXPECT_EQ(TimelineCreationChoices::origin(*records.task(fields)),
                  QString::fromUtf8(c.origin));
    }
}

TEST(TimelineCreationChoicesTest, OffersOpenTasksInOrderWithoutCalendarEvents)
{
    TestStore store;
    TestRecords records(store, inSaoPauloMarch2026(10, 9));
    IssueTask* timed = records.task(QStringLiteral("Reunião de pauta"));
    timed->setScheduledAt(inSaoPauloMarch2026(10, 14));
    timed->setPlannedDurationSeconds(1800);
    IssueTask* done = records.task(QStringLiteral("Feita"));
    done->setStatusRawValue(QStringLiteral("Concluidos"));
    IssueTask::Fields eventFields = records.taskFields(QStringLiteral("Evento"));
    // This link marks the task as a calendar event, which keeps it out of the list although it is
    // still open.
    eventFields.sourceLink = QStringLiteral("ovvelmo://calendar/abc");
    IssueTask* event = records.task(eventFields);
    IssueTask* dayOnly = records.task(QStringLiteral("Comprar pão"));
    // Only a day is set, with no time, so the earlier schedule must come back as a date and not as
    // a timed value.
    dayOnly->setScheduledDayKey(QStringLiteral("2026-03-11"));

    // The tasks come out in the order passed in. Comprar pão stays ahead of Reunião de pauta,
    // although it was created later and is planned for the 11th, a day after the meeting.
    const QList<TimelineOpenTaskDescriptor> offered =
        TimelineCreationChoices::openTasks({dayOnly, done, event, timed});
    ASSERT_EQ(offered.size(), 2);
    EXPECT_EQ(offered[0].title, QStringLiteral("Comprar pão"));
    EXPECT_EQ(offered[0].previousSchedule, (TimelinePreviousTaskSchedule{QDate(2026, 3, 11)}));
    EXPECT_EQ(offered[1].id, timed->stableID());
    EXPECT_EQ(offered[1].origin, QStringLiteral("Orv-Velmo"));
    // The start and the 1800 seconds are kept together, so the descriptor holds the whole earlier
    // placement of the task.
    EXPECT_EQ(offered[1].previousSchedule,
              (TimelinePreviousTaskSchedule{
                  TimelinePreviousTaskSchedule::Timed{inSaoPauloMarch2026(10, 14), 1800}}));
}

// Each enabled routine is summed up with the timing in force on the block's day, its
// recurrence and how often it occurs that day.
TEST(TimelineCreationChoicesTest, RoutinesShowTheirTimingOnTheBlocksDay)
{
    Routine reading = Routine::newUserRoutine(QStringLiteral("Leitura"));
    reading.extraDaily = ExtraDailyFrequency::alternateDays;
    // The new timing, 07:05 for 20 minutes, takes effect on the 10th. The 9th must still show the
    // old 09:00 and 15 minutes, and the 12th the new values.
    reading.replaceTiming({7, 5, 20}, inSaoPauloMarch2026(10, 8), saoPauloCalendar);
    Routine water = Routine::newUserRoutine(QStringLiteral("Água"));
    water.id = QStringLiteral("water");
    water.startHour = 20;
    water.intraDaily = IntraDailyFrequency::h2;
    Routine off = Routine::newUserRoutine(QStringLiteral("Desligada"));
    off.isEnabled = false;
    // The disabled routine sits in the middle, so the result has to close the gap: water moves
    // from index 2 to index 1.
    const QList<Routine> all{reading, off, water};

    const QList<TimelineRoutineDescriptor> before =
        TimelineCreationChoices::routines(all, inSaoPauloMarch2026(9, 15), saoPauloCalendar);
    ASSERT_EQ(before.size(), 2);
    EXPECT_EQ(before[0].scheduleSummary, QStringLiteral("09:00 · 15 min · Dia sim, dia não"));
    EXPECT_FALSE(before[0].isSystem);

    const QList<TimelineRoutineDescriptor> after =
        TimelineCreationChoices::routines(all, inSaoPauloMarch2026(12, 15), saoPauloCalendar);
    EXPECT_EQ(after[0].scheduleSummary, QStringLiteral("07:05 · 20 min · Dia sim, dia não"));
    EXPECT_EQ(after[0].occurrencesPerDay, 1);
    EXPECT_EQ(after[1].name, QStringLiteral("Água"));
    // The two-hour repetition is not part of the summary, which shows just the first start. It
    // appears in occurrencesPerDay instead.
    EXPECT_EQ(after[1].scheduleSummary, QStringLiteral("20:00 · 15 min · Todo dia"));
    EXPECT_TRUE(after[1].isSystem) << "a routine with a built-in routine's id is built in";
    EXPECT_EQ(after[1].occurrencesPerDay, 2) << "20:00 and 22:00; the next falls on the next day";
}
