/*
 * Covers the filter chip, a pair of parameter and value: its identity, its text form and the rule
 * by which it matches a task. A list of chips is encoded to JSON and decoded again, and damaged
 * text has to give an empty list. Matching takes the task, a calendar and the current instant, so
 * the due cases fix all three. They use a São Paulo calendar and a Wednesday morning, which leaves
 * room on both sides of now within the same week.
 */
#include "Model/Tasks/TaskFilterChip.h"
#include "Model/Tasks/TaskCalendar.h"
#include "TestRecords.h"
#include "TestStore.h"

#include "TestCalendar.h"
#include <gtest/gtest.h>

using P = TaskFilterParameter;

using TestSupport::inSaoPauloMarch2026;
using TestSupport::saoPaulo;
using TestSupport::saoPauloCalendar;

namespace {

// Wednesday 4 March 2026, 10:00 in São Paulo.
const QDateTime chipNow = inSaoPauloMarch2026(4, 10);

} // namespace

TEST(TaskFilterChip, IdIsTheParameterAndTheValue)
{
    EXPECT_EQ((TaskFilterChip{P::tag, "urgente"}).id(), "tag=urgente");
    EXPECT_EQ((TaskFilterChip{P::due, "Sem prazo"}).id(), "due=Sem prazo");
    // Equality looks at both halves: the value with its letter case, and the parameter even when
    // the values are the same.
    EXPECT_NE((TaskFilterChip{P::tag, "urgente"}), (TaskFilterChip{P::tag, "Urgente"}));
    EXPECT_NE((TaskFilterChip{P::tag, "Hoje"}), (TaskFilterChip{P::status, "Hoje"}));
}

TEST(TaskFilterChip, ChipListTextIsACompactArrayOfParameterAndValue)
{
    // The last value holds a slash, quotes and an accented letter: the quotes are escaped, while
    // the slash and the letter are written as they are.
    const QList<TaskFilterChip> chips{
        {P::tag, "urgente"}, {P::due, "Sem prazo"}, {P::project, "Cliente / Site \"novo\" ç"}};
    const QString text = TaskFilterChip::encode(chips);
    EXPECT_EQ(
        text,
        QString::fromUtf8(
            R"([{"parameter":"tag","value":"urgente"},{"parameter":"due","value":"Sem prazo"},)"
            R"({"parameter":"project","value":"Cliente / Site \"novo\" ç"}])"));
    EXPECT_EQ(TaskFilterChip::decode(text), chips);
    EXPECT_EQ(TaskFilterChip::encode({}), "[]");
}

