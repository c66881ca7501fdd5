/*
 * Exercises the actions behind the rules screen: selecting, deleting, applying and adding rules,
 * and accepting suggestions. Each test builds a store, a window state over its context and a
 * recording notification centre, then checks the outcome in the state, the context or the stored
 * objects. Three of the tests first try the action between beginReset() and finishReset(), where
 * it must change nothing, and then repeat it once the reset is over.
 */
#include "ActivityScreens/AttributionRuleActions.h"
#include "App/MainWindow/MainWindowState.h"
#include "Commands/RuleNotificationScheduler.h"
#include "Model/Account/LocalAccountLifecycle.h"
#include "Model/Activity/ActivitySegment.h"
#include "Model/Notices/AppNotification.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/AttributionRuleSuggestion.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Notifications/RecordingNotificationCenter.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

// The notices the rules leave, posted to a recording centre.
struct RuleNotices {
    explicit RuleNotices(const Platform::Clock& clock) : center(clock) {}

    Platform::RecordingNotificationCenter center;
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    // Built from the two members above, so it has to stay declared after them: members are
    // initialized in declaration order.
    RuleNotificationScheduler scheduler{center, *defaults};
};

} // namespace

TEST(AttributionRuleActionsTest, ARuleOpensAloneAndOnlyItsOwnDeletionClearsIt)
{
    TestSupport::TestStore store;
    MainWindowState state{store.context(), nullptr};
    RuleNotices notices{store.context().clock()};
    AttributionRuleActions actions{state, notices.scheduler};
    auto* shown = store.insert<AttributionRule>();
    auto* other = store.insert<AttributionRule>();
    auto* task = store.insert<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Ligar")});
    ASSERT_TRUE(store.context().save().ok());

    // A task is selected first so that selecting the rule has something to clear; the detail side
    // shows one or the other.
    state.setSelectedTask(task);
    actions.selectRule(shown);
    EXPECT_EQ(state.selectedRule(), shown);
    EXPECT_EQ(state.selectedTask(), nullptr);

    {
        // The refused deletion returns nothing, so it is seen only by its traces: the reset
        // message in the state and a context without changes.
        const auto lease = LocalAccountLifecycle::beginReset();
        actions.deleteAttributionRule(shown);
        LocalAccountLifecycle::finishReset(*lease);
    }
    EXPECT_EQ(state.infoMessage(), LocalAccountLifecycle::resetInProgressMessage);
    EXPECT_FALSE(store.context().hasChanges());

    // Deleting a rule that is not the selected one must leave the selection alone; only the next
    // deletion, of the shown rule, may clear it.
    actions.deleteAttributionRule(other);
    EXPECT_EQ(state.selectedRule(), shown);
    actions.deleteAttributionRule(shown);
    EXPECT_EQ(state.selectedRule(), nullptr);
    ASSERT_TRUE(store.context().save().ok());
    EXPECT_EQ(store.context().fetchCount<AttributionRule>(), 0);
}

TEST(AttributionRuleActionsTest, ApplyingTheRulesAssignsSegmentsAndLeavesANotice)
{
    TestSupport::TestStore store;
    MainWindowState state{store.context(), nullptr};
    RuleNotices notices{store.context().clock()};
    AttributionRuleActions actions{state, notices.scheduler};
    auto* task = store.insert<IssueTask>(IssueTask::Fields{.title = QStringLiteral("Ligar")});
    // No trigger is added to this rule, and the result of 1 further down shows that it still
    // matches a blank segment.
    auto* rule =
        store.insert<AttributionRule>(AttributionRule::Fields{.name = QStringLiteral("Tudo")});
    // The link is made from the action's side; it is what gives the rule a task to assign.
    store.insert<RuleAction>(RuleAction::Fields{.task = task})->setRule(rule);
    auto* segment = store.insert<ActivitySegment>();

    {
        const auto lease = LocalAccountLifecycle::beginReset();
        // The return value counts assigned segments, so 0 here and 1 after the reset describe the
        // same single segment.
        EXPECT_EQ(actions.applyAttributionRules(), 0);
        LocalAccountLifecycle::finishReset(*lease);
    }
    EXPECT_EQ(segment->task(), nullptr) << "nothing runs during a reset";

    EXPECT_EQ(actions.applyAttributionRules(), 1);
    EXPECT_EQ(segment->task(), task);
    ASSERT_TRUE(store.context().save().ok());
    ASSERT_EQ(state.queries().appNotifications().size(), 1);
    // The count goes into the title in its singular form: one segment gives "1 atividade".
    EXPECT_EQ(state.queries().appNotifications().first()->title(), "Regras atribuíram 1 atividade");
}

