#include "ActivityScreens/RuleEditing.h"
#include "Model/Rules/RuleActionDraft.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Rules/RuleTriggerDraft.h"
#include "TestRecords.h"
#include "TestStore.h"

#include <gtest/gtest.h>

namespace {

TEST(RuleEditingTest, PickingAFieldCleansTheOperatorAndTheValueInBothRows)
{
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
    const struct {
        const char* text;
        qint64 minutes;
    } cases[] = {{"45", 45}, {"+7", 7},   {"-3", -3},  {" 45", 30},
                 {"", 30},   {"2.5", 30}, {"10m", 30}, {"99999999999999999999", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RuleEditing::minutes(QString::fromUtf8(c.text)), c.minutes);
    }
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
        RuleActionDraft draft{.task = task,
                              .project = project,
                              .confidence = 0.7,
                              .tagValue = QStringLiteral("texto")};
        RuleEditing::changeKind(draft, c.kind);
        EXPECT_EQ(draft.kind, c.kind);
        EXPECT_EQ(draft.task != nullptr, c.keepsTask);
        EXPECT_EQ(draft.project != nullptr, c.keepsProject);
        EXPECT_EQ(!draft.tagValue.isEmpty(), c.keepsText);
        EXPECT_EQ(draft.confidence, 0.7);
    }
}

TEST(RuleEditingTest, PickersLeaveOutCompletedTasksButFindThemByID)
{
    TestSupport::TestStore store;
    TestSupport::TestRecords records{store, TestSupport::utc(2026, 3, 2, 12)};
    IssueTask* open = records.task(QStringLiteral("Aberta"));
    IssueTask* done = records.task(QStringLiteral("Feita"));
    done->setStatusRawValue(QStringLiteral("Concluidos"));
    IssueTask* odd = records.task(QStringLiteral("Estranha"));
    odd->setStatusRawValue(QStringLiteral("concluidos"));
    const QList<IssueTask*> tasks{open, done, odd};
    EXPECT_EQ(RuleEditing::taskChoices(tasks), (QList<IssueTask*>{open, odd}));
    EXPECT_EQ(RuleEditing::taskWithID(tasks, done->stableID()), done);
    EXPECT_EQ(RuleEditing::taskWithID(tasks, QString()), nullptr);
}

} // namespace