TEST(TaskFilterChip, DamagedChipListTextReadsAsNoChips)
{
    struct Case {
        const char* name;
        QString text;
        QList<TaskFilterChip> expected;
    };
    // The order of members, blanks between tokens and extra members don't matter. One bad element
    // discards the whole list: in the case with "prazo" the valid tag chip before it is lost too,
    // so a filter is never restored in part.
    const Case cases[] = {
        {"empty text", "", {}},
        {"empty array", "[]", {}},
        {"members in another order, spaces between tokens",
         R"( [ { "value" : "x", "parameter" : "status" } ] )",
         {{P::status, "x"}}},
        {"an extra member", R"([{"parameter":"tag","value":"x","color":"red"}])", {{P::tag, "x"}}},
        {"unknown parameter in the second element",
         R"([{"parameter":"tag","value":"x"},{"parameter":"prazo","value":"Hoje"}])",
         {}},
        {"parameter in capitals", R"([{"parameter":"Tag","value":"x"}])", {}},
        {"missing value", R"([{"parameter":"tag"}])", {}},
        {"value not a text", R"([{"parameter":"tag","value":3}])", {}},
        {"value null", R"([{"parameter":"tag","value":null}])", {}},
        {"element not an object", R"(["tag=x"])", {}},
        {"an object, not an array", R"({"parameter":"tag","value":"x"})", {}},
        {"not JSON", "tag=x", {}},
        {"cut short", R"([{"parameter":"tag","value":"x"})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TaskFilterChip::decode(c.text), c.expected);
    }
}

TEST(TaskFilterChip, DueValuesFollowTheCalendarsDaysAndWeek)
{
    struct Case {
        const char* name;
        std::optional<QDateTime> deadline;
        QStringList matching;
    };
    // "Atrasado" means before the start of today, not before now: 08:00 today is "Hoje" and not
    // late at 10:00. "Esta semana" runs from now to the end of the week with both ends included.
    // With weeks starting on Sunday it ends on 8 March at 00:00, so that instant matches and 00:01
    // doesn't. An invalid date counts as no deadline.
    const Case cases[] = {
        {"earlier today", inSaoPauloMarch2026(4, 8), {"Hoje"}},
        {"later today", inSaoPauloMarch2026(4, 18), {"Hoje", "Esta semana"}},
        {"exactly now", chipNow, {"Hoje", "Esta semana"}},
        {"late tonight, already tomorrow in UTC",
         inSaoPauloMarch2026(4, 23, 30),
         {"Hoje", "Esta semana"}},
        {"yesterday", inSaoPauloMarch2026(3, 18), {"Atrasado"}},
        {"last week", inSaoPauloMarch2026(1, 0).addSecs(-1), {"Atrasado"}},
        {"the week's last day", inSaoPauloMarch2026(7, 23, 59), {"Esta semana"}},
        {"the instant the week ends", inSaoPauloMarch2026(8, 0), {"Esta semana"}},
        {"next week", inSaoPauloMarch2026(8, 0, 1), {}},
        {"no deadline", std::nullopt, {"Sem prazo"}},
        {"an invalid deadline", QDateTime(), {"Sem prazo"}},
    };
    // "Amanhã" isn't a known due value, so it must match no task at all.
    const QStringList values{"Atrasado", "Hoje", "Esta semana", "Sem prazo", "Amanhã"};
    TestSupport::TestStore store;
    TestSupport::TestRecords records(store, chipNow);
    for (const Case& c : cases) {
        IssueTask* task = records.task(c.name);
        task->setDueAt(c.deadline);
        for (const QString& value : values) {
            // The trace names both the deadline and the value, because one failing pair among all
            // the combinations would otherwise be hard to find.
            SCOPED_TRACE(std::string(c.name) + ": " + value.toStdString());
            EXPECT_EQ((TaskFilterChip{P::due, value}).matches(*task, saoPauloCalendar, chipNow),
                      c.matching.contains(value));
        }
    }
}

TEST(TaskFilterChip, DueRulesIgnoreListStatusAndReadWeeksFromTheCalendar)
{
    TestSupport::TestStore store;
    TestSupport::TestRecords records(store, chipNow);
    IssueTask* completed = records.task("done late");
    // Being completed doesn't take a task out of "Atrasado". Leaving completed tasks out is up to
    // the list the chips are applied to.
    completed->setStatusRawValue("Concluidos");
    completed->setDueAt(inSaoPauloMarch2026(2, 9));
    EXPECT_TRUE(
        (TaskFilterChip{P::due, "Atrasado"}).matches(*completed, saoPauloCalendar, chipNow));

    IssueTask* sunday = records.task("due Sunday");
    sunday->setDueAt(inSaoPauloMarch2026(8, 12));
    // Sunday 8 March opens the next week when weeks start on Sunday, but closes the current one
    // when they start on Monday. Only the calendar passed to the chip differs between the two
    // checks.
    const TaskCalendar fromMonday(saoPaulo, Qt::Monday);
    EXPECT_FALSE(
        (TaskFilterChip{P::due, "Esta semana"}).matches(*sunday, saoPauloCalendar, chipNow));
    EXPECT_TRUE((TaskFilterChip{P::due, "Esta semana"}).matches(*sunday, fromMonday, chipNow));
}

TEST(TaskFilterChip, OtherParametersCompareTheTasksStoredValues)
{
    TestSupport::TestStore store;
    TestSupport::TestRecords records(store, chipNow);
    Project* client = records.project("Cliente");
    Project* subproject = records.project("Site", client);

    IssueTask* plain = records.task("plain", client);
    plain->setPriorityRawValue("Alta");
    plain->setTagsText("trabalho, #urgente");
    IssueTask* odd = records.task("odd stored values", subproject);
    // Neither this priority nor the status below is a known raw string. They are read as "Media"
    // and "Inbox", and the chips compare those readings, so a chip holding the odd text itself
    // doesn't match.
    odd->setPriorityRawValue("Média");
    odd->setStatusRawValue("Arquivado");
    IssueTask* loose = records.task("no project");

    struct Case {
        TaskFilterChip chip;
        const IssueTask* task;
        bool matches;
    };
    // Project names are compared exactly and a parent's name doesn't cover its subproject. An
    // empty name doesn't match a task without a project. Tag values are normalised first, so " #
    // TRABALHO " finds "trabalho", but accents still count and a lone "#" matches nothing.
    const Case cases[] = {
        {{P::priority, "Alta"}, plain, true},    {{P::priority, "alta"}, plain, false},
        {{P::priority, "Média"}, odd, false},    {{P::priority, "Media"}, odd, true},
        {{P::status, "Inbox"}, odd, true},       {{P::status, "Arquivado"}, odd, false},
        {{P::status, "Inbox"}, plain, true},     {{P::project, "Cliente"}, plain, true},
        {{P::project, "cliente"}, plain, false}, {{P::project, "Cliente"}, odd, false},
        {{P::project, "Site"}, odd, true},       {{P::project, ""}, loose, false},
        {{P::tag, "urgente"}, plain, true},      {{P::tag, "#Urgente"}, plain, true},
        {{P::tag, " # TRABALHO "}, plain, true}, {{P::tag, "urgênte"}, plain, false},
        {{P::tag, "#"}, plain, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chip.id().toStdString() + " on " + c.task->title().toStdString());
        EXPECT_EQ(c.chip.matches(*c.task, saoPauloCalendar, chipNow), c.matches);
    }
}