TEST(AttributionRuleActionsTest, TheFormAndASuggestionMakeARuleOnceAndNothingDuringAReset)
{
    TestSupport::TestStore store;
    MainWindowState state{store.context(), nullptr};
    RuleNotices notices{store.context().clock()};
    AttributionRuleActions actions{state, notices.scheduler};
    auto* project = store.insert<Project>(Project::Fields{.name = QStringLiteral("Site")});
    ASSERT_TRUE(store.context().save().ok());
    // The same drafts serve the refused, the accepted and the duplicate call, so only the reset
    // and the name differ between them.
    const QList<RuleTriggerDraft> triggers{{.value = QStringLiteral("github")}};
    const QList<RuleActionDraft> assign{{.project = project}};
    const AttributionRuleSuggestion suggestion{.field = AttributionRuleField::domain,
                                               .matchText = QStringLiteral("GitHub.com"),
                                               .project = project,
                                               .occurrenceCount = 2,
                                               .confidence = 0.9};
    {
        const auto lease = LocalAccountLifecycle::beginReset();
        EXPECT_FALSE(
            actions.addAttributionRule(QStringLiteral("GitHub"), RuleLogic::all, triggers, assign));
        EXPECT_FALSE(actions.acceptAttributionRuleSuggestion(suggestion));
        LocalAccountLifecycle::finishReset(*lease);
    }
    EXPECT_EQ(state.infoMessage(), LocalAccountLifecycle::resetInProgressMessage);
    // Both refusals come before anything is inserted, so no half-made rule waits for a later save.
    EXPECT_FALSE(store.context().hasChanges());

    // The spaces around the name are trimmed: " GitHub " is read back below as "GitHub".
    EXPECT_TRUE(
        actions.addAttributionRule(QStringLiteral(" GitHub "), RuleLogic::any, triggers, assign));
    // With equal triggers and actions, a name that differs only in case does not make a new rule.
    EXPECT_FALSE(
        actions.addAttributionRule(QStringLiteral("github"), RuleLogic::any, triggers, assign));
    // This rule's trigger text is "GitHub.com", not "github", so it does not count as equal to the
    // one from the form.
    EXPECT_TRUE(actions.acceptAttributionRuleSuggestion(suggestion));
    EXPECT_FALSE(actions.acceptAttributionRuleSuggestion(suggestion)) << "an equal rule exists";
    EXPECT_FALSE(store.context().hasChanges()) << "each new rule is saved at once";

    const QList<AttributionRule*> rules = AttributionRuleActions::rulesByName(store.context());
    // Two of the four calls after the reset made a rule. The list comes sorted by name, which puts
    // "Aprendida" before "GitHub" although it was made later.
    ASSERT_EQ(rules.size(), 2);
    EXPECT_EQ(rules[0]->name(), "Aprendida: Domínio GitHub.com");
    ASSERT_EQ(rules[0]->triggers().size(), 1);
    EXPECT_EQ(rules[0]->triggers().first()->value(), "GitHub.com");
    // The suggestion carries no hours; 9 and 18 are filled in while the rule is made.
    EXPECT_EQ(rules[0]->triggers().first()->startHour(), 9);
    EXPECT_EQ(rules[0]->triggers().first()->endHour(), 18);
    // Exact comparison of doubles holds because the suggestion's value is passed on without
    // arithmetic.
    EXPECT_EQ(rules[0]->actions().first()->confidence(), 0.9);
    EXPECT_EQ(rules[1]->name(), "GitHub");
    EXPECT_EQ(rules[1]->logic(), RuleLogic::any);
}

TEST(AttributionRuleActionsTest, ASuggestionForATaskIsAcceptedOnceWhenTheRuleStoresItsProject)
{
    TestSupport::TestStore store;
    MainWindowState state{store.context(), nullptr};
    RuleNotices notices{store.context().clock()};
    AttributionRuleActions actions{state, notices.scheduler};
    auto* project = store.insert<Project>(Project::Fields{.name = QStringLiteral("Site")});
    auto* task = store.insert<IssueTask>(
        IssueTask::Fields{.title = QStringLiteral("Contrato"), .project = project});
    ASSERT_TRUE(store.context().save().ok());
    // Only the task is set here and the project is left empty, while the rule made from it stores
    // the task's project.
    const AttributionRuleSuggestion suggestion{.field = AttributionRuleField::domain,
                                               .matchText = QStringLiteral("docs.com"),
                                               .task = task,
                                               .occurrenceCount = 2,
                                               .confidence = 0.9};

    EXPECT_TRUE(actions.acceptAttributionRuleSuggestion(suggestion));
    // The check for an equal rule has to resolve the task to its project first. Comparing the
    // suggestion's own empty project with the stored one would miss the match and make a second
    // rule.
    EXPECT_FALSE(actions.acceptAttributionRuleSuggestion(suggestion));
    const QList<AttributionRule*> rules = AttributionRuleActions::rulesByName(store.context());
    ASSERT_EQ(rules.size(), 1);
    EXPECT_EQ(rules.first()->actions().first()->project(), project);
}
