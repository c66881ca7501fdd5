/*
 * Covers the records behind attribution rules: triggers, actions, execution events, the rules that
 * own them, and corrections. The first half works on loose objects and checks defaults, the typed
 * reading of stored strings, which setters touch the update time, and the task payload kept in an
 * action's tag value. The second half saves and reopens a store to check links and deletion: a
 * rule takes its triggers and actions with it, while events, corrections and actions outlive the
 * records they point to. Reopening replaces the records, so pointers have to be fetched again
 * afterwards.
 */
#include "Model/Activity/ActivitySegment.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Projects/Project.h"
#include "Model/Rules/AttributionCorrection.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleExecutionEvent.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Tasks/IssueTask.h"
#include "RecordStore.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

namespace {

const QDateTime attributionTime = QDateTime(QDate(2026, 3, 7), QTime(9, 30), Qt::UTC);

using AttributionRecordStore = RecordStore;

} // namespace

TEST(AttributionRecords, NewRecordsHaveTheSchemaDefaults)
{
    const RuleTrigger trigger;
    EXPECT_EQ(trigger.field(), AttributionRuleField::appName);
    EXPECT_EQ(trigger.matchOperator(), MatchOperator::contains);
    EXPECT_EQ(trigger.value(), "");
    EXPECT_EQ(trigger.startHour(), 9);
    EXPECT_EQ(trigger.endHour(), 18);
    EXPECT_EQ(trigger.sortOrder(), 0);
    EXPECT_EQ(trigger.rule(), nullptr);

    // An action can be built plainly or from an empty Fields, and both ways must agree on every
    // default.
    for (const RuleAction& action : {RuleAction(), RuleAction(RuleAction::Fields{})}) {
        EXPECT_EQ(action.kindRawValue(), "assign");
        EXPECT_EQ(action.task(), nullptr);
        EXPECT_EQ(action.project(), nullptr);
        EXPECT_EQ(action.confidence(), 0.95);
        // Absent, not an empty string: setKind tells the two apart when it decides whether to fill
        // in a status.
        EXPECT_FALSE(action.reviewStatusRawValue().has_value());
        EXPECT_EQ(action.tagValue(), "");
        EXPECT_EQ(action.rule(), nullptr);
    }

    const RuleExecutionEvent event;
    // 32 hexadecimal digits and four hyphens make 36 characters, a UUID without braces.
    EXPECT_EQ(event.stableID().size(), 36);
    // Each new Fields brings its own fresh identifier, so two events built from defaults never
    // share one.
    EXPECT_NE(RuleExecutionEvent(RuleExecutionEvent::Fields{}).stableID(), event.stableID());
    EXPECT_EQ(event.stageRawValue(), "trigger");
    EXPECT_EQ(event.outcomeRawValue(), "information");
    EXPECT_TRUE(event.executionID().isEmpty() && event.ruleStableID().isEmpty() &&
                event.actionKindRawValue().isEmpty());

    const AttributionRule rule;
    // QUuid turns text it can't parse into the null UUID, so a non-null result proves the
    // identifier is well formed. The length check below then rules out the form with braces, which
    // has 38 characters.
    EXPECT_FALSE(QUuid::fromString(rule.stableID()).isNull());
    EXPECT_EQ(rule.stableID().size(), 36);
    EXPECT_EQ(rule.name(), "");
    EXPECT_TRUE(rule.isEnabled());
    EXPECT_EQ(rule.logicRawValue(), "all");
    EXPECT_EQ(rule.matchCount() + rule.failureCount(), 0);
    EXPECT_FALSE(rule.lastAppliedAt().has_value());
    EXPECT_TRUE(rule.triggers().isEmpty() && rule.actions().isEmpty());
    // Equal only if both times come from one reading of the clock; two readings could fall in
    // different milliseconds.
    EXPECT_EQ(rule.createdAt(), rule.updatedAt());

    const AttributionCorrection correction;
    EXPECT_EQ(correction.previousMethodRawValue(), "unassigned");
    EXPECT_EQ(correction.newMethodRawValue(), "unassigned");
    EXPECT_EQ(correction.previousReviewStatus(), "pending");
    EXPECT_EQ(correction.newReviewStatus(), "pending");
    EXPECT_EQ(correction.previousConfidence() + correction.newConfidence(), 0);
    EXPECT_EQ(correction.reason(), "manual_correction");
    EXPECT_EQ(correction.segment(), nullptr);
}

