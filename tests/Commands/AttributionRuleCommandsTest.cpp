#include "Commands/AttributionRuleCommands.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleTrigger.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

const QDateTime learnedRulesMade = TestSupport::utc(2026, 3, 2, 12);

// A rule as an earlier version learned it for "github.com", assigning to a task.
struct LearnedRuleParts {
    AttributionRule* rule;
    RuleTrigger* trigger;
    RuleAction* action;
    IssueTask* target;
};

class LearnedRuleNameTest : public ::testing::Test {
protected:
    LearnedRuleParts
    learnedRule(const QString& name = QStringLiteral("Aprendida: Dominio github.com"))
    {
        auto* rule = store.insert<AttributionRule>(AttributionRule::Fields{.name = name});
        auto* trigger = store.insert<RuleTrigger>(RuleTrigger::Fields{
            .fieldRawValue = QStringLiteral("domain"), .value = QStringLiteral("github.com")});
        trigger->setRule(rule);
        IssueTask* target = records.task(QStringLiteral("Revisar PRs"));
        auto* action = store.insert<RuleAction>(RuleAction::Fields{.task = target});
        action->setRule(rule);
        return {rule, trigger, action, target};
    }

    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, learnedRulesMade};
};

} // namespace

TEST_F(LearnedRuleNameTest, aRuleLearnedByAnEarlierVersionGetsTheAccentedName)
{
    const LearnedRuleParts parts = learnedRule();
    EXPECT_EQ(IssueCommands::localizedLegacyLearnedRuleName(*parts.rule),
              QStringLiteral("Aprendida: Domínio github.com"));
    EXPECT_EQ(parts.rule->name(), QStringLiteral("Aprendida: Dominio github.com"));

    // Unknown stored values read as the first case, which is what such a rule holds.
    parts.rule->setLogicRawValue(QStringLiteral("todas"));
    parts.trigger->setOperatorRawValue(QStringLiteral("contem"));
    parts.action->setKindRawValue(QStringLiteral("atribuir"));
    EXPECT_EQ(IssueCommands::localizedLegacyLearnedRuleName(*parts.rule),
              QStringLiteral("Aprendida: Domínio github.com"));

    // The project alone is enough once the task is gone.
    parts.action->setProject(records.project(QStringLiteral("Projeto")));
    store.context().remove(parts.target);
    EXPECT_TRUE(IssueCommands::localizedLegacyLearnedRuleName(*parts.rule).has_value());
}

TEST_F(LearnedRuleNameTest, everyOtherRuleKeepsItsName)
{
    struct Case {
        const char* what;
        std::function<void(Store::ModelContext&, const LearnedRuleParts&)> change;
    };
    const std::vector<Case> cases = {
        {"already accented",
         [](Store::ModelContext&, const LearnedRuleParts& p) {
             p.rule->setName(QStringLiteral("Aprendida: Domínio github.com"));
         }},
        {"no domain after the prefix",
         [](Store::ModelContext&, const LearnedRuleParts& p) {
             p.rule->setName(QStringLiteral("Aprendida: Dominio "));
         }},
        {"other letter case",
         [](Store::ModelContext&, const LearnedRuleParts& p) {
             p.rule->setName(QStringLiteral("aprendida: dominio github.com"));
         }},
        {"logic any",
         [](Store::ModelContext&, const LearnedRuleParts& p) {
             p.rule->setLogicRawValue(QStringLiteral("any"));
         }},
        {"trigger on another field",
         [](Store::ModelContext&, const LearnedRuleParts& p) {
             p.trigger->setFieldRawValue(QStringLiteral("app_name"));
         }},
        {"trigger equals",
         [](Store::ModelContext&, const LearnedRuleParts& p) {
             p.trigger->setOperatorRawValue(QStringLiteral("equals"));
         }},
        {"trigger value differs",
         [](Store::ModelContext&, const LearnedRuleParts& p) {
             p.trigger->setValue(QStringLiteral("gitlab.com"));
         }},
        {"two triggers",
         [](Store::ModelContext& context, const LearnedRuleParts& p) {
             context
                 .insert(std::make_unique<RuleTrigger>(
                     RuleTrigger::Fields{.fieldRawValue = QStringLiteral("domain"),
                                         .value = QStringLiteral("github.com")}))
                 ->setRule(p.rule);
         }},
        {"action of another kind",
         [](Store::ModelContext&, const LearnedRuleParts& p) {
             p.action->setKindRawValue(QStringLiteral("add_tag"));
         }},
        {"two actions",
         [](Store::ModelContext& context, const LearnedRuleParts& p) {
             context.insert(std::make_unique<RuleAction>(RuleAction::Fields{.task = p.target}))
                 ->setRule(p.rule);
         }},
        {"target task deleted, no project",
         [](Store::ModelContext& context, const LearnedRuleParts& p) { context.remove(p.target); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const LearnedRuleParts parts = learnedRule();
        c.change(store.context(), parts);
        EXPECT_EQ(IssueCommands::localizedLegacyLearnedRuleName(*parts.rule), std::nullopt);
    }
}
