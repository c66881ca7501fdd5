#include "Commands/AttributionRuleCommands.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleActionDraft.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Rules/RuleTriggerDraft.h"
#include "Platform/Core/Result.h"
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

namespace {

const QDateTime ruleCreatedAt = TestSupport::utc(2026, 3, 9, 15);

class RuleCreationTest : public ::testing::Test {
protected:
    AttributionRule* insert(const QString& name, const QList<RuleTriggerDraft>& triggers,
                            const QList<RuleActionDraft>& actions, RuleLogic logic = RuleLogic::all)
    {
        return IssueCommands::insertAttributionRule(name, logic, triggers, actions, existing,
                                                    store.context(), ruleCreatedAt);
    }
    static RuleTriggerDraft trigger(AttributionRuleField field, const QString& value,
                                    MatchOperator matchOperator = MatchOperator::contains,
                                    int startHour = 9, int endHour = 18)
    {
        RuleTriggerDraft draft;
        draft.field = field;
        draft.matchOperator = matchOperator;
        draft.value = value;
        draft.startHour = startHour;
        draft.endHour = endHour;
        return draft;
    }
    static RuleActionDraft action(RuleActionKind kind, const QString& tagValue = {})
    {
        RuleActionDraft draft;
        draft.kind = kind;
        draft.tagValue = tagValue;
        return draft;
    }
    RuleActionDraft assign(IssueTask* task, Project* project = nullptr, double confidence = 0.9)
    {
        RuleActionDraft draft = action(RuleActionKind::assign);
        draft.task = task;
        draft.project = project;
        draft.confidence = confidence;
        return draft;
    }
    template <class T> static QList<T*> byPosition(QList<T*> items)
    {
        std::sort(items.begin(), items.end(),
                  [](const T* a, const T* b) { return a->sortOrder() < b->sortOrder(); });
        return items;
    }

    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, learnedRulesMade};
    QList<AttributionRule*> existing;
};

} // namespace

TEST_F(RuleCreationTest, DraftsBecomeARuleWithTriggersAndActionsInOrder)
{
    Project* project = records.project(QStringLiteral("Horavist"));
    IssueTask* task = records.task(QStringLiteral("Privacidade"), project);
    RuleActionDraft create = action(RuleActionKind::createTask, QStringLiteral(" Revisar "));
    create.project = project;
    create.task = task;
    create.createTaskPriority = TaskPriority::high;
    create.createTaskExecutionStatus = ExecutionStatus::doing;
    RuleActionDraft review = action(RuleActionKind::setReviewStatus);
    review.reviewStatus = ActivityReviewStatus::needsReview;
    review.confidence = 0.5;
    review.task = task;

    AttributionRule* rule = insert(
        QStringLiteral("  Docs  "),
        {trigger(AttributionRuleField::timeWindow, QStringLiteral("x"), MatchOperator::equals, -3,
                 30),
         trigger(AttributionRuleField::duration, QStringLiteral(" +45 "), MatchOperator::equals),
         trigger(AttributionRuleField::windowTitle, QStringLiteral(" Docs "),
                 MatchOperator::atMost),
         trigger(AttributionRuleField::timeWindow, {}, MatchOperator::contains, 20, 8)},
        {assign(task, nullptr, 1.4), review, create,
         action(RuleActionKind::addTag, QStringLiteral(" foco ")),
         action(RuleActionKind::notify, QStringLiteral(" Oi "))},
        RuleLogic::any);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->name(), "Docs");
    EXPECT_TRUE(rule->isEnabled());
    EXPECT_EQ(rule->logicRawValue(), "any");
    EXPECT_EQ(rule->matchCount(), 0);
    EXPECT_EQ(rule->failureCount(), 0);
    EXPECT_EQ(rule->lastAppliedAt(), std::nullopt);
    EXPECT_EQ(rule->createdAt(), ruleCreatedAt);
    EXPECT_FALSE(QUuid::fromString(rule->stableID()).isNull());

    const QList<RuleTrigger*> triggers = byPosition(rule->triggers());
    ASSERT_EQ(triggers.size(), 4);
    const struct {
        const char* field;
        const char* op;
        const char* value;
        qint64 start;
        qint64 end;
    } expectedTriggers[] = {
        {"time_window", "contains", "", 0, 23},
        {"duration", "at_least", "+45", 9, 18},
        {"window_title", "contains", "Docs", 9, 18},
        {"time_window", "contains", "", 20, 8},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(triggers[i]->sortOrder(), i);
        EXPECT_EQ(triggers[i]->fieldRawValue(), expectedTriggers[i].field);
        EXPECT_EQ(triggers[i]->operatorRawValue(), expectedTriggers[i].op);
        EXPECT_EQ(triggers[i]->value(), expectedTriggers[i].value);
        EXPECT_EQ(triggers[i]->startHour(), expectedTriggers[i].start);
        EXPECT_EQ(triggers[i]->endHour(), expectedTriggers[i].end);
    }

    const QList<RuleAction*> actions = byPosition(rule->actions());
    ASSERT_EQ(actions.size(), 5);
    const struct {
        const char* kind;
        IssueTask* task;
        Project* project;
        double confidence;
        std::optional<QString> status;
    } expectedActions[] = {
        {"assign", task, project, 1.0, std::nullopt},
        {"set_review_status", nullptr, nullptr, 0.95, QStringLiteral("needs_review")},
        {"create_task", nullptr, project, 0.95, std::nullopt},
        {"add_tag", nullptr, nullptr, 0.95, std::nullopt},
        {"notify", nullptr, nullptr, 0.95, std::nullopt},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actions[i]->sortOrder(), i);
        EXPECT_EQ(actions[i]->kindRawValue(), expectedActions[i].kind);
        EXPECT_EQ(actions[i]->task(), expectedActions[i].task);
        EXPECT_EQ(actions[i]->project(), expectedActions[i].project);
        EXPECT_DOUBLE_EQ(actions[i]->confidence(), expectedActions[i].confidence);
        EXPECT_EQ(actions[i]->reviewStatusRawValue(), expectedActions[i].status);
    }
    EXPECT_EQ(actions[0]->tagValue(), "");
    EXPECT_EQ(CreateTaskRulePayload::decode(actions[2]->tagValue()),
              (CreateTaskRulePayload{"Revisar", "Alta", "Em progresso"}));
    EXPECT_EQ(actions[3]->tagValue(), "foco");
    EXPECT_EQ(actions[4]->tagValue(), "Oi");
}

