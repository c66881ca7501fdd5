/*
 * Checks how a count of seconds becomes a duration label, and which estimate counts for a task
 * that has checklist items. The label cases need nothing but the number. Each estimate case builds
 * its own store, task and items, so items of one case can't add to the sum of the next.
 */
#include "Model/Tasks/TaskDurationOptions.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskChecklistItem.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

TEST(TaskDurationOptions, LabelsHoursAndTwoDigitMinutes)
{
    // Zero gives an empty label, and seconds are written only when they aren't zero: 3725 is 1 h,
    // 2 min and 5 s, so "1h02:05", while 5400 stops at "1h30".
    const struct {
        qint64 seconds;
        const char16_t* label;
    } cases[] = {
        {0, u""},           {300, u"0h05"},    {900, u"0h15"},        {3600, u"1h00"},
        {5400, u"1h30"},    {7200, u"2h00"},   {1500, u"0h25"},       {45, u"0h00:45"},
        {3725, u"1h02:05"}, {36000, u"10h00"}, {-900, u"\u22120h15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(TaskDurationOptions::label(c.seconds), QString::fromUtf16(c.label));
    }
    // The smallest qint64 has no positive counterpart, so it can't simply be negated to get its
    // digits. Only the leading minus sign (U+2212) is checked.
    EXPECT_TRUE(
        TaskDurationOptions::label(std::numeric_limits<qint64>::min()).startsWith(QChar(0x2212)));
}

TEST(TaskDurationOptions, EffectiveEstimateIsTheTasksOwnElseItsItemsSum)
{
    const struct {
        const char* name;
        qint64 own;
        QList<qint64> items;
        qint64 expected;
    } cases[] = {
        {"items summed, a negative one as 0", 0, {600, 900, -300}, 1500},
        {"the task's own wins", 1800, {600}, 1800},
        {"nothing", 0, {}, 0},
        {"a negative own estimate is none", -60, {300}, 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TestStore store;
        TestSupport::TestRecords records(store, TestSupport::utc(2026, 3, 10, 12));
        IssueTask* task = records.task();
        task->setOriginalEstimateSeconds(c.own);
        for (const qint64 seconds : c.items) {
            auto* item = store.insert<TaskChecklistItem>();
            // The sum is taken over the items linked to the task, so without this link the
            // estimate would count for nothing.
            item->setTask(task);
            item->setOriginalEstimateSeconds(seconds);
        }
        EXPECT_EQ(TaskDurationOptions::effectiveEstimateSeconds(*task), c.expected);
    }
}
