/*
 * Operates the trigger and action rows through their child controls, then compares the emitted
 * signals and the row's draft. Changing a value updates the draft and emits it whole, while
 * picking another field or kind only announces the pick and leaves the draft to the owner.
 * Controls are found by type and position, so adding or reordering combo boxes or spin boxes in a
 * row changes which one a test addresses.
 */
#include "ActivityScreens/RuleTitles.h"
#include "ActivityScreens/Widgets/RuleActionRow.h"
#include "ActivityScreens/Widgets/RuleTriggerRow.h"
#include "Model/Projects/Project.h"

#include <QAbstractButton>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The caption the row shows beside or above `control`.
QString captionOf(const QWidget& row, QWidget* control)
{
    // The row must contain a form layout, since the result of findChild is used directly. A
    // control without a label passes through the cast as null and yields an empty caption.
    auto* label = qobject_cast<QLabel*>(row.findChild<QFormLayout*>()->labelForField(control));
    return label ? label->text() : QString();
}

TEST(RuleTriggerRowTest, EachEditEmitsTheWholeDraftAndAFieldPickOnlyAsksForIt)
{
    // Only the value is given; the field is left at its default, which the checks below show to be
    // the app name.
    const RuleTriggerDraft start{.value = QStringLiteral("git")};
    RuleTriggerRow row(start, RuleRowLook::formCard);
    QList<RuleTriggerDraft> edited;
    QList<AttributionRuleField> picked;
    QObject::connect(&row, &RuleTriggerRow::triggerEdited,
                     [&](const RuleTriggerDraft& draft) { edited << draft; });
    QObject::connect(&row, &RuleTriggerRow::fieldPicked,
                     [&](AttributionRuleField field) { picked << field; });

    auto* text = row.findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(captionOf(row, text), "Texto para combinar");
    // Each key is an edit of its own: "gith", "githu", "github" make the three emissions.
    QTest::keyClicks(text, QStringLiteral("hub"));
    ASSERT_EQ(edited.size(), 3);
    // Copied from the starting draft and changed in one member, so the comparison also fails if an
    // edit loses or renews any other part.
    RuleTriggerDraft expected = start;
    expected.value = QStringLiteral("github");
    EXPECT_EQ(edited.last(), expected) << "the same draft, its id included";

    const QList<QComboBox*> pickers = row.findChildren<QComboBox*>();
    // The first picker holds the field and the second the operator; the indexes below rely on that
    // order.
    ASSERT_EQ(pickers.size(), 2);
    // Emitting activated by hand runs the row's handler as a user's choice would, but does not
    // move the combo box's current index.
    emit pickers[1]->activated(pickers[1]->findText(matchOperatorTitle(MatchOperator::equals)));
    EXPECT_EQ(edited.last().matchOperator, MatchOperator::equals);
    EXPECT_EQ(edited.last().value, "github");

    const int duration =
        pickers[0]->findText(attributionRuleFieldLabel(AttributionRuleField::duration));
    emit pickers[0]->activated(duration);
    // The index still points to the app name, because the emission above did not move it and the
    // row did not apply the pick. That is why the second entry expected is appName.
    emit pickers[0]->activated(pickers[0]->currentIndex());
    EXPECT_EQ(picked, (QList{AttributionRuleField::duration, AttributionRuleField::appName}))
        << "the shown field picked again too";
    // Three keystrokes and one operator change; the two field picks add nothing.
    EXPECT_EQ(edited.size(), 4);
    EXPECT_EQ(row.draft().field, AttributionRuleField::appName) << "the owner applies a field";
    EXPECT_TRUE(row.findChildren<QAbstractButton*>().isEmpty());
}

