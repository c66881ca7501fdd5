/*
 * Checks the Portuguese text that RuleReading builds from rules, triggers, actions and
 * suggestions. The fixture inserts records into a test store and hangs triggers and actions on a
 * rule, and each test passes the rule, trigger or suggestion to the reading functions and compares
 * the result, mostly with literal strings. A change of wording, plural or order in those texts
 * therefore has to be matched here. Unknown raw values and absent fields are part of the tables,
 * because the reading must still give a usable text for them.
 */
#include "ActivityScreens/RuleReading.h"
#include "ActivityScreens/RuleTitles.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/AttributionRuleSuggestion.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleTrigger.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

class RuleReadingTest : public ::testing::Test {
protected:
    AttributionRule* rule(RuleLogic logic = RuleLogic::all)
    {
        return store.insert<AttributionRule>(AttributionRule::Fields{
            .name = QStringLiteral("Regra"), .logicRawValue = rawValue(logic)});
    }
    // The trigger is tied to its rule after the insert. ruleDescription receives only the rule, so
    // this link is what lets it find the trigger.
    RuleTrigger* trigger(AttributionRule* owner, RuleTrigger::Fields fields)
    {
        auto* made = store.insert<RuleTrigger>(fields);
        made->setRule(owner);
        return made;
    }
    RuleAction* action(AttributionRule* owner, RuleAction::Fields fields)
    {
        auto* made = store.insert<RuleAction>(fields);
        made->setRule(owner);
        return made;
    }

    // Declared before the records helper, which is built from it.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 2, 12)};
};

