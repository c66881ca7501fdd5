#include "ActivityScreens/NewRuleForm.h"
#include "ActivityScreens/AttributionRulesPageModel.h"
#include "ActivityScreensTestHost.h"
#include "Commands/AttributionRuleCommands.h"
#include "Model/Rules/AttributionRule.h"
#include "Platform/Core/Result.h"
#include "Platform/Store/ModelContext.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <gtest/gtest.h>

namespace {

// Replaces both draft lists, so the form holds exactly one trigger and one action and a table row
// can vary one part at a time. The rule logic keeps its default.
NewRuleForm formWith(const QString& name, RuleTriggerDraft trigger, RuleActionDraft action)
{
    NewRuleForm form;
    form.ruleName = name;
    form.triggerDrafts = {trigger};
    form.actionDrafts = {action};
    return form;
}

// A window that runs no rule and makes nothing but what a test tells it to.
class FormRuleWriter : public AttributionRuleWriter {
public:
    void selectRule(AttributionRule*) override {}
    void deleteAttributionRule(AttributionRule*) override {}
    // Changes the record itself, because a test below expects the page's run button to follow the
    // switch without a reload.
    void setRuleEnabled(AttributionRule& rule, bool enabled) override
    {
        rule.switchEnabled(enabled);
    }
    int applyAttributionRules() override { return updated; }
    bool addAttributionRule(const QString&, RuleLogic, const QList<RuleTriggerDraft>&,
                            const QList<RuleActionDraft>&) override
    {
        return false;
    }
    bool acceptAttributionRuleSuggestion(const AttributionRuleSuggestion&) override
    {
        return accepted;
    }

    // The segment count that applyAttributionRules reports; tests set it to choose which message
    // the page shows.
    int updated = 0;
    bool accepted = false;
};

// The window's own rule creation over a real store.
class StoreRuleWriter final : public FormRuleWriter {
public:
    explicit StoreRuleWriter(TestSupport::TestStore& store) : m_store(store) {}
    // Fetches the stored rules on every call and hands them to the command, so a second attempt is
    // judged against the rule the first one inserted. A null record from the command becomes
    // false, which the page reports as a refusal. The counter goes up before the insert, so
    // refused attempts count too.
    bool addAttributionRule(const QString& name, RuleLogic logic,
                            const QList<RuleTriggerDraft>& triggers,
                            const QList<RuleActionDraft>& actions) override
    {
        ++addCalls;
        return IssueCommands::insertAttributionRule(
                   name, logic, triggers, actions, m_store.context().fetch<AttributionRule>(),
                   m_store.context(), TestSupport::utc(2026, 3, 2, 12)) != nullptr;
    }

    int addCalls = 0;

private:
    // Held by reference, so the store has to outlive the writer.
    TestSupport::TestStore& m_store;
};

class NewRuleFormTest : public ::testing::Test {
protected:
    // Members are built in declaration order and each later one takes the store or something made
    // from it. The store must stay first and the page last, or a constructor would receive an
    // object that does not exist yet.
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 2, 12)};
    StoreRuleWriter writer{store};
    ActivityScreensTesting::ScreenRecords screens{store};
    AttributionRulesPageModel page{screens.host, screens.records, writer};
};