TEST(RuleTriggerRowTest, ADurationStepsMinutesAndATimeWindowItsHours)
{
    RuleTriggerRow duration(RuleTriggerDraft{.field = AttributionRuleField::duration,
                                             .matchOperator = MatchOperator::atLeast,
                                             .value = QStringLiteral("45")},
                            RuleRowLook::editorRow);
    int durationEdits = 0;
    QObject::connect(&duration, &RuleTriggerRow::triggerEdited, [&] { ++durationEdits; });
    auto* minutes = duration.findChild<QSpinBox*>();
    ASSERT_NE(minutes, nullptr);
    EXPECT_EQ(minutes->value(), 45);
    EXPECT_EQ(durationEdits, 0) << "drawing the value is no edit";
    // Setting the value from code emits the spin box's change signal just as a step by the user
    // does. The number goes back into the draft as text, "50".
    minutes->setValue(50);
    ASSERT_EQ(durationEdits, 1);
    EXPECT_EQ(duration.draft().value, "50");

    RuleTriggerRow window(RuleTriggerDraft{.field = AttributionRuleField::timeWindow},
                          RuleRowLook::editorRow);
    // Start hour first, then end hour. With no hours given the start shows as 9, and editing the
    // end must leave it so.
    const QList<QSpinBox*> hours = window.findChildren<QSpinBox*>();
    ASSERT_EQ(hours.size(), 2);
    EXPECT_EQ(hours[0]->text(), "09:00");
    hours[1]->setValue(20);
    EXPECT_EQ(window.draft().startHour, 9);
    EXPECT_EQ(window.draft().endHour, 20);
}

TEST(RuleActionRowTest, EachControlEditsItsValueOfTheDraft)
{
    // Lives on the stack without a store and is declared before the row, so the pointer handed to
    // the row stays valid for the row's whole life.
    Project site(Project::Fields{.name = QStringLiteral("Site")});
    RuleActionRow assign(RuleActionDraft{}, {}, {&site}, RuleRowLook::editorRow);
    QList<RuleActionDraft> edited;
    QObject::connect(&assign, &RuleActionRow::actionEdited,
                     [&](const RuleActionDraft& draft) { edited << draft; });
    const QList<QComboBox*> pickers = assign.findChildren<QComboBox*>();
    ASSERT_EQ(pickers.size(), 3) << "kind, task, project";
    emit pickers[2]->activated(pickers[2]->findText(QStringLiteral("Site")));
    ASSERT_EQ(edited.size(), 1);
    EXPECT_EQ(edited.last().project, &site);
    auto* slider = assign.findChild<QSlider*>();
    ASSERT_NE(slider, nullptr);
    // The slider counts in thousandths: the default confidence of 0.95 sits at 950, and moving it
    // to 500 gives exactly 0.5.
    EXPECT_EQ(slider->value(), 950);
    slider->setValue(500);
    EXPECT_EQ(edited.last().confidence, 0.5);
    // The project picked earlier is still there, so edits accumulate in the draft instead of
    // starting again from the initial one.
    EXPECT_EQ(edited.last().project, &site);

    RuleActionRow createTask(RuleActionDraft{.kind = RuleActionKind::createTask}, {}, {},
                             RuleRowLook::removableFormCard);
    QList<RuleActionKind> kinds;
    QObject::connect(&createTask, &RuleActionRow::kindPicked,
                     [&](RuleActionKind kind) { kinds << kind; });
    QSignalSpy removals(&createTask, &RuleActionRow::removeRequested);
    auto* taskTitle = createTask.findChild<QLineEdit*>();
    ASSERT_NE(taskTitle, nullptr);
    EXPECT_EQ(captionOf(createTask, taskTitle), "Título da tarefa");
    QTest::keyClicks(taskTitle, QStringLiteral("Revisar"));
    // For this kind the title typed by the user is kept in the draft's tagValue.
    EXPECT_EQ(createTask.draft().tagValue, "Revisar");
    QComboBox* kind = createTask.findChild<QComboBox*>();
    emit kind->activated(kind->findText(title(RuleActionKind::assign)));
    EXPECT_EQ(kinds, QList{RuleActionKind::assign});
    // As with a trigger's field, the pick is only announced and the draft keeps its kind.
    EXPECT_EQ(createTask.draft().kind, RuleActionKind::createTask);
    // The removable look brings a button that can be found by type alone.
    auto* remove = createTask.findChild<QAbstractButton*>();
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->text(), "Remover ação");
    QTest::mouseClick(remove, Qt::LeftButton);
    EXPECT_EQ(removals.count(), 1);
}

} // namespace
