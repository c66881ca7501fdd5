/*
 * Checks the editing rules for trigger and action rows, which exist both as drafts in a form and
 * as stored records. Picking a field or a kind goes through changeField or changeKind, which also
 * tidy the values that depend on it. Other edits of a record take a longer path: draftOf reads it
 * into a draft, the row changes the draft, and applyEdit writes the difference back. The remaining
 * tests cover the readings and choices the rows show, such as minutes, operators and tasks.
 */
#include "ActivityScreens/RuleEditing.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleActionDraft.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Rules/RuleTriggerDraft.h"
#include "Platform/Core/Result.h"
#include "TestRecords.h"
#include "TestStore.h"
#include "TestTime.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(RuleEditingTest, PickingAFieldCleansTheOperatorAndTheValueInBothRows)
{
    // An operator survives if the new field can use it: atMost stays for a duration or a time
    // window, but becomes contains for an application name, and equals becomes atLeast for a
    // duration. The value is replaced only on a move to minutes it cannot be read as. The last row
    // is where the two overloads part: the draft keeps " 45" with its space, while the record gets
    // "30".
    const struct {
        const char* label;
        AttributionRuleField from;
        MatchOperator fromOperator;
        const char* value;
        AttributionRuleField to;
        MatchOperator expectedOperator;
        const char* draftValue;
        const char* recordValue;
    } cases[] = {
        {"word to minutes", AttributionRuleField::domain, MatchOperator::equals, "github",
         AttributionRuleField::duration, MatchOperator::atLeast, "30", "30"},
        {"minutes to text", AttributionRuleField::duration, MatchOperator::atMost, "45",
         AttributionRuleField::appName, MatchOperator::contains, "45", "45"},
        {"minutes to hours", AttributionRuleField::duration, MatchOperator::atMost, "45",
         AttributionRuleField::timeWindow, MatchOperator::atMost, "45", "45"},
        {"at most stays", AttributionRuleField::appName, MatchOperator::atMost, "12",
         AttributionRuleField::duration, MatchOperator::atMost, "12", "12"},
        {"padded minutes", AttributionRuleField::appName, MatchOperator::contains, " 45",
         AttributionRuleField::duration, MatchOperator::atLeast, " 45", "30"},
    };
    TestSupport::TestStore store;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        RuleTriggerDraft draft{
            .field = c.from, .matchOperator = c.fromOperator, .value = QString::fromUtf8(c.value)};
        RuleEditing::changeField(draft, c.to);
        EXPECT_EQ(draft.matchOperator, c.expectedOperator);
        EXPECT_EQ(draft.value, QString::fromUtf8(c.draftValue));

        // Built from the same raw values as the draft, so any difference in the results comes from
        // the overload and not from the input.
        auto* trigger = store.insert<RuleTrigger>(RuleTrigger::Fields{
            rawValue(c.from), rawValue(c.fromOperator), QString::fromUtf8(c.value)});
        RuleEditing::changeField(*trigger, c.to);
        EXPECT_EQ(trigger->field(), c.to);
        EXPECT_EQ(trigger->matchOperator(), c.expectedOperator);
        EXPECT_EQ(trigger->value(), QString::fromUtf8(c.recordValue));
    }
}

TEST(RuleEditingTest, MinutesReadAsAWholeNumberOrThirty)
{
    // The whole text must be an integer, with an optional sign. A space, a unit, a decimal point
    // or nothing at all gives 30, and so does a number too large for 64 bits. Negative values pass
    // through, with no lower limit applied here.
    const struct {
        const char* text;
        qint64 minutes;
    } cases[] = {{"45", 45}, {"+7", 7},   {"-3", -3},  {" 45", 30},
                 {"", 30},   {"2.5", 30}, {"10m", 30}, {"99999999999999999999", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RuleEditing::minutes(QString::fromUtf8(c.text)), c.minutes);
    }
    // Unreadable text counts as 30 before the addition, so one step up gives 31.
    EXPECT_EQ(RuleEditing::minutesText(RuleEditing::minutes("x") + 1), "31");
    EXPECT_EQ(RuleEditing::operatorOptions(AttributionRuleField::duration),
              (QList{MatchOperator::atLeast, MatchOperator::atMost}));
    EXPECT_EQ(RuleEditing::operatorOptions(AttributionRuleField::path),
              (QList{MatchOperator::contains, MatchOperator::equals}));
    EXPECT_EQ(RuleEditing::hourLabel(0), "00:00");
}

