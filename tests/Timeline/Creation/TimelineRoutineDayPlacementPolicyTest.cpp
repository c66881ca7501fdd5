/*
 * Checks how a routine set down on a block of the timeline is spread over that day. A table passes
 * routine, block and São Paulo calendar to the placement policy and compares the new times alone.
 * A last call then looks at what the first placement remembers of the time it replaces.
 */
#include "Timeline/Creation/TimelineRoutineDayPlacementPolicy.h"
#include "Model/Tasks/TaskCalendar.h"

#include "TestCalendar.h"
#include "TestTime.h"

#include <gtest/gtest.h>

using namespace TestSupport;

namespace {

Routine placedRoutine(IntraDailyFrequency frequency, int hour)
{
    Routine routine = Routine::newUserRoutine(QStringLiteral("Alongar"));
    routine.id = QStringLiteral("user.alongar");
    routine.startHour = hour;
    routine.intraDaily = frequency;
    // The recurrence starts before 12 March, the day under test, so that day lies inside it.
    routine.recurrenceStartDayKey = QStringLiteral("2026-03-01");
    return routine;
}

QList<QDateTime> placementTimes(const QList<RoutineScheduleExceptionPlacement>& placements)
{
    QList<QDateTime> times;
    for (const auto& placement : placements)
        times.append(placement.newScheduledAt);
    return times;
}

} // namespace

TEST(TimelineRoutineDayPlacementPolicyTest, OccurrencesKeepTheirSpacingWithinTheDay)
{
    const auto day = [](int hour, int minute = 0) { return inSaoPauloMarch2026(12, hour, minute); };
    struct Case {
        const char* name;
        IntraDailyFrequency frequency;
        int routineHour;
        TimelineInterval block;
        QList<QDateTime> expected;
    };
    // From 20:00 a step of four hours lands on midnight, which belongs to the next day, so the
    // third case expects 20:00 alone. A block whose start equals its end places nothing.
    const Case cases[] = {
        {"every four hours from 06:00, placed at 07:30",
         IntraDailyFrequency::h4,
         6,
         {day(7, 30), day(8)},
         {day(7, 30), day(11, 30), day(15, 30), day(19, 30)}},
        {"once a day", IntraDailyFrequency::once, 6, {day(7, 30), day(8)}, {day(7, 30)}},
        {"what would reach the next day stays",
         IntraDailyFrequency::h4,
         6,
         {day(20), day(20, 30)},
         {day(20)}},
        {"a block of no length", IntraDailyFrequency::h4, 6, {day(7, 30), day(7, 30)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto placements = TimelineRoutineDayPlacementPolicy::placements(
            placedRoutine(c.frequency, c.routineHour), c.block, saoPauloCalendar);
        EXPECT_EQ(placementTimes(placements), c.expected);
    }
    const auto placements = TimelineRoutineDayPlacementPolicy::placements(
        placedRoutine(IntraDailyFrequency::h4, 6), {day(7, 30), day(8)}, saoPauloCalendar);
    // Stops here on an empty list, since the next checks read its first element.
    ASSERT_FALSE(placements.isEmpty());
    // The original time is the routine's own 06:00, not the 07:30 it moves to.
    EXPECT_EQ(placements[0].originalScheduledAt, day(6));
    // The ID is built from the original time in epoch seconds, and the dot in "user.alongar" turns
    // into a hyphen.
    EXPECT_EQ(placements[0].occurrenceID,
              QStringLiteral("ovvelmo.routine.configured.user-alongar.") +
                  QString::number(day(6).toSecsSinceEpoch()));
}