TEST_F(RuleCreationTest, AnyFailedCheckRefusesTheWholeRule)
{
    IssueTask* task = records.task(QStringLiteral("Privacidade"));
    existing.append(store.insert<AttributionRule>(
        AttributionRule::Fields{.name = QStringLiteral("Docs"), .isEnabled = false}));
    const RuleTriggerDraft valid = trigger(AttributionRuleField::domain, QStringLiteral("docs"));
    const RuleActionDraft assignTask = assign(task);
    const struct {
        const char* what;
        QString name;
        QList<RuleTriggerDraft> triggers;
        QList<RuleActionDraft> actions;
    } cases[] = {
        {"blank name", QStringLiteral(" \n "), {valid}, {assignTask}},
        {"name of a disabled rule in other case", QStringLiteral(" DOCS "), {valid}, {assignTask}},
        {"no trigger", QStringLiteral("Nova"), {}, {assignTask}},
        {"second trigger invalid",
         QStringLiteral("Nova"),
         {valid, trigger(AttributionRuleField::domain, QStringLiteral("  "))},
         {assignTask}},
        {"duration with a unit",
         QStringLiteral("Nova"),
         {trigger(AttributionRuleField::duration, QStringLiteral("10min"))},
         {assignTask}},
        {"no action", QStringLiteral("Nova"), {valid}, {}},
        {"assign without destination",
         QStringLiteral("Nova"),
         {valid},
         {assignTask, assign(nullptr)}},
        {"tag of 21 characters",
         QStringLiteral("Nova"),
         {valid},
         {action(RuleActionKind::addTag, QStringLiteral(" 123456789012345678901 "))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(insert(c.name, c.triggers, c.actions), nullptr);
        EXPECT_EQ(store.context().fetchCount<AttributionRule>(), 1);
        EXPECT_EQ(store.context().fetchCount<RuleTrigger>(), 0);
        EXPECT_EQ(store.context().fetchCount<RuleAction>(), 0);
    }

    EXPECT_NE(
        insert(QStringLiteral("Dócs"), {valid},
               {action(RuleActionKind::addTag, QStringLiteral(" ação-é-123456789012e\u0301 ")),
                action(RuleActionKind::createTask), action(RuleActionKind::notify)}),
        nullptr)
        << "an accent makes another name; 20 characters (21 code units) pass; empty titles and "
           "messages too";
}

TEST_F(RuleCreationTest, ASuggestionBecomesAOneTriggerAssignRule)
{
    Project* project = records.project(QStringLiteral("Horavist"));
    IssueTask* task = records.task(QStringLiteral("Privacidade"), project);
    using F = AttributionRuleField;
    const struct {
        const char* what;
        F field;
        const char* text;
        const char* op;
        const char* value;
    } cases[] = {
        {"domain", F::domain, " github.com ", "contains", "github.com"},
        {"duration", F::duration, "30", "at_least", "30"},
        {"time window without text", F::timeWindow, "", "contains", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto made = IssueCommands::makeAttributionRule(QStringLiteral(" Aprendida "), c.field,
                                                       QString::fromUtf8(c.text), -1, 24, task,
                                                       nullptr, 1.3, ruleCreatedAt);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->rule->name(), "Aprendida");
        EXPECT_EQ(made->rule->logicRawValue(), "all");
        ASSERT_EQ(made->triggers.size(), 1u);
        EXPECT_EQ(made->triggers[0]->rule(), made->rule.get());
        EXPECT_EQ(made->triggers[0]->fieldRawValue(), rawValue(c.field));
        EXPECT_EQ(made->triggers[0]->operatorRawValue(), c.op);
        EXPECT_EQ(made->triggers[0]->value(), c.value);
        EXPECT_EQ(made->triggers[0]->startHour(), 0);
        EXPECT_EQ(made->triggers[0]->endHour(), 23);
        ASSERT_EQ(made->actions.size(), 1u);
        EXPECT_EQ(made->actions[0]->kind(), RuleActionKind::assign);
        EXPECT_EQ(made->actions[0]->task(), task);
        EXPECT_EQ(made->actions[0]->project(), project);
        EXPECT_DOUBLE_EQ(made->actions[0]->confidence(), 1.0);
        EXPECT_EQ(made->actions[0]->reviewStatusRawValue(), std::nullopt);
    }
    EXPECT_EQ(store.context().fetchCount<AttributionRule>(), 0) << "nothing is inserted";

    EXPECT_FALSE(IssueCommands::makeAttributionRule({}, F::domain, QStringLiteral("a"), 9, 18, task,
                                                    nullptr, 1, ruleCreatedAt));
    EXPECT_FALSE(IssueCommands::makeAttributionRule(QStringLiteral("n"), F::domain,
                                                    QStringLiteral(" "), 9, 18, task, nullptr, 1,
                                                    ruleCreatedAt));
    EXPECT_FALSE(IssueCommands::makeAttributionRule(QStringLiteral("n"), F::domain,
                                                    QStringLiteral("a"), 9, 18, nullptr, nullptr, 1,
                                                    ruleCreatedAt));

    auto made =
        IssueCommands::makeAttributionRule(QStringLiteral("n"), F::domain, QStringLiteral("a"), 9,
                                           18, task, nullptr, 1, ruleCreatedAt);
    AttributionRule* inserted = std::move(*made).insertInto(store.context());
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(inserted->triggers().size(), 1);
    EXPECT_EQ(inserted->actions().size(), 1);
}

TEST_F(RuleCreationTest, AnExistingRuleIsFoundByItsFirstTriggerAndAction)
{
    Project* project = records.project(QStringLiteral("Horavist"));
    Project* other = records.project(QStringLiteral("Outro"));
    IssueTask* task = records.task(QStringLiteral("Privacidade"));
    auto made = IssueCommands::makeAttributionRule(
        QStringLiteral("r"), AttributionRuleField::domain, QStringLiteral("GitHub.com"), 9, 18,
        task, project, 1, ruleCreatedAt);
    AttributionRule* rule = std::move(*made).insertInto(store.context());
    rule->setIsEnabled(false);
    // A later trigger on another domain does not count: only the first one does.
    store
        .insert<RuleTrigger>(RuleTrigger::Fields{rawValue(AttributionRuleField::domain),
                                                 rawValue(MatchOperator::contains),
                                                 QStringLiteral("gitlab.com"), 9, 18, 1})
        ->setRule(rule);
    const QList<AttributionRule*> rules{
        store.insert<AttributionRule>(AttributionRule::Fields{.name = QStringLiteral("vazia")}),
        rule};
    using F = AttributionRuleField;
    EXPECT_TRUE(IssueCommands::hasExistingRule(F::domain, QStringLiteral("github.COM"), task,
                                               project, rules));
    EXPECT_FALSE(IssueCommands::hasExistingRule(F::domain, QStringLiteral("gitlab.com"), task,
                                                project, rules));
    EXPECT_FALSE(IssueCommands::hasExistingRule(F::domain, QStringLiteral("github.com"), task,
                                                other, rules));
    EXPECT_FALSE(IssueCommands::hasExistingRule(F::domain, QStringLiteral("github.com"), task,
                                                nullptr, rules));
    EXPECT_FALSE(IssueCommands::hasExistingRule(F::appName, QStringLiteral("github.com"), task,
                                                project, rules));
}
