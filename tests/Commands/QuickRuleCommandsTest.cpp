/*
 * Checks the shortcut that builds a complete attribution rule from a name, a field and a text. It
 * returns the rule, or null when the name or text is blank or the name is already taken in the
 * list passed in.
 */
#include "Commands/QuickRuleCommands.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/CreateTaskRulePayload.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleTrigger.h"
#include "Platform/Core/Result.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

TEST(QuickRuleCommands, MakesOneContainsTriggerAndOneCreateTaskAction)
{
    TestSupport::TestStore store;
    const QDateTime made = TestSupport::utc(2026, 3, 10, 12);
    // The name is trimmed but the match text is kept as typed: the blank before "PR #" is part of
    // what must be found.
    AttributionRule* rule = IssueCommands::insertQuickRule(
        QStringLiteral("  Código "), AttributionRuleField::windowTitle, QStringLiteral(" PR #"), {},
        store.context(), made);
    ASSERT_NE(rule, nullptr);
    // Saves and fetches, so the checks below read what the store returns.
    ASSERT_TRUE(store.context().save().ok());
    const auto rules = store.context().fetch<AttributionRule>();
    ASSERT_EQ(rules.size(), 1);
    EXPECT_EQ(rules[0]->name(), QStringLiteral("Código"));
    EXPECT_EQ(rules[0]->logic(), RuleLogic::all);
    ASSERT_EQ(rules[0]->triggers().size(), 1);
    const RuleTrigger* trigger = rules[0]->triggers().first();
    EXPECT_EQ(trigger->field(), AttributionRuleField::windowTitle);
    EXPECT_EQ(trigger->matchOperator(), MatchOperator::contains);
    EXPECT_EQ(trigger->value(), QStringLiteral(" PR #"));
    // The caller gives no hours; 9 and 18 are what such a trigger starts with.
    EXPECT_EQ(trigger->startHour(), 9);
    EXPECT_EQ(trigger->endHour(), 18);
    ASSERT_EQ(rules[0]->actions().size(), 1);
    const RuleAction* action = rules[0]->actions().first();
    EXPECT_EQ(action->kind(), RuleActionKind::createTask);
    EXPECT_DOUBLE_EQ(action->confidence(), 0.95);
    EXPECT_EQ(action->reviewStatusRawValue(), QStringLiteral("accepted"));
    // The action keeps its task settings encoded in the tag value, so they have to be decoded
    // before priority and status can be compared.
    const auto payload = CreateTaskRulePayload::decode(action->tagValue());
    EXPECT_EQ(payload.priorityRawValue, QStringLiteral("Media"));
    EXPECT_EQ(payload.executionStatusRawValue, QStringLiteral("A fazer"));
}

TEST(QuickRuleCommands, RefusesEmptyAndRepeatedNames)
{
    TestSupport::TestStore store;
    const QDateTime made = TestSupport::utc(2026, 3, 10, 12);
    AttributionRule* first =
        IssueCommands::insertQuickRule(QStringLiteral("Código"), AttributionRuleField::appName,
                                       QStringLiteral("Xcode"), {}, store.context(), made);
    ASSERT_NE(first, nullptr);
    // The last row differs from the existing name by letter case and outer blanks, neither of
    // which makes it new.
    const struct {
        const char* name;
        QString ruleName;
        QString matchText;
    } cases[] = {
        {"blank name", "  ", "x"},
        {"blank match text", "Outra", " \n"},
        {"the same name in another case", " código ", "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IssueCommands::insertQuickRule(c.ruleName, AttributionRuleField::appName,
                                                 c.matchText, {first}, store.context(), made),
                  nullptr);
        // The count stays at the one rule made above, so a refusal leaves no half-built record
        // behind.
        EXPECT_EQ(store.context().fetch<AttributionRule>().size(), 1);
    }
}
