/*
 * Pins down how the planner lays tasks into a 09:00 to 18:00 day, and how a suggested task order
 * is reconciled with the candidates. The planning tests go through one helper that fixes the day's
 * bounds, so a case varies only tasks, busy intervals and the current time. The order tests need
 * no clock.
 */
#include "Tasks/Planning/DayPlanner.h"
#include "Tasks/Planning/PlannerTaskOrder.h"
#include "TestTime.h"

#include <gtest/gtest.h>

using TestSupport::inSaoPauloMarch2026;

namespace {

QDateTime plannerClock(int hour, int minute = 0)
{
    return inSaoPauloMarch2026(10, hour, minute);
}

QList<PlannedSlot> planOnTenth(const QList<PlannerTask>& tasks, const QList<BusyInterval>& busy,
                               const QDateTime& now, bool preserveOrder = false)
{
    return DayPlanner::plan(tasks, busy, plannerClock(9), plannerClock(18), now, preserveOrder);
}

} // namespace

TEST(DayPlannerTest, LaysTasksBackToBackFromNowByPriorityThenLength)
{
    // The input is out of order on purpose. The two tasks of priority 2 come first, the longer
    // ahead, then priority 1, then 0. A length of 0 seconds still gets a slot of 30 minutes, here
    // 11:30 to 12:00.
    const QList<PlannedSlot> planned = planOnTenth({{QStringLiteral("low"), 0, 600},
                                                    {QStringLiteral("short"), 2, 600},
                                                    {QStringLiteral("long"), 2, 3600},
                                                    {QStringLiteral("none"), 1, 0}},
                                                   {}, plannerClock(10, 20));
    const QList<PlannedSlot> expected = {
        {QStringLiteral("long"), plannerClock(10, 20), plannerClock(11, 20)},
        {QStringLiteral("short"), plannerClock(11, 20), plannerClock(11, 30)},
        {QStringLiteral("none"), plannerClock(11, 30), plannerClock(12, 0)},
        {QStringLiteral("low"), plannerClock(12, 0), plannerClock(12, 10)},
    };
    EXPECT_EQ(planned, expected);
}

TEST(DayPlannerTest, BusyIntervalsPushOnlyWhatOverlapsThem)
{
    struct Case {
        const char* name;
        QList<BusyInterval> busy;
        QDateTime start;
    };
    // The task lasts 30 minutes from 10:00, and touching ends do not count as overlap. In the
    // chained case 10:10 to 10:50 moves it to 10:50, where it would end at 11:20 and so hits the
    // interval listed first, which moves it to 12:00.
    const Case cases[] = {
        {"ends at the cursor", {{plannerClock(9), plannerClock(10)}}, plannerClock(10)},
        {"starts at the slot's end", {{plannerClock(10, 30), plannerClock(11)}}, plannerClock(10)},
        {"overlaps", {{plannerClock(10, 15), plannerClock(10, 45)}}, plannerClock(10, 45)},
        {"chained, found again from the first",
         {{plannerClock(11), plannerClock(12)}, {plannerClock(10, 10), plannerClock(10, 50)}},
         plannerClock(12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<PlannedSlot> planned =
            planOnTenth({{QStringLiteral("a"), 1, 1800}}, c.busy, plannerClock(10));
        ASSERT_EQ(planned.size(), 1);
        EXPECT_EQ(planned.first().start, c.start);
    }
}

TEST(DayPlannerTest, StopsAtTheFirstTaskThatEndsAfterWork)
{
    // Four hours from 15:00 end at 19:00, past 18:00. The one-minute task would fit, yet nothing
    // after the first failure is tried.
    EXPECT_TRUE(
        planOnTenth({{QStringLiteral("big"), 3, 4 * 3600}, {QStringLiteral("small"), 0, 60}}, {},
                    plannerClock(15))
            .isEmpty());
    EXPECT_EQ(planOnTenth({{QStringLiteral("a"), 1, 1800}}, {}, plannerClock(7)).first().start,
              plannerClock(9))
        << "not before the work start";
}

TEST(DayPlannerTest, TheModelsOrderCountsEachTaskOnce)
{
    const QList<PlannerTask> candidates = {{QStringLiteral("a"), 0, 600},
                                           {QStringLiteral("b"), 3, 600}};
    struct Case {
        const char* name;
        std::optional<QStringList> answer;
        QStringList ids;
        bool preserveOrder;
    };
    // Without an answer the candidates keep their given order, even though b has the higher
    // priority. Candidates an answer leaves out are not appended, and the order is marked for
    // preserving only when the answer covers them all.
    const Case cases[] = {
        {"no answer", std::nullopt, {"a", "b"}, false},
        {"every candidate", QStringList{"a", "b"}, {"a", "b"}, true},
        {"one missing, an unknown skipped", QStringList{"x", "a"}, {"a"}, false},
        {"one repeated, one missing", QStringList{"a", "a"}, {"a"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PlannerTaskOrder order = PlannerTaskOrder::from(c.answer, candidates);
        QStringList ids;
        for (const PlannerTask& task : order.tasks)
            ids.append(task.id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(order.preserveOrder, c.preserveOrder);
    }
}
