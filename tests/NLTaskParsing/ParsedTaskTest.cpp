/*
 * Checks ParsedTask equality: copies of one base task, each with a single field changed, must
 * differ from it, while a copy holding the same instant in another time zone must stay equal.
 */
#include "NLTaskParsing/ParsedTask.h"

#include "Printers.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>

using namespace NLTaskParsing;

TEST(ParsedTask, IsEqualOnlyWhenEveryFieldIsEqual)
{
    const ParsedTask base(
        "Revisar", "", ParsedPriority::medium, ParsedStatus::inbox, std::nullopt, std::nullopt,
        QDateTime(QDate(2025, 3, 13), QTime(15, 0), QTimeZone::utc()), 1'800, {"a", "b"}, "Cliente",
        std::nullopt, std::nullopt, {{"tags", 1.0}, {"scheduledAt", 0.7}});
    // QDateTime compares instants, not wall clocks: 15:00 UTC on this day is 12:00 in São Paulo,
    // and the two tasks are equal.
    const ParsedTask sameInstantElsewhere = [&] {
        ParsedTask task = base;
        task.scheduledAt = base.scheduledAt->toTimeZone(QTimeZone("America/Sao_Paulo"));
        return task;
    }();
    EXPECT_EQ(base, sameInstantElsewhere);

    // Several changes are as small as they can be, so that a tolerant comparison fails: 0.7
    // against 0.70001, one millisecond, reordered tags, one space for empty text.
    const std::function<void(ParsedTask&)> changes[] = {
        [](ParsedTask& task) { task.fieldConfidence["scheduledAt"] = 0.70001; },
        [](ParsedTask& task) {
            task.tags = {"b", "a"};
        },
        [](ParsedTask& task) { task.scheduledAt = task.scheduledAt->addMSecs(1); },
        [](ParsedTask& task) { task.projectName = std::nullopt; },
        [](ParsedTask& task) { task.projectStableID = "X"; },
        [](ParsedTask& task) { task.detail = " "; },
        [](ParsedTask& task) { task.status = ParsedStatus::today; },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        ParsedTask changed = base;
        changes[i](changed);
        EXPECT_NE(changed, base);
    }
}