TEST(AttributionRecords, StoredStringsReadThroughTheirFallbacks)
{
    // One raw string is written to seven stored fields at once, and each typed getter must either
    // recognise it as its own or return its fallback.
    struct Case {
        QString raw;
        AttributionRuleField field;
        MatchOperator matchOperator;
        RuleActionKind kind;
        std::optional<ActivityReviewStatus> review;
        RuleExecutionStage stage;
        RuleExecutionOutcome outcome;
        RuleLogic logic;
    };
    using F = AttributionRuleField;
    using O = MatchOperator;
    using K = RuleActionKind;
    using S = RuleExecutionStage;
    using X = RuleExecutionOutcome;
    // Each row has at most one hit. For "window_title" the trigger's field becomes windowTitle,
    // while the operator stays contains, the kind assign, the stage trigger, the outcome
    // information and the logic all. "ANY" and "Window_Title" hit nothing, because matching is
    // case-sensitive. Each of the seven enums has one row that hits it, so a getter that always
    // returned its fallback would fail.
    const QList<Case> cases{
        {"", F::appName, O::contains, K::assign, std::nullopt, S::trigger, X::information,
         RuleLogic::all},
        {"ANY", F::appName, O::contains, K::assign, std::nullopt, S::trigger, X::information,
         RuleLogic::all},
        {"any", F::appName, O::contains, K::assign, std::nullopt, S::trigger, X::information,
         RuleLogic::any},
        {"Window_Title", F::appName, O::contains, K::assign, std::nullopt, S::trigger,
         X::information, RuleLogic::all},
        {"window_title", F::windowTitle, O::contains, K::assign, std::nullopt, S::trigger,
         X::information, RuleLogic::all},
        {"at_most", F::appName, O::atMost, K::assign, std::nullopt, S::trigger, X::information,
         RuleLogic::all},
        {"notify", F::appName, O::contains, K::notify, std::nullopt, S::trigger, X::information,
         RuleLogic::all},
        {"rejected", F::appName, O::contains, K::assign, ActivityReviewStatus::rejected, S::trigger,
         X::information, RuleLogic::all},
        {"result", F::appName, O::contains, K::assign, std::nullopt, S::result, X::information,
         RuleLogic::all},
        {"failure", F::appName, O::contains, K::assign, std::nullopt, S::trigger, X::failure,
         RuleLogic::all},
    };
    // The records outlive the loop, so every row overwrites the strings of the one before it, and
    // a typed value left over from an earlier row would show.
    RuleTrigger trigger;
    RuleAction action;
    RuleExecutionEvent event;
    AttributionRule rule;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.raw.toStdString());
        trigger.setFieldRawValue(c.raw);
        trigger.setOperatorRawValue(c.raw);
        action.setKindRawValue(c.raw);
        action.setReviewStatusRawValue(c.raw);
        event.setStageRawValue(c.raw);
        event.setOutcomeRawValue(c.raw);
        rule.setLogicRawValue(c.raw);
        EXPECT_EQ(trigger.field(), c.field);
        EXPECT_EQ(trigger.matchOperator(), c.matchOperator);
        EXPECT_EQ(action.kind(), c.kind);
        // Review status is the one reading without a default member: text it doesn't know comes
        // back as no status at all.
        EXPECT_EQ(action.reviewStatus(), c.review);
        EXPECT_EQ(event.stage(), c.stage);
        EXPECT_EQ(event.outcome(), c.outcome);
        EXPECT_EQ(rule.logic(), c.logic);
        EXPECT_EQ(trigger.fieldRawValue(), c.raw) << "kept until next written";
    }
    // Clearing the status and storing unknown text read the same through the typed getter, though
    // only clearing empties the stored value.
    action.setReviewStatusRawValue(std::nullopt);
    EXPECT_FALSE(action.reviewStatus().has_value());
}

