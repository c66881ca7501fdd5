/*
 * Checks the model behind a rule's detail screen, from edits of triggers and actions to the
 * figures, advice and history it derives. The fixture stores one rule and builds the model over
 * it, with a write gate on the same context and a clock that stands still. Tests change the rule
 * or insert execution events, then compare what the model returns; the history test saves and
 * reloads first. The step symbols are checked apart, on events that belong to no store.
 */
#include "ActivityScreens/RuleDetailModel.h"
#include "ActivityScreens/ActivityRecords.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleExecutionEvent.h"
#include "Model/Rules/RuleTrigger.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "StoreWriteGate.h"
#include "TestScreenContext.h"
#include "TestStore.h"
#include "TestTime.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// The instant the fixture's clock shows, and so the updatedAt value expected after an edit.
const QDateTime ruleEditStamp = TestSupport::utc(2026, 3, 2, 12);

class RuleDetailModelTest : public ::testing::Test {
protected:
    // Dates the rule two months before the clock. Without that gap, a test could not tell a fresh
    // edit stamp from the time the rule was inserted.
    RuleDetailModelTest()
        : rule(store.insert<AttributionRule>()), gate(store.context()), model(*rule, records, gate)
    {
        store.context().setClock(clock);
        rule->setUpdatedAt(TestSupport::utc(2026, 1, 1, 0));
    }

    // Stores one event of the fixture's rule, at the given minute past ten, without saving.
    // Position becomes the sort order inside its execution, so tests can insert steps out of
    // order.
    RuleExecutionEvent* step(const char* execution, int minute, int position, const char* stage,
                             const char* outcome = "success")
    {
        return store.insert<RuleExecutionEvent>(
            RuleExecutionEvent::Fields{.executionID = QString::fromUtf8(execution),
                                       .ruleStableID = rule->stableID(),
                                       .occurredAt = TestSupport::utc(2026, 3, 2, 10, minute),
                                       .stageRawValue = QString::fromUtf8(stage),
                                       .outcomeRawValue = QString::fromUtf8(outcome),
                                       .sortOrder = position});
    }

    // Declared ahead of the store, so it is destroyed after the context that is given it.
    const Platform::ManualClock clock{ruleEditStamp};
    TestSupport::TestStore store;
    TestSupport::TestScreenContext screens{store.context()};
    ActivityRecords records{screens};
    // Has to precede the model, whose constructor argument dereferences this pointer.
    AttributionRule* rule;
    StoreWriteGate gate;
    RuleDetailModel model;
};

TEST_F(RuleDetailModelTest, NewTriggersAndActionsGoPastTheHighestPositionAndStampTheRule)
{
    RuleTrigger* first = model.addTrigger();
    EXPECT_EQ(first->sortOrder(), 0);
    EXPECT_EQ(first->fieldRawValue(), "app_name");
    EXPECT_EQ(first->startHour(), 9);
    EXPECT_EQ(rule->updatedAt(), ruleEditStamp);
    EXPECT_FALSE(model.showsLogicPicker());
    RuleTrigger* middle = model.addTrigger();
    model.addTrigger();
    EXPECT_TRUE(model.canRemoveTriggers());
    model.removeTrigger(middle);
    // The positions were 0, 1 and 2 before the middle one was removed. The next is the highest
    // plus one, 3; taking the count, 2, would collide with the trigger still at that position.
    EXPECT_EQ(model.addTrigger()->sortOrder(), 3);

    RuleAction* action = model.addAction();
    EXPECT_EQ(action->kindRawValue(), "assign");
    EXPECT_EQ(action->confidence(), 0.95);
    EXPECT_EQ(action->reviewStatusRawValue(), std::nullopt);
    EXPECT_FALSE(model.canRemoveActions());
    ASSERT_TRUE(store.context().save().ok());
    // Four triggers were added and one removed.
    EXPECT_EQ(rule->triggers().size(), 3);
}