TEST(RuleEditingTest, PickingAKindClearsWhatTheNewKindDoesNotUse)
{
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 2, 12)};
    IssueTask* task = records.task(QStringLiteral("Relatório"));
    Project* project = records.project(QStringLiteral("Site"));
    // The flags say which parts outlive the pick. Assigning keeps all three, a task to create
    // keeps the project and its text, a tag or a notification keeps the text, and a review status
    // keeps none of them.
    const struct {
        RuleActionKind kind;
        bool keepsTask, keepsProject, keepsText;
    } cases[] = {
        {RuleActionKind::assign, true, true, true},
        {RuleActionKind::setReviewStatus, false, false, false},
        {RuleActionKind::addTag, false, false, true},
        {RuleActionKind::createTask, false, true, true},
        {RuleActionKind::notify, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(rawValue(c.kind).toStdString());
        // Every optional part is filled in first, so whatever is empty afterwards was cleared by
        // the pick. The draft is built anew for each kind, since parts cleared for one row would
        // be missing in the next.
        RuleActionDraft draft{.task = task,
                              .project = project,
                              .confidence = 0.7,
                              .tagValue = QStringLiteral("texto")};
        RuleEditing::changeKind(draft, c.kind);
        EXPECT_EQ(draft.kind, c.kind);
        EXPECT_EQ(draft.task != nullptr, c.keepsTask);
        EXPECT_EQ(draft.project != nullptr, c.keepsProject);
        EXPECT_EQ(!draft.tagValue.isEmpty(), c.keepsText);
        // Confidence outlasts every kind, including those that clear everything else.
        EXPECT_EQ(draft.confidence, 0.7);
    }
}

TEST(RuleEditingTest, AStoredRecordReadsAsItsRowsDraftAndAnUntouchedDraftWritesNothing)
{
    TestSupport::TestStore store;
    // The operator text matches no known operator. The record must still be readable, and the text
    // must outlive a visit to the editor.
    auto* trigger = store.insert<RuleTrigger>(
        RuleTrigger::Fields{rawValue(AttributionRuleField::duration),
                            QStringLiteral("desconhecido"), QStringLiteral("45"), 7, 20});
    // Holds a bare title with spaces around it where a full payload could stand, so reading it has
    // to supply the other parts.
    auto* plainTitle = store.insert<RuleAction>(
        RuleAction::Fields{.kindRawValue = rawValue(RuleActionKind::createTask),
                           .tagValue = QStringLiteral(" Relatório ")});
    auto* tag = store.insert<RuleAction>(RuleAction::Fields{
        .kindRawValue = rawValue(RuleActionKind::addTag), .tagValue = QStringLiteral("docs")});
    auto* noStatus = store.insert<RuleAction>(
        RuleAction::Fields{.kindRawValue = rawValue(RuleActionKind::setReviewStatus)});
    // Saving clears the pending changes, without which the later check for no changes would prove
    // nothing.
    ASSERT_TRUE(store.context().save().ok());

    const RuleTriggerDraft shownTrigger = RuleEditing::draftOf(*trigger);
    EXPECT_EQ(shownTrigger.field, AttributionRuleField::duration);
    // Compared with the record's own reading, so the draft and the record must agree on how an
    // unknown operator is shown.
    EXPECT_EQ(shownTrigger.matchOperator, trigger->matchOperator());
    EXPECT_EQ(shownTrigger.value, "45");
    EXPECT_EQ(shownTrigger.startHour, 7);
    EXPECT_EQ(shownTrigger.endHour, 20);
    EXPECT_EQ(RuleEditing::draftOf(*plainTitle).tagValue, "Relatório") << "the payload's title";
    EXPECT_EQ(RuleEditing::draftOf(*plainTitle).createTaskPriority, TaskPriority::medium);
    EXPECT_EQ(RuleEditing::draftOf(*tag).tagValue, "docs");
    // A missing status is shown as accepted, though the record still holds none. Storing what is
    // merely shown would turn a default into a choice.
    EXPECT_EQ(RuleEditing::draftOf(*noStatus).reviewStatus, ActivityReviewStatus::accepted);

    // Each draft goes back just as it was read. An edit must compare with what the record shows,
    // not with its raw text: " Relatório " is shown trimmed, so a raw comparison would see a
    // change and rewrite it.
    RuleEditing::applyEdit(*trigger, shownTrigger);
    for (RuleAction* action : {plainTitle, tag, noStatus})
        RuleEditing::applyEdit(*action, RuleEditing::draftOf(*action));
    EXPECT_FALSE(store.context().hasChanges());
    EXPECT_EQ(trigger->operatorRawValue(), "desconhecido");
    EXPECT_EQ(plainTitle->tagValue(), " Relatório ");
    EXPECT_EQ(noStatus->reviewStatusRawValue(), std::nullopt);
}