TEST(AttributionRecords, TypedSettersStoreRawValuesAndStampOnlyWhereTheRecordSaysSo)
{
    RuleTrigger trigger;
    trigger.setField(AttributionRuleField::browserProfile);
    trigger.setMatchOperator(MatchOperator::atLeast);
    EXPECT_EQ(trigger.fieldRawValue(), "browser_profile");
    EXPECT_EQ(trigger.operatorRawValue(), "at_least");

    AttributionRule rule;
    // Sets a known update time, so that a later stamp from the clock can be told from none.
    rule.setUpdatedAt(attributionTime);
    // The raw setter is a plain write and leaves the update time alone. The typed setter below
    // stamps it, although "any" is already stored by then.
    rule.setLogicRawValue(QStringLiteral("any"));
    EXPECT_EQ(rule.updatedAt(), attributionTime);
    rule.setLogic(RuleLogic::any);
    EXPECT_EQ(rule.logicRawValue(), "any");
    EXPECT_GT(rule.updatedAt(), attributionTime) << "even when the logic does not change";

    RuleExecutionEvent::Fields fields;
    // The event keeps the action's kind as text, so the caller converts it; createTask is spelled
    // "create_task" in storage.
    fields.actionKindRawValue = rawValue(RuleActionKind::createTask);
    EXPECT_EQ(RuleExecutionEvent(fields).actionKindRawValue(), "create_task");
}

TEST(AttributionRecords, ChoosingSetReviewStatusGivesAnActionWithoutOneAcceptedOnly)
{
    struct Case {
        std::optional<QString> before;
        RuleActionKind kind;
        std::optional<QString> after;
    };
    // Choosing setReviewStatus fills in "accepted" only where nothing is stored. "bogus" is the
    // telling row: it reads as no status through the typed getter, yet it must survive, so the
    // choice has to look at the stored value. The last row shows that another kind fills in
    // nothing.
    const QList<Case> cases{
        {std::nullopt, RuleActionKind::setReviewStatus, "accepted"},
        {"rejected", RuleActionKind::setReviewStatus, "rejected"},
        {"bogus", RuleActionKind::setReviewStatus, "bogus"},
        {std::nullopt, RuleActionKind::addTag, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before.value_or("none").toStdString());
        RuleAction action;
        // The status goes in before the kind, since the filling happens inside setKind and depends
        // on what is stored at that moment.
        action.setReviewStatusRawValue(c.before);
        action.setKind(c.kind);
        EXPECT_EQ(action.kindRawValue(), rawValue(c.kind));
        EXPECT_EQ(action.reviewStatusRawValue(), c.after);
    }
}

TEST(AttributionRecords, CreateTaskAccessorsReadAndRewriteThePayloadInTheTagValue)
{
    RuleAction action;
    action.setKind(RuleActionKind::notify); // the accessors work whatever the kind
    action.setTagValue(QStringLiteral("  Revisar contrato \n"));
    EXPECT_EQ(action.createTaskTitle(), "Revisar contrato");
    EXPECT_EQ(action.createTaskPriority(), TaskPriority::medium);
    EXPECT_EQ(action.createTaskExecutionStatus(), ExecutionStatus::todo);

    // Changing one part rewrites the whole tag value as JSON. The plain text above turns into an
    // object whose title is already trimmed, with the new priority and the default status spelled
    // out beside it.
    action.setCreateTaskPriority(TaskPriority::high);
    // Parsed before comparing, so that key order and spacing in the stored text don't matter.
    const QJsonObject stored = QJsonDocument::fromJson(action.tagValue().toUtf8()).object();
    EXPECT_EQ(stored, (QJsonObject{{"title", "Revisar contrato"},
                                   {"priorityRawValue", "Alta"},
                                   {"executionStatusRawValue", "A fazer"}}));

    // Two setters in a row show that each one carries over the parts it doesn't change: the high
    // priority set earlier must still be there after both.
    action.setCreateTaskExecutionStatus(ExecutionStatus::doing);
    action.setCreateTaskTitle(QStringLiteral(" Ligar "));
    EXPECT_EQ(action.createTaskTitle(), " Ligar ") << "the title is stored as passed";
    EXPECT_EQ(action.createTaskPriority(), TaskPriority::high);
    EXPECT_EQ(action.createTaskExecutionStatus(), ExecutionStatus::doing);

    action.setTagValue(
        R"({"title":"x","priorityRawValue":"Média","executionStatusRawValue":"Concluído"})");
    EXPECT_EQ(action.createTaskPriority(), TaskPriority::medium);
    EXPECT_EQ(action.createTaskExecutionStatus(), ExecutionStatus::todo);
}