TEST_F(RuleReadingTest, EachTriggerReadsByItsField)
{
    // Hours are padded to two digits, so 7 reads "07:00", and a duration value of 30 gains the
    // unit "min". The last row has a field and an operator that match no known raw value: it still
    // reads as an app name with "contém" instead of coming out blank.
    const struct {
        RuleTrigger::Fields fields;
        const char* expected;
    } cases[] = {
        {{.fieldRawValue = "time_window", .startHour = 7, .endHour = 9},
         "Horário entre 07:00 e 09:00"},
        {{.fieldRawValue = "duration", .operatorRawValue = "at_least", .value = "30"},
         "Duração pelo menos 30 min"},
        {{.fieldRawValue = "domain", .operatorRawValue = "equals", .value = "github.com"},
         "Domínio igual a \"github.com\""},
        {{.fieldRawValue = "nonsense", .operatorRawValue = "nonsense", .value = "Xcode"},
         "App contém \"Xcode\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each case gets a rule of its own, so no trigger shares an owner with another case.
        EXPECT_EQ(RuleReading::triggerText(*trigger(rule(), c.fields)),
                  QString::fromUtf8(c.expected));
    }
}

TEST_F(RuleReadingTest, TriggersReadInPositionOrderJoinedByTheLogic)
{
    AttributionRule* anyRule = rule(RuleLogic::any);
    EXPECT_EQ(RuleReading::ruleDescription(*anyRule), "Sem gatilho");
    // Inserted as 2, 0, 1 so that insertion order and sortOrder differ. The value repeats the
    // position, which makes the expected "0", "1", "2" reachable only by sorting on sortOrder.
    for (const int position : {2, 0, 1})
        trigger(anyRule, {.value = QString::number(position), .sortOrder = position});
    EXPECT_EQ(RuleReading::ruleDescription(*anyRule),
              "App contém \"0\" OU App contém \"1\" OU App contém \"2\"");
    // The same triggers are read again after the switch, so the joining word has to come from the
    // rule's current logic. The spaces around "E" keep the match to a separate word.
    anyRule->setLogic(RuleLogic::all);
    EXPECT_TRUE(RuleReading::ruleDescription(*anyRule).contains(" E "));
}

TEST_F(RuleReadingTest, TheFirstActionIsSummarisedByItsKind)
{
    // Removed from the store during the first case, so no later row may refer to it.
    IssueTask* gone = records.task(QStringLiteral("Antiga"));
    Project* site = records.project(QStringLiteral("Site"));
    // The first row names no kind and reads as an assignment, task before project. A missing
    // status or tag reads as a dash. In the create_task row a title of two spaces counts as blank
    // and gives way to the activity's title, while the unknown "x" and "y" read as "Média" and "A
    // fazer".
    const struct {
        RuleAction::Fields fields;
        bool deleteTask;
        const char* expected;
    } cases[] = {
        {{.task = gone, .project = site}, true, "sem tarefa / Site"},
        {{.kindRawValue = "set_review_status"}, false, "Status: -"},
        {{.kindRawValue = "set_review_status",
          .reviewStatusRawValue = QStringLiteral("needs_review")},
         false,
         "Status: Revisar"},
        {{.kindRawValue = "add_tag"}, false, "Etiqueta: -"},
        {{.kindRawValue = "create_task",
          .tagValue = R"({"title":"  ","priorityRawValue":"x","executionStatusRawValue":"y"})"},
         false,
         "Criar tarefa: título da atividade · Média · A fazer"},
        {{.kindRawValue = "notify"}, false, "Notificar: auto"},
        {{.kindRawValue = "notify", .tagValue = "Olhe"}, false, "Notificar: Olhe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        AttributionRule* owner = rule();
        // Inserted first but placed at position 5. The case's own action follows at position 1, so
        // a summary that took the first inserted action would show this one instead.
        action(owner, {.kindRawValue = "notify", .sortOrder = 5});
        // The case is const, so its fields are copied and given their position in a lambda called
        // on the spot.
        action(owner, [&] {
            RuleAction::Fields fields = c.fields;
            fields.sortOrder = 1;
            return fields;
        }());
        // The removal comes after the action was linked to the task, so the summary meets an
        // action whose task has since gone.
        if (c.deleteTask)
            store.context().remove(gone);
        EXPECT_EQ(RuleReading::primaryActionSummary(*owner), QString::fromUtf8(c.expected));
    }
    AttributionRule* empty = rule();
    EXPECT_EQ(RuleReading::primaryActionSummary(*empty), "Sem ação");
    EXPECT_EQ(RuleReading::confidenceText(*empty), QString());
}

TEST_F(RuleReadingTest, CountersAndTheSummaryAgreeWithTheirCounts)
{
    AttributionRule* never = rule();
    // A failure count of zero is left out of a single rule's texts, whereas the summary over
    // several rules spells out "0 falhas".
    EXPECT_EQ(RuleReading::counterTexts(*never), QStringList{"Aplicada 0x"});
    never->setFailureCount(1);
    never->setMatchCount(4);
    EXPECT_EQ(RuleReading::counterTexts(*never), (QStringList{"Aplicada 4x", "1 falha"}));
    never->setLastAppliedAt(TestSupport::utc(2026, 3, 2, 12));
    // The last application takes index 1, where the failure text stood before the date was set.
    EXPECT_TRUE(RuleReading::counterTexts(*never).at(1).startsWith("última: "));

    AttributionRule* other = rule();
    other->setMatchCount(6);
    other->setIsEnabled(false);
    // Totals add up over both rules: 4 + 6 gives 10 matches and 1 + 0 gives one failure, in the
    // singular. The disabled rule still counts here and is ignored only by hasEnabledRule.
    EXPECT_EQ(RuleReading::metricsSummary({never, other}), "2 regras · 10 disparos · 1 falha");
    EXPECT_EQ(RuleReading::metricsSummary({other}), "1 regra · 6 disparos · 0 falhas");
    EXPECT_TRUE(RuleReading::hasEnabledRule({never, other}));
    EXPECT_FALSE(RuleReading::hasEnabledRule({other}));
}

TEST_F(RuleReadingTest, ASuggestionReadsItsMatchAndFigures)
{
    // No date of a last occurrence is set, which is why the fourth chip ends in a dash.
    AttributionRuleSuggestion suggestion{.field = AttributionRuleField::domain,
                                         .matchText = QStringLiteral("GitHub.com"),
                                         .occurrenceCount = 3,
                                         .confidence = 0.94,
                                         .score = 85};
    EXPECT_EQ(RuleReading::suggestionMatchText(suggestion), "Domínio contem \"GitHub.com\"");
    const auto chips = RuleReading::suggestionChips(suggestion);
    ASSERT_EQ(chips.size(), 4);
    EXPECT_EQ(chips[0], qMakePair(QStringLiteral("Prioridade"), QStringLiteral("85/100")));
    // Formatted through the helper instead of a literal, so the expectation follows the helper's
    // number format.
    EXPECT_EQ(chips[1].second, twoDecimals(0.94));
    EXPECT_EQ(chips[2].second, "3");
    EXPECT_EQ(chips[3], qMakePair(QStringLiteral("Última"), QStringLiteral("—")));
}

} // namespace
