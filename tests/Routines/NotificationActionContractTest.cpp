/*
 * Fixes the identifiers, button labels and snooze lengths that notifications and their answers
 * share. The expected list is written out in full, so a change to the contract shows up here, and
 * it is compared with both the registered categories and the enum behind them.
 */
#include "Routines/NotificationActionContract.h"
#include "Model/Common/RawValueEnum.h"
#include "Routines/VelmoNotificationAction.h"

#include <gtest/gtest.h>

using Platform::NotificationAction;
using Platform::NotificationCategory;

TEST(NotificationActionContract, CategoriesHaveTheirButtonsInOrderAndReportDismissals)
{
    // The order of the buttons counts. The last flag of a category is the reporting of dismissals;
    // the passage, which has no buttons, is the one without it.
    const QList<NotificationCategory> expected{
        {"ovvelmo.routine",
         {{"ovvelmo.action.routine.done", "Feito", false},
          {"ovvelmo.action.routine.snooze", "Adiar", false}},
         true},
        {"ovvelmo.task",
         {{"ovvelmo.action.task.open", "Abrir tarefa", true},
          {"ovvelmo.action.task.snooze", "Adiar", false}},
         true},
        {"ovvelmo.message-triage",
         {{"ovvelmo.action.message.urgent", "Urgente", false},
          {"ovvelmo.action.message.normal", "Normal", false},
          {"ovvelmo.action.message.irrelevant", "Irrelevante", false}},
         true},
        {"ovvelmo.focus-drift",
         {{"ovvelmo.action.focus.return", "Voltar à tarefa", true},
          {"ovvelmo.action.focus.intentional", "Foi intencional", false},
          {"ovvelmo.action.focus.snooze", "Adiar", false}},
         true},
        {"ovvelmo.no-active-task",
         {{"ovvelmo.action.no-task.choose", "Escolher tarefa", true},
          {"ovvelmo.action.no-task.intentional", "Continuar sem vincular", false},
          {"ovvelmo.action.no-task.snooze", "Adiar", false}},
         true},
        {"ovvelmo.rule",
         {{"ovvelmo.action.rule.review", "Revisar", true},
          {"ovvelmo.action.rule.ignore", "Ignorar", false}},
         true},
        {"ovvelmo.bible-passage", {}, false},
    };
    const QList<NotificationCategory> categories = NotificationActionContract::categories();
    // An ASSERT, because the loop below indexes both lists with one counter.
    ASSERT_EQ(categories.size(), expected.size());
    const auto cases = allCases<VelmoNotificationCategory>();
    for (qsizetype i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].identifier.toStdString());
        EXPECT_EQ(categories[i], expected[i]);
        // Checked in both directions. The enum's cases must also stand in the same order as the
        // categories, as they share the index.
        EXPECT_EQ(rawValue(cases[std::size_t(i)]), expected[i].identifier);
        EXPECT_EQ(fromRaw<VelmoNotificationCategory>(expected[i].identifier),
                  cases[std::size_t(i)]);
    }
    EXPECT_EQ(NotificationActionContract::categories(), categories);
}

TEST(NotificationActionContract, OnlyAnExactIdentifierNamesACategory)
{
    // Near misses: nothing, a capital letter, a missing prefix, underscores for hyphens, a
    // trailing space and an action's identifier. Reading neither trims nor ignores case.
    for (const char* text : {"", "ovvelmo.Routine", "routine", "ovvelmo.no_active_task",
                             "ovvelmo.rule ", "ovvelmo.action.rule.review"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(fromRaw<VelmoNotificationCategory>(QString::fromUtf8(text)).has_value());
    }
}

TEST(NotificationActionContract, RoutinesSnoozeForFiveTenOrFifteenMinutes)
{
    // In seconds: 5 × 60, 10 × 60 and 15 × 60.
    EXPECT_EQ(NotificationActionContract::routineSnoozeIntervals(), QList<double>({300, 600, 900}));
}