TEST_F(AttributionRecordStore, TriggersActionsEventsAndRulesRoundTrip)
{
    AttributionRule* owner = add<AttributionRule>();
    // The task and the project are stored now so that the action further down has something to
    // link to once the store has been reopened.
    add<IssueTask>();
    add<Project>();

    auto trigger = std::make_unique<RuleTrigger>(
        RuleTrigger::Fields{rawValue(AttributionRuleField::duration),
                            rawValue(MatchOperator::atMost), QStringLiteral("45"), 22, 6, 2});
    trigger->setRule(owner);
    // roundTrip takes ownership of the record and returns the one read back, so the trigger that
    // was built here must not be used again.
    const RuleTrigger* t = roundTrip(std::move(trigger));
    ASSERT_NE(t, nullptr);
    ASSERT_NE(t->rule(), nullptr);
    // Only the trigger's side of the link was set; the rule's own list has to follow from it.
    EXPECT_EQ(t->rule()->triggers().size(), 1);

    // Reading back reopened the file: the records from before it are gone.
    IssueTask* task = context().fetch<IssueTask>().first();
    Project* project = context().fetch<Project>().first();
    auto action = std::make_unique<RuleAction>(RuleAction::Fields{
        rawValue(RuleActionKind::setReviewStatus), task, project, 0.5,
        rawValue(ActivityReviewStatus::needsReview), QStringLiteral("#foco"), 3});
    // The owner pointer from the top of the test belongs to the store as it was before reopening,
    // so the rule is fetched anew.
    action->setRule(context().fetch<AttributionRule>().first());
    const RuleAction* a = roundTrip(std::move(action));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->reviewStatus(), ActivityReviewStatus::needsReview);
    ASSERT_NE(a->task(), nullptr);
    ASSERT_NE(a->project(), nullptr);
    EXPECT_EQ(a->rule()->actions().size(), 1);

    // The event names its rule by the text "R1" and holds no link, so it can be stored although no
    // rule has that identifier.
    const RuleExecutionEvent* e =
        roundTrip(std::make_unique<RuleExecutionEvent>(RuleExecutionEvent::Fields{
            newStableID(), "E1", "R1", attributionTime, rawValue(RuleExecutionStage::action),
            rawValue(RuleExecutionOutcome::success), "Ação aplicada", "Tarefa X", "Firefox",
            "org.mozilla.firefox", rawValue(RuleActionKind::notify), 4}));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->stage(), RuleExecutionStage::action);
    EXPECT_EQ(e->actionKindRawValue(), "notify");

    // Clears the rule used as owner above, so that the one read back next is the only rule in the
    // store.
    context().remove(context().fetch<AttributionRule>().first());
    ASSERT_TRUE(context().save().ok());
    const AttributionRule* r = roundTrip(std::make_unique<AttributionRule>(AttributionRule::Fields{
        "R-1", "Navegador", false, rawValue(RuleLogic::any), 7, attributionTime, 2,
        attributionTime.addSecs(-60), attributionTime.addSecs(-30)}));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->logic(), RuleLogic::any);
}

TEST_F(AttributionRecordStore, ARuleTakesItsTriggersAndActionsAlongAndLeavesItsEvents)
{
    AttributionRule* doomed = add<AttributionRule>();
    AttributionRule* kept = add<AttributionRule>();
    // Three triggers mark the doomed rule: pointers don't survive the reopening, so the count is
    // what finds it again.
    for (int i = 0; i < 3; ++i)
        add<RuleTrigger>()->setRule(doomed);
    for (int i = 0; i < 2; ++i)
        add<RuleAction>()->setRule(doomed);
    add<RuleTrigger>()->setRule(kept);
    add<RuleAction>()->setRule(kept);
    // The event knows the rule only by its identifier text, which is why deleting the rule should
    // leave it in place.
    auto event = std::make_unique<RuleExecutionEvent>();
    event->setRuleStableID(doomed->stableID());
    add(std::move(event));
    ASSERT_TRUE(context().save().ok());

    auto& reread = reopen();
    Store::FetchDescriptor<AttributionRule> withThreeTriggers;
    // The kept rule has a single trigger, so the predicate matches the doomed one alone.
    withThreeTriggers.predicate = [](const AttributionRule& r) { return r.triggers().size() == 3; };
    const auto found = reread.fetch(withThreeTriggers);
    ASSERT_EQ(found.size(), 1);
    reread.remove(found.first());
    ASSERT_TRUE(reread.save().ok());

    auto& after = reopen();
    EXPECT_EQ(after.fetchCount<AttributionRule>(), 1);
    const auto triggers = after.fetch<RuleTrigger>();
    const auto actions = after.fetch<RuleAction>();
    // Four triggers less the doomed rule's three leave one, and three actions less its two leave
    // one. The survivors must still point to a rule, which shows that the right ones went.
    ASSERT_EQ(triggers.size(), 1);
    ASSERT_EQ(actions.size(), 1);
    EXPECT_NE(triggers.first()->rule(), nullptr);
    EXPECT_NE(actions.first()->rule(), nullptr);
    EXPECT_EQ(after.fetchCount<RuleExecutionEvent>(), 1);

    // Now the other direction: deleting a child must not reach up to its rule, nor across to the
    // action beside it.
    after.remove(triggers.first());
    ASSERT_TRUE(after.save().ok());
    const auto rules = reopen().fetch<AttributionRule>();
    ASSERT_EQ(rules.size(), 1);
    EXPECT_TRUE(rules.first()->triggers().isEmpty());
    EXPECT_EQ(rules.first()->actions().size(), 1) << "removing a trigger leaves the rule whole";
}