TEST_F(RuleDetailModelTest, TheRateAndTheAdviceFollowTheCounters)
{
    // The rate is matches less failures over matches, held at zero: 5 and 1 give 80%, 3 and 5 give
    // 0% and not a negative figure. Without matches there is no rate, even with failures on
    // record. Advice lines add up in a fixed order, and the consistent line appears when no other
    // applies. A confidence of exactly 0.85 draws no advice; 0.8 does.
    const struct {
        const char* label;
        bool enabled;
        qint64 matches, failures;
        double confidence;
        QString rate;
        QStringList advice;
    } cases[] = {
        {"never run",
         true,
         0,
         0,
         0.9,
         "Dados insuficientes",
         {"Execute a regra em atividades recentes para validar os gatilhos."}},
        {"off, never run, corrected",
         false,
         0,
         2,
         0.9,
         "Dados insuficientes",
         {"Ative a regra para voltar a processar novos eventos.",
          "Execute a regra em atividades recentes para validar os gatilhos.",
          "Revise os erros e torne os gatilhos mais específicos antes da próxima execução."}},
        {"more corrections than runs",
         true,
         3,
         5,
         0.9,
         QLocale().toString(0) + "%",
         {"Revise os erros e torne os gatilhos mais específicos antes da próxima execução."}},
        {"low confidence",
         true,
         5,
         1,
         0.8,
         QLocale().toString(80) + "%",
         {"Revise os erros e torne os gatilhos mais específicos antes da próxima execução.",
          "A confiança abaixo de 85% envia resultados para revisão; ajuste-a somente após "
          "conferir o histórico."}},
        {"consistent",
         true,
         3,
         0,
         0.85,
         QLocale().toString(100) + "%",
         {"A configuração está consistente com o histórico disponível."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        rule->setIsEnabled(c.enabled);
        rule->setMatchCount(c.matches);
        rule->setFailureCount(c.failures);
        // The rows share one rule, so actions left from the row before would bring their
        // confidence into this one's advice.
        for (RuleAction* action : rule->actions())
            store.context().remove(action);
        // A low row gets two low actions, 0.8 and 0.7, while its expected list names the
        // confidence advice once. The line must not repeat for each action.
        for (const double confidence :
             {c.confidence, c.confidence < 0.85 ? c.confidence - 0.1 : c.confidence})
            model.addAction()->setConfidence(confidence);
        model.addAction()->setKindRawValue(QStringLiteral("create_task"));
        EXPECT_EQ(model.successRateText(), c.rate);
        EXPECT_EQ(model.improvementSuggestions(), c.advice);
    }
    // The last row left the match count at 3, yet the rule still reads as not executed, so this
    // text does not come from the counter.
    EXPECT_EQ(model.usageRows().last().second, "Ainda não executada");
}

TEST_F(RuleDetailModelTest, ExecutionsReadNewestFirstAndOnlyFailedResultsCountAsErrors)
{
    // Executions a and b both happen at minute 5 and c at minute 1. The steps of b go in as
    // positions 0, 2, 1, so insertion order cannot pass for sorted order.
    const QList<RuleExecutionEvent*> steps{
        step("a", 5, 0, "trigger"),           step("a", 5, 1, "action", "failure"),
        step("b", 5, 0, "trigger"),           step("b", 5, 2, "result", "failure"),
        step("b", 5, 1, "result", "failure"), step("c", 1, 0, "result", "success"),
    };
    // Another rule's step is not this one's.
    store.insert<RuleExecutionEvent>(
        RuleExecutionEvent::Fields{.ruleStableID = QStringLiteral("outra")});
    ASSERT_TRUE(store.context().save());
    model.reload();
    const QList<RuleExecutionGroup> groups = model.historyGroups();
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].id, "b");
    // Within a group the highest position comes first: 2, 1, 0. Between groups the later time
    // leads, and the tie at minute 5 puts b ahead of a.
    EXPECT_EQ(groups[0].events, (QList{steps[3], steps[4], steps[2]}));
    EXPECT_EQ(groups[1].id, "a");
    EXPECT_EQ(groups[2].id, "c");
    // Execution b has two failed results but counts once. Execution a failed in an action step,
    // which is not a result and adds nothing.
    EXPECT_EQ(model.executionErrorCount(), 1);

    EXPECT_EQ(model.modeButtonTitle(), "Ver histórico da regra");
    model.toggleHistory();
    EXPECT_EQ(model.modeButtonSymbol(), "chevron.left");
}

TEST(RuleExecutionStepSymbols, EachStepHasTheSymbolOfItsStageKindAndOutcome)
{
    // The stage decides first, and an unknown one looks like a trigger. An action takes the symbol
    // of its kind, even when it failed, with the gear for an unknown kind. A result looks at the
    // outcome: failure gives the cross, and "information" shares the checkmark.
    const struct {
        const char* stage;
        const char* kind;
        const char* outcome;
        const char* symbol;
    } cases[] = {
        {"trigger", "", "success", "point.3.connected.trianglepath.dotted"},
        {"???", "", "???", "point.3.connected.trianglepath.dotted"},
        {"action", "assign", "success", "link"},
        {"action", "set_review_status", "success", "arrow.left.arrow.right.circle"},
        {"action", "add_tag", "failure", "tag"},
        {"action", "create_task", "success", "checklist"},
        {"action", "notify", "success", "bell"},
        {"action", "launch", "success", "gearshape.2"},
        {"result", "", "failure", "xmark.octagon.fill"},
        {"result", "", "information", "checkmark"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.symbol);
        const RuleExecutionEvent event(RuleExecutionEvent::Fields{
            .stageRawValue = c.stage, .outcomeRawValue = c.outcome, .actionKindRawValue = c.kind});
        EXPECT_EQ(RuleExecutionHistory::stepSymbol(event), QString::fromUtf8(c.symbol));
    }
    // An event that carries no application still gets a readable title.
    EXPECT_EQ(RuleExecutionHistory::appTitle(RuleExecutionEvent()), "Aplicativo desconhecido");
}

} // namespace
