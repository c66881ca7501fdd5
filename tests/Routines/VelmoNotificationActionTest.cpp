/*
 * Pins each notification action to its identifier, title, foreground option and category through a
 * table that follows the enum's order. The first test walks the enum and the table side by side,
 * the second feeds near misses to the lookup by identifier, and the third picks out the actions
 * titled alike. Identifiers are what a notification response carries back, so they have to stay
 * exact and distinct.
 */
#include "Routines/VelmoNotificationAction.h"
#include "Model/Common/RawValueEnum.h"
#include "Platform/Notifications/UserNotificationCenter.h"

#include <gtest/gtest.h>

namespace {

using Action = VelmoNotificationAction;
using Category = VelmoNotificationCategory;

// Texts are UTF-8 and must be read with fromUtf8, since titles such as "Voltar à tarefa" go beyond
// ASCII.
struct ActionCase {
    Action action;
    const char* identifier;
    const char* title;
    bool foreground;
    Category category;
};

// The rows must stand in the enum's order, because they are matched by index. A new action needs
// its row at the same place. The flag is true for the four actions that open something in the app:
// taskOpen, focusReturn, noTaskChoose and ruleReview.
const ActionCase cases[] = {
    {Action::routineDone, "ovvelmo.action.routine.done", "Feito", false, Category::routine},
    {Action::routineSnooze, "ovvelmo.action.routine.snooze", "Adiar", false, Category::routine},
    {Action::taskOpen, "ovvelmo.action.task.open", "Abrir tarefa", true, Category::task},
    {Action::taskSnooze, "ovvelmo.action.task.snooze", "Adiar", false, Category::task},
    {Action::messageUrgent, "ovvelmo.action.message.urgent", "Urgente", false,
     Category::messageTriage},
    {Action::messageNormal, "ovvelmo.action.message.normal", "Normal", false,
     Category::messageTriage},
    {Action::messageIrrelevant, "ovvelmo.action.message.irrelevant", "Irrelevante", false,
     Category::messageTriage},
    {Action::focusReturn, "ovvelmo.action.focus.return", "Voltar à tarefa", true,
     Category::focusDrift},
    {Action::focusIntentional, "ovvelmo.action.focus.intentional", "Foi intencional", false,
     Category::focusDrift},
    {Action::focusSnooze, "ovvelmo.action.focus.snooze", "Adiar", false, Category::focusDrift},
    {Action::noTaskChoose, "ovvelmo.action.no-task.choose", "Escolher tarefa", true,
     Category::noActiveTask},
    {Action::noTaskIntentional, "ovvelmo.action.no-task.intentional", "Continuar sem vincular",
     false, Category::noActiveTask},
    {Action::noTaskSnooze, "ovvelmo.action.no-task.snooze", "Adiar", false, Category::noActiveTask},
    {Action::ruleReview, "ovvelmo.action.rule.review", "Revisar", true, Category::rule},
    {Action::ruleIgnore, "ovvelmo.action.rule.ignore", "Ignorar", false, Category::rule},
};

} // namespace

TEST(VelmoNotificationAction, EveryActionHasItsIdentifierTitleOptionAndCategoryInOrder)
{
    const auto actions = allCases<Action>();
    // Ends the test on a different count, before the loop could index past the table; an action
    // added without a row shows up here.
    ASSERT_EQ(actions.size(), std::size(cases));
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const ActionCase& c = cases[i];
        SCOPED_TRACE(c.identifier);
        EXPECT_EQ(actions[i], c.action);
        EXPECT_EQ(rawValue(c.action), QString::fromUtf8(c.identifier));
        // The way back from text to action has to give the same value, or an answer would be taken
        // for another action.
        EXPECT_EQ(fromRaw<Action>(QString::fromUtf8(c.identifier)), c.action);
        EXPECT_EQ(title(c.action), QString::fromUtf8(c.title));
        EXPECT_EQ(isForeground(c.action), c.foreground);
        EXPECT_EQ(category(c.action), c.category);
    }
}

TEST(VelmoNotificationAction, OnlyTheWholeExactIdentifierNamesAnAction)
{
    // The platform's own default and dismiss identifiers are no actions of the enum. The others
    // fail by a hair: other case, a missing last part, a trailing blank, or a category's
    // identifier instead of an action's. An empty string finds nothing either.
    const QString nearMisses[] = {
        QString::fromUtf8(Platform::UserNotificationCenter::defaultActionIdentifier),
        QString::fromUtf8(Platform::UserNotificationCenter::dismissActionIdentifier),
        QString(),
        QStringLiteral("OVVELMO.ACTION.ROUTINE.DONE"),
        QStringLiteral("ovvelmo.action.routine.Done"),
        QStringLiteral("ovvelmo.action.routine"),
        QStringLiteral("ovvelmo.action.routine.done "),
        QStringLiteral("ovvelmo.routine"),
    };
    for (const QString& text : nearMisses) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(fromRaw<Action>(text).has_value());
    }
}

TEST(VelmoNotificationAction, SnoozeButtonsShareTheirTitleButNotTheirIdentifier)
{
    QStringList identifiers;
    for (const Action action : allCases<Action>()) {
        // Selects by the shown title, so a further action named "Adiar" would lengthen the list
        // and fail the comparison.
        if (title(action) == QStringLiteral("Adiar"))
            identifiers.append(rawValue(action));
    }
    // Four different identifiers in enum order: the title cannot tell which snooze was pressed,
    // the identifier can.
    EXPECT_EQ(identifiers,
              QStringList({"ovvelmo.action.routine.snooze", "ovvelmo.action.task.snooze",
                           "ovvelmo.action.focus.snooze", "ovvelmo.action.no-task.snooze"}));
}