TEST_F(AttributionRecordStore, DeletingATaskOrProjectKeepsTheActionWithoutIt)
{
    IssueTask* task = add<IssueTask>();
    Project* project = add<Project>();
    RuleAction* action = add(std::make_unique<RuleAction>(RuleAction::Fields{
        rawValue(RuleActionKind::assign), task, project, 0.9, std::nullopt, QString(), 0}));
    action->setRule(add<AttributionRule>());
    ASSERT_TRUE(context().save().ok());
    // Checked first while both targets exist, so that the nulls below come from the removal and
    // not from links that were never set.
    EXPECT_EQ(action->liveTask(), task);
    EXPECT_EQ(action->liveProject(), project);

    context().remove(task);
    context().remove(project);
    // The live getters give null as soon as the target is removed, before anything is saved. Code
    // that runs between a removal and the save depends on this.
    EXPECT_EQ(action->liveTask(), nullptr);
    EXPECT_EQ(action->liveProject(), nullptr);
    ASSERT_TRUE(context().save().ok());

    const auto actions = reopen().fetch<RuleAction>();
    ASSERT_EQ(actions.size(), 1);
    // After saving and reopening, the plain getters are null as well: the links were cleared in
    // the store, while the action and its rule remain.
    EXPECT_EQ(actions.first()->task(), nullptr);
    EXPECT_EQ(actions.first()->project(), nullptr);
    EXPECT_NE(actions.first()->rule(), nullptr);
}

TEST_F(AttributionRecordStore, ACorrectionRoundTripsAndOutlivesWhatItNames)
{
    ActivitySegment* segment = add<ActivitySegment>();
    IssueTask* before = add<IssueTask>();
    IssueTask* after = add<IssueTask>();
    Project* oldProject = add<Project>();
    Project* newProject = add<Project>();
    // From here on the records are reached through the correction read back, because the pointers
    // above date from before the reopening.
    const AttributionCorrection* c =
        roundTrip(std::make_unique<AttributionCorrection>(AttributionCorrection::Fields{
            segment, before, oldProject, rawValue(AttributionMethod::aiInference),
            rawValue(ActivityReviewStatus::needsReview), 0.4, after, newProject,
            rawValue(AttributionMethod::manualTimer), rawValue(ActivityReviewStatus::accepted), 1,
            "manual_assignment", attributionTime}));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->previousMethodRawValue(), "ai_inference");
    EXPECT_EQ(c->newReviewStatus(), "accepted");
    ASSERT_NE(c->segment(), nullptr);
    ASSERT_TRUE(c->previousTask() && c->newTask() && c->previousProject() && c->newProject());
    // The record has two links to the same type; if both resolved to one task, the old and the new
    // side would have been mixed up.
    EXPECT_NE(c->previousTask(), c->newTask());

    // One task and one project are removed, from opposite sides of the correction, so that
    // clearing one link can be seen to leave its counterpart alone.
    context().remove(c->segment());
    context().remove(c->newTask());
    context().remove(c->previousProject());
    ASSERT_TRUE(context().save().ok());
    const auto kept = reopen().fetch<AttributionCorrection>();
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(kept.first()->segment(), nullptr);
    EXPECT_EQ(kept.first()->newTask(), nullptr);
    EXPECT_EQ(kept.first()->previousProject(), nullptr);
    EXPECT_NE(kept.first()->previousTask(), nullptr);
    EXPECT_NE(kept.first()->newProject(), nullptr);
    // The correction is a record of what happened, so its own text stays even when what it refers
    // to is gone.
    EXPECT_EQ(kept.first()->reason(), "manual_assignment");
}