TEST(RuleEditingTest, AnEditorRowsEditWritesTheOneValueItChanged)
{
    TestSupport::TestStore store;
    auto* trigger = store.insert<RuleTrigger>(RuleTrigger::Fields{
        rawValue(AttributionRuleField::appName), rawValue(MatchOperator::contains), "git"});
    // The rows build on each other, because they all edit the same trigger: "value" expects the
    // equals that "operator" wrote, and "end" expects the start hour of 7 from the row before.
    // Changing their order breaks the expectations. The last row alters the draft's field and
    // expects no effect, as that belongs to changeField, which also fixes the operator and value.
    const struct {
        const char* label;
        std::function<void(RuleTriggerDraft&)> edit;
        RuleTrigger::Fields expected;
    } triggerCases[] = {
        {"operator",
         [](auto& d) { d.matchOperator = MatchOperator::equals; },
         {"app_name", "equals", "git"}},
        {"value",
         [](auto& d) { d.value = QStringLiteral("github"); },
         {"app_name", "equals", "github"}},
        {"start", [](auto& d) { d.startHour = 7; }, {"app_name", "equals", "github", 7}},
        {"end", [](auto& d) { d.endHour = 20; }, {"app_name", "equals", "github", 7, 20}},
        {"the field is its picker's",
         [](auto& d) { d.field = AttributionRuleField::duration; },
         {"app_name", "equals", "github", 7, 20}},
    };
    for (const auto& c : triggerCases) {
        SCOPED_TRACE(c.label);
        // Read afresh for each row, so the draft differs from the record in the one value the row
        // edits.
        RuleTriggerDraft edited = RuleEditing::draftOf(*trigger);
        c.edit(edited);
        RuleEditing::applyEdit(*trigger, edited);
        EXPECT_EQ(trigger->fieldRawValue(), c.expected.fieldRawValue);
        EXPECT_EQ(trigger->operatorRawValue(), c.expected.operatorRawValue);
        EXPECT_EQ(trigger->value(), c.expected.value);
        EXPECT_EQ(trigger->startHour(), c.expected.startHour);
        EXPECT_EQ(trigger->endHour(), c.expected.endHour);
    }

    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 2, 12)};
    IssueTask* task = records.task(QStringLiteral("Relatório"));
    Project* project = records.project(QStringLiteral("Site"));
    // Unlike the triggers, each row gets a new action, so a check sees the record's defaults plus
    // a single edit. The checks also look at neighbouring values, to catch an edit that writes
    // more than it should.
    const struct {
        const char* label;
        RuleActionKind kind;
        std::function<void(RuleActionDraft&)> edit;
        std::function<void(const RuleAction&)> check;
    } actionCases[] = {
        {"assign's task", RuleActionKind::assign, [&](auto& d) { d.task = task; },
         [&](const RuleAction& a) {
             // Setting the task must leave the project empty and the confidence at its default.
             EXPECT_EQ(a.task(), task);
             EXPECT_EQ(a.project(), nullptr);
             EXPECT_EQ(a.confidence(), 0.95);
         }},
        {"assign's project", RuleActionKind::assign, [&](auto& d) { d.project = project; },
         [&](const RuleAction& a) {
             EXPECT_EQ(a.project(), project);
             EXPECT_EQ(a.task(), nullptr);
         }},
        {"assign's confidence", RuleActionKind::assign, [](auto& d) { d.confidence = 0.5; },
         [](const RuleAction& a) { EXPECT_EQ(a.confidence(), 0.5); }},
        {"review status", RuleActionKind::setReviewStatus,
         [](auto& d) { d.reviewStatus = ActivityReviewStatus::rejected; },
         [](const RuleAction& a) { EXPECT_EQ(a.reviewStatusRawValue(), "rejected"); }},
        {"tag", RuleActionKind::addTag, [](auto& d) { d.tagValue = QStringLiteral("docs"); },
         [](const RuleAction& a) { EXPECT_EQ(a.tagValue(), "docs"); }},
        {"title of the task to create", RuleActionKind::createTask,
         [](auto& d) { d.tagValue = QStringLiteral("Revisar"); },
         [](const RuleAction& a) {
             // The title, priority and status of a task to create share one text field. Writing
             // any of them stores the full payload, so the parts that were not edited are written
             // with the values the draft showed, here medium priority.
             EXPECT_EQ(a.createTaskTitle(), "Revisar");
             EXPECT_EQ(a.createTaskPriority(), TaskPriority::medium);
             EXPECT_TRUE(a.tagValue().startsWith(u'{')) << "a full payload";
         }},
        {"priority of the task to create", RuleActionKind::createTask,
         [](auto& d) { d.createTaskPriority = TaskPriority::high; },
         [](const RuleAction& a) {
             EXPECT_EQ(a.createTaskPriority(), TaskPriority::high);
             EXPECT_EQ(a.createTaskExecutionStatus(), ExecutionStatus::todo);
         }},
        {"status of the task to create", RuleActionKind::createTask,
         [](auto& d) { d.createTaskExecutionStatus = ExecutionStatus::doing; },
         [](const RuleAction& a) {
             EXPECT_EQ(a.createTaskExecutionStatus(), ExecutionStatus::doing);
             // Writing the payload for a status must not invent a title.
             EXPECT_EQ(a.createTaskTitle(), QString());
         }},
        {"message", RuleActionKind::notify, [](auto& d) { d.tagValue = QStringLiteral("Oi"); },
         [](const RuleAction& a) { EXPECT_EQ(a.tagValue(), "Oi"); }},
        {"the kind is its picker's", RuleActionKind::addTag,
         [](auto& d) { d.kind = RuleActionKind::notify; },
         [](const RuleAction& a) { EXPECT_EQ(a.kind(), RuleActionKind::addTag); }},
    };
    for (const auto& c : actionCases) {
        SCOPED_TRACE(c.label);
        auto* action =
            store.insert<RuleAction>(RuleAction::Fields{.kindRawValue = rawValue(c.kind)});
        RuleActionDraft edited = RuleEditing::draftOf(*action);
        c.edit(edited);
        // The edited draft is compared with the action as it stands now, so nothing may change the
        // record between draftOf and this call.
        RuleEditing::applyEdit(*action, edited);
        c.check(*action);
    }
}

TEST(RuleEditingTest, PickersLeaveOutCompletedTasksButFindThemByID)
{
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 2, 12)};
    IssueTask* open = records.task(QStringLiteral("Aberta"));
    IssueTask* done = records.task(QStringLiteral("Feita"));
    // This exact spelling marks a task as completed. The lowercase one below does not, so that
    // task remains among the choices.
    done->setStatusRawValue(QStringLiteral("Concluidos"));
    IssueTask* odd = records.task(QStringLiteral("Estranha"));
    odd->setStatusRawValue(QStringLiteral("concluidos"));
    const QList<IssueTask*> tasks{open, done, odd};
    EXPECT_EQ(RuleEditing::taskChoices(tasks), (QList<IssueTask*>{open, odd}));
    // The lookup runs over the full list, not the filtered choices. A rule that already points to
    // a completed task can therefore still show it, though the picker no longer offers it.
    EXPECT_EQ(RuleEditing::taskWithID(tasks, done->stableID()), done);
    EXPECT_EQ(RuleEditing::taskWithID(tasks, QString()), nullptr);
}

} // namespace