TEST(NewRuleFormRules, TheFormIsAcceptableOnlyWithANameValidTriggersAndCompleteActions)
{
    // The drafts hold this project's address, so it is declared ahead of the table and outlives
    // every row.
    Project project(Project::Fields{.name = QStringLiteral("Site")});
    const auto trigger = [](AttributionRuleField field, const QString& value) {
        return RuleTriggerDraft{.field = field, .value = value};
    };
    const auto tag = [](const QString& value) {
        return RuleActionDraft{.kind = RuleActionKind::addTag, .tagValue = value};
    };
    // Sets no kind, so the default applies. The "assign nothing" row uses that same default
    // without a project and is refused, which shows that the target is what makes this draft
    // complete.
    const RuleActionDraft assignProject{.project = &project};
    // Each row pins one edge of the check. Minutes may have spaces around them and a minus sign,
    // so " 30 " and "-5" pass, but "30m" and "2.5" do not. A time window needs no value, since its
    // hours carry the condition. A tag may have 20 characters but not 21, and blanks alone do not
    // count as a name, value or tag. A notify action passes without a message.
    const struct {
        const char* label;
        NewRuleForm form;
        bool acceptable;
    } cases[] = {
        {"blank name",
         formWith("   ", trigger(AttributionRuleField::appName, "Xcode"), assignProject), false},
        {"text trigger",
         formWith("R", trigger(AttributionRuleField::appName, "Xcode"), assignProject), true},
        {"empty text", formWith("R", trigger(AttributionRuleField::domain, " "), assignProject),
         false},
        {"padded minutes",
         formWith("R", trigger(AttributionRuleField::duration, " 30 "), assignProject), true},
        {"signed minutes",
         formWith("R", trigger(AttributionRuleField::duration, "-5"), assignProject), true},
        {"minutes with unit",
         formWith("R", trigger(AttributionRuleField::duration, "30m"), assignProject), false},
        {"decimal minutes",
         formWith("R", trigger(AttributionRuleField::duration, "2.5"), assignProject), false},
        {"time window", formWith("R", trigger(AttributionRuleField::timeWindow, ""), assignProject),
         true},
        {"assign nothing",
         formWith("R", trigger(AttributionRuleField::appName, "X"), RuleActionDraft{}), false},
        {"tag of 20",
         formWith("R", trigger(AttributionRuleField::appName, "X"), tag(QString(20, 'a'))), true},
        {"tag of 21",
         formWith("R", trigger(AttributionRuleField::appName, "X"), tag(QString(21, 'a'))), false},
        {"blank tag", formWith("R", trigger(AttributionRuleField::appName, "X"), tag("  ")), false},
        {"notify",
         formWith("R", trigger(AttributionRuleField::appName, "X"),
                  RuleActionDraft{.kind = RuleActionKind::notify}),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(c.form.canCreateRule(), c.acceptable);
    }
}

TEST(NewRuleFormRules, TheLastDraftOfEachListStays)
{
    NewRuleForm form;
    EXPECT_FALSE(form.showsLogicPicker());
    EXPECT_FALSE(form.canRemoveTrigger());
    // With a single draft left, removal does nothing even when the ID matches, so the form keeps a
    // row to edit in both lists.
    form.removeTriggerDraft(form.triggerDrafts.first().id);
    form.removeActionDraft(form.actionDrafts.first().id);
    EXPECT_EQ(form.triggerDrafts.size(), 1);
    EXPECT_EQ(form.actionDrafts.size(), 1);

    form.addTriggerDraft();
    EXPECT_TRUE(form.showsLogicPicker());
    // Remembers the second draft's ID, so the check after the removal shows that the matching
    // draft went and the other stayed, not just that the count fell to one.
    const QUuid second = form.triggerDrafts.last().id;
    form.removeTriggerDraft(form.triggerDrafts.first().id);
    ASSERT_EQ(form.triggerDrafts.size(), 1);
    EXPECT_EQ(form.triggerDrafts.first().id, second);
}

TEST(NewRuleFormRules, ARowsDraftTakesThePlaceOfItsOwnAndAPickCleansItUp)
{
    NewRuleForm form;
    form.addTriggerDraft();
    // The copy keeps the ID of its draft. That ID is how replaceTriggerDraft finds the place to
    // write, so editing the last row leaves the first one's value empty.
    RuleTriggerDraft edited = form.triggerDrafts.last();
    edited.value = QStringLiteral("github");
    form.replaceTriggerDraft(edited);
    EXPECT_EQ(form.triggerDrafts.last(), edited);
    EXPECT_EQ(form.triggerDrafts.first().value, QString());
    // The word "github" is no number of minutes, so the pick swaps it for "30" and moves the
    // operator to atLeast, the start state of a duration trigger.
    form.changeTriggerField(edited.id, AttributionRuleField::duration);
    EXPECT_EQ(form.triggerDrafts.last().field, AttributionRuleField::duration);
    EXPECT_EQ(form.triggerDrafts.last().matchOperator, MatchOperator::atLeast);
    EXPECT_EQ(form.triggerDrafts.last().value, "30");

    form.removeTriggerDraft(edited.id);
    const RuleTriggerDraft kept = form.triggerDrafts.first();
    // Both calls carry the ID of a draft that is gone. They must neither add it back nor fall
    // through to the remaining row.
    form.replaceTriggerDraft(edited);
    form.changeTriggerField(edited.id, AttributionRuleField::domain);
    EXPECT_EQ(form.triggerDrafts, QList{kept}) << "a removed draft's row edits nothing";

    Project project(Project::Fields{.name = QStringLiteral("Site")});
    RuleActionDraft action = form.actionDrafts.first();
    action.project = &project;
    action.tagValue = QStringLiteral("docs");
    form.replaceActionDraft(action);
    EXPECT_EQ(form.actionDrafts, QList{action});
    // A tag has no use for a project, so the pick clears it, while the text stays because the new
    // kind reads the same field.
    form.changeActionKind(action.id, RuleActionKind::addTag);
    EXPECT_EQ(form.actionDrafts.first().kind, RuleActionKind::addTag);
    EXPECT_EQ(form.actionDrafts.first().project, nullptr);
    EXPECT_EQ(form.actionDrafts.first().tagValue, "docs");
}

TEST_F(NewRuleFormTest, ACreatedRuleClosesAndResetsTheSheetARefusedOneKeepsIt)
{
    Project* site = records.project(QStringLiteral("Site"));
    page.setCreatingRule(true);
    // This reference is used again after the first rule is created, so the page has to reset its
    // form in place. A form swapped for a new object would leave the later edits on a dead one.
    NewRuleForm& form = page.form();
    form.ruleName = QStringLiteral("Organizar GitHub");
    form.ruleLogic = RuleLogic::any;
    form.triggerDrafts.first().value = QStringLiteral("github");
    form.actionDrafts.first().project = site;
    page.createRule();
    EXPECT_EQ(page.operationMessage(), "Regra criada.");
    EXPECT_FALSE(page.isCreatingRule());
    // A successful creation puts the defaults back: no name, logic all in place of any, one
    // trigger starting at 9 and one action with confidence 0.95.
    EXPECT_EQ(page.form().ruleName, QString());
    EXPECT_EQ(page.form().ruleLogic, RuleLogic::all);
    ASSERT_EQ(page.form().triggerDrafts.size(), 1);
    EXPECT_EQ(page.form().triggerDrafts.first().startHour, 9);
    EXPECT_EQ(page.form().actionDrafts.first().confidence, 0.95);

    page.setCreatingRule(true);
    // Differs from the stored name in letter case alone, while the trigger value is new. The form
    // accepts it, as it knows nothing of other rules; the refusal comes from the command, which
    // sees the stored ones.
    form.ruleName = QStringLiteral("organizar github");
    form.triggerDrafts.first().value = QStringLiteral("gitlab");
    form.actionDrafts.first().project = site;
    ASSERT_TRUE(form.canCreateRule());
    page.createRule();
    EXPECT_EQ(page.operationMessage(), "Não foi possível criar a regra.");
    EXPECT_TRUE(page.isCreatingRule());
    EXPECT_EQ(page.form().ruleName, "organizar github");
    // Both attempts reached the writer, yet one rule is stored, so the second was turned down by
    // the command and not by the page's own check.
    EXPECT_EQ(writer.addCalls, 2);
    EXPECT_EQ(store.context().fetchCount<AttributionRule>(), 1);
}

TEST(AttributionRulesPageRules, RunningAndAcceptingReportTheirOutcome)
{
    TestSupport::TestStore store;
    ActivityScreensTesting::ScreenRecords screens{store};
    FormRuleWriter writer;
    AttributionRulesPageModel page(screens.host, screens.records, writer);
    // One takes the singular wording; zero and five take the plural.
    for (const auto& [count, message] :
         {std::pair{0, "0 segmentos atualizados."}, std::pair{1, "1 segmento atualizado."},
          std::pair{5, "5 segmentos atualizados."}}) {
        writer.updated = count;
        page.applyRules();
        EXPECT_EQ(page.operationMessage(), QString::fromUtf8(message));
    }
    // An empty suggestion is enough, because this writer ignores its argument and answers with its
    // accepted field.
    page.acceptSuggestion({});
    EXPECT_EQ(page.operationMessage(), "Não foi possível criar a sugestão.");
    writer.accepted = true;
    page.acceptSuggestion({});
    EXPECT_EQ(page.operationMessage(), "Regra sugerida criada.");
}

TEST(AttributionRulesPageRules, TheSelectedRuleAndTheRunButtonFollowTheInputs)
{
    TestSupport::TestStore store;
    ActivityScreensTesting::ScreenRecords screens{store};
    FormRuleWriter writer;
    AttributionRulesPageModel page(screens.host, screens.records, writer);
    // A store whose sole rule is switched off gives the page nothing to run, so a rule merely
    // existing must not enable the button.
    auto* off = store.insert<AttributionRule>(AttributionRule::Fields{.isEnabled = false});
    ASSERT_TRUE(store.context().save());
    page.reload();
    EXPECT_FALSE(page.canApplyRules());
    EXPECT_FALSE(page.isSelected(*off));
    page.setRuleEnabled(*off, true);
    EXPECT_TRUE(page.canApplyRules());

    auto* on = store.insert<AttributionRule>();
    auto* other = store.insert<AttributionRule>();
    ASSERT_TRUE(store.context().save());
    // The selection lives on the host, and the page is reloaded after each change before it is
    // asked. Moving it to another rule must also drop the earlier one.
    screens.host.setSelectedRule(on);
    page.reload();
    EXPECT_TRUE(page.isSelected(*on));
    EXPECT_FALSE(page.isSelected(*off));
    screens.host.setSelectedRule(other);
    page.reload();
    EXPECT_FALSE(page.isSelected(*on));
}

} // namespace
