/*
 * Drives the activity and rule screens' widgets with synthetic clicks, keys and combo box signals,
 * then checks what the widgets show, what reached the page form or the stored record, and what the
 * host was told. The view tests fill a test store, build a model on it and a view on the model.
 * Records inserted once a list page exists appear after a save and a reload. Small host and writer
 * classes play the window and keep what they receive in public fields. Edited rows are rebuilt a
 * turn later, so tests call finishTurn and look the rows up again.
 */
#include "ActivityScreens/ActivityAppDetailModel.h"
#include "ActivityScreens/ActivityTimelinePageModel.h"
#include "ActivityScreens/AttributionRulesPageModel.h"
#include "ActivityScreens/RuleDetailModel.h"
#include "ActivityScreens/Widgets/ActivityAppDetailView.h"
#include "ActivityScreens/Widgets/ActivitySessionGroupDelegate.h"
#include "ActivityScreens/Widgets/ActivityTimelineView.h"
#include "ActivityScreens/Widgets/AttributionRuleRowDelegate.h"
#include "ActivityScreens/Widgets/AttributionRulesView.h"
#include "ActivityScreens/Widgets/NewRuleDialog.h"
#include "ActivityScreens/Widgets/RuleActionRow.h"
#include "ActivityScreens/Widgets/RuleDetailView.h"
#include "ActivityScreens/Widgets/RuleTriggerRow.h"
#include "ActivityScreens/Widgets/SegmentTimeBars.h"
#include "ActivityScreensTestHost.h"
#include "ActivityScreensTestSegments.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "Model/Common/RawValueEnum.h"
#include "Model/Rules/AttributionRule.h"
#include "Model/Rules/RuleAction.h"
#include "Model/Rules/RuleTrigger.h"
#include "Model/Tasks/IssueTask.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "StoreWriteGate.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using ActivityScreensTesting::activityClock;
using ActivityScreensTesting::activityManualClock;
using ActivityScreensTesting::trackedSegment;

namespace {

// A window that only records the rules it was asked to show.
class SelectingRuleWriter final : public AttributionRuleWriter {
public:
    void selectRule(AttributionRule* rule) override { selected << rule; }
    void deleteAttributionRule(AttributionRule*) override {}
    // This is the one writer method that changes the rule. The click test reads isEnabled() from
    // the record afterwards, so with an empty body the card's switch would seem to do nothing.
    void setRuleEnabled(AttributionRule& rule, bool enabled) override
    {
        rule.switchEnabled(enabled);
    }
    int applyAttributionRules() override { return 0; }
    bool addAttributionRule(const QString&, RuleLogic, const QList<RuleTriggerDraft>&,
                            const QList<RuleActionDraft>&) override
    {
        return false;
    }
    bool acceptAttributionRuleSuggestion(const AttributionRuleSuggestion&) override
    {
        return false;
    }

    QList<AttributionRule*> selected;
};

// A window without prompts that records the application chosen.
class ChoosingTimelineHost final : public ActivityTimelineHost {
public:
    std::optional<QString> selectedAppIdentity() const override { return chosen; }
    TrackerStatus trackerStatus() const override { return {}; }
    // The choice is stored where selectedAppIdentity() reads it, so the page gets its own
    // selection back when it asks the host.
    void setSelectedAppIdentity(const std::optional<QString>& identity) override
    {
        chosen = identity;
    }
    bool canRequestAccessibility() const override { return false; }
    void requestAccessibility() override {}
    bool canOpenBrowserAutomationSettings() const override { return false; }
    void openBrowserAutomationSettings() override {}

    std::optional<QString> chosen;
};

// A window that records the sessions it was asked to review.
class ReviewingDetailHost final : public ActivityAppDetailHost {
public:
    void openRule(AttributionRule*) override {}
    void openTask(IssueTask*) override {}
    // Openings are appended, not overwritten, so a test can count them: ticking a session must
    // leave the size at 1, and the Return key must bring it to 2.
    void openSegment(ActivitySegment* segment) override { reviewed << segment; }
    void changeSegmentTask(ActivitySegment*, IssueTask*) override {}
    void deleteSegment(ActivitySegment*) override {}
    bool groupSegments(const QList<ActivitySegment*>&) override { return false; }
    void ungroupSegments(const QList<ActivitySegment*>&) override {}
    int groupSegmentsByTask(const QList<ActivitySegment*>&) override { return 0; }

    QList<ActivitySegment*> reviewed;
};

// A row's pick or removal redraws the rows a turn later, and the old rows go.
void finishTurn()
{
    // Runs what the row's signal handler queued. The redraw cannot happen inside the handler,
    // because the row that emitted the signal would be replaced while its own code is still
    // running.
    QCoreApplication::processEvents();
    // processEvents() does not deliver deferred deletions posted at this loop level, so they are
    // sent by hand. Without this step the old rows would remain children of the view and shownRows
    // would still find them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Searches the whole subtree and does not look at visibility, so rows waiting for deletion are
// returned too. Call finishTurn first whenever an edit may have redrawn the rows.
template <class Row> QList<Row*> shownRows(const QWidget& owner)
{
    return owner.findChildren<Row*>();
}

QComboBox* pickerShowing(const QWidget& row, const QString& text)
{
    // A row can hold several combo boxes, so the wanted one is recognised by an entry it offers
    // and not by its position.
    for (QComboBox* box : row.findChildren<QComboBox*>())
        if (box->findText(text) >= 0)
            return box;
    // A null result means that no picker offers the text; callers must check it or be sure of the
    // entry before they emit from it.
    return nullptr;
}

TEST(AttributionRulesViewTest, ClicksOnACardSwitchSelectOrAskToDelete)
{
    TestSupport::TestStore store;
    ActivityScreensTesting::ScreenRecords screens{store};
    SelectingRuleWriter writer;
    AttributionRulesPageModel page(screens.host, screens.records, writer);
    AttributionRulesView view(page);
    view.resize(900, 600);
    view.show();
    EXPECT_TRUE(view.emptyState()->isVisibleTo(&view));
    EXPECT_FALSE(view.applyButton()->isEnabled());

    auto* rule = store.insert<AttributionRule>(AttributionRule::Fields{.name = "Docs"});
    ASSERT_TRUE(store.context().save());
    // The rule was stored behind the page's back. Until this reload the view keeps its empty state
    // and the disabled apply button checked above.
    page.reload();
    EXPECT_FALSE(view.emptyState()->isVisibleTo(&view));
    EXPECT_TRUE(view.applyButton()->isEnabled());
    const QModelIndex first = view.list()->model()->index(0, 0);
    // Cards are painted by a delegate and are not widgets, so there is no child to click. The test
    // asks the delegate for the same rectangles, starting from the row's visual rectangle, and
    // clicks the viewport at those points.
    const QRectF card = AttributionRuleRowDelegate::cardRect(view.list()->visualRect(first), first);
    QTest::mouseClick(view.list()->viewport(), Qt::LeftButton, {},
                      AttributionRuleRowDelegate::switchRect(card).center().toPoint());
    EXPECT_FALSE(rule->isEnabled());
    // The only rule is now off, which leaves nothing to apply, so the button goes back to disabled
    // although the list still has a row.
    EXPECT_FALSE(view.applyButton()->isEnabled());
    QTest::mouseClick(view.list()->viewport(), Qt::LeftButton, {}, card.center().toPoint());
    // Exactly one entry proves two things: the click on the card selected the rule, and the
    // earlier click on the switch did not select it as well.
    EXPECT_EQ(writer.selected, QList<AttributionRule*>{rule});
    EXPECT_EQ(first.data(Qt::AccessibleTextRole).toString(), "Docs, Sem gatilho");
}

TEST(AttributionRulesViewTest, TheSheetFollowsTheFormAndKeepsItWhenClosed)
{
    TestSupport::TestStore store;
    ActivityScreensTesting::ScreenRecords screens{store};
    SelectingRuleWriter writer;
    AttributionRulesPageModel page(screens.host, screens.records, writer);
    AttributionRulesView view(page);
    page.setCreatingRule(true);
    NewRuleDialog* sheet = view.newRuleDialog();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->createButton()->isEnabled());
    EXPECT_TRUE(sheet->hint()->isVisibleTo(sheet));
    // Qt gives keyboard focus to a widget only within the active window, so the sheet is activated
    // and waited for before hasFocus() is checked.
    QApplication::setActiveWindow(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet));
    EXPECT_TRUE(sheet->nameField()->hasFocus()) << "the keyboard starts on the rule's name";
    QTest::keyClicks(sheet->nameField(), QStringLiteral("Organizar"));
    EXPECT_EQ(page.form().ruleName, "Organizar");
    page.setCreatingRule(false);
    // Closing drops the sheet, but the typed name stays in the page's form. A pointer to the old
    // sheet must not be used from here on.
    EXPECT_EQ(view.newRuleDialog(), nullptr);
    page.setCreatingRule(true);
    // This is a new sheet, and its name field is filled from the form that outlived the first one.
    EXPECT_EQ(view.newRuleDialog()->nameField()->text(), "Organizar");
}

TEST(AttributionRulesViewTest, TheSheetOpensInsideASmallWindowWithItsCreateButtonInView)
{
    TestSupport::TestStore store;
    ActivityScreensTesting::ScreenRecords screens{store};
    SelectingRuleWriter writer;
    AttributionRulesPageModel page(screens.host, screens.records, writer);
    QWidget window;
    auto* view = new AttributionRulesView(page, &window);
    window.setGeometry(100, 100, 1024, 700);
    view->resize(window.size());
    window.show();
    page.setCreatingRule(true);
    NewRuleDialog* sheet = view->newRuleDialog();
    ASSERT_NE(sheet, nullptr);
    // Together with the trigger a form starts with, six more make seven cards, enough content to
    // press against the height of a 700 pixel window.
    for (int i = 0; i < 6; ++i)
        page.form().addTriggerDraft();
    // The drafts went straight into the form without passing through the sheet's buttons, so the
    // sheet is told to draw them.
    sheet->rebuildRows();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.geometry().contains(sheet->geometry()));
    // The button may sit inside nested containers, so its corner is mapped to the sheet's
    // coordinates before the two rectangles are compared.
    const QRect create(sheet->createButton()->mapTo(sheet, QPoint()),
                       sheet->createButton()->size());
    EXPECT_TRUE(sheet->rect().contains(create)) << "\"Criar regra\" is out of view";

    // The sheet is centred and prefers 600 by 720. In 1920x1080 that gives x = (1920 - 600) / 2 =
    // 660 and y = (1080 - 720) / 2 = 180. A 700 high owner leaves 24 pixels above and below, so
    // the height becomes 700 - 48 = 652. In 300x300 the minimum of 420 by 360 wins and centring
    // yields negative offsets: (300 - 420) / 2 = -60 and (300 - 360) / 2 = -30.
    const QList<std::pair<QRect, QRect>> frames{
        {{0, 0, 1920, 1080}, {660, 180, 600, 720}},
        {{0, 0, 1024, 700}, {212, 24, 600, 652}},
        {{0, 0, 300, 300}, {-60, -30, 420, 360}}, // never under the sheet's own minimum
    };
    for (const auto& [owner, expected] : frames)
        EXPECT_EQ(NewRuleDialog::sheetFrame(owner), expected);
}

TEST(AttributionRulesViewTest, TheSheetsCardsEditTheFormsDraftsAndAPickRedrawsTheCard)
{
    TestSupport::TestStore store;
    ActivityScreensTesting::ScreenRecords screens{store};
    SelectingRuleWriter writer;
    AttributionRulesPageModel page(screens.host, screens.records, writer);
    AttributionRulesView view(page);
    page.setCreatingRule(true);
    NewRuleDialog* sheet = view.newRuleDialog();
    QTest::keyClicks(sheet->nameField(), QStringLiteral("GitHub"));
    ASSERT_EQ(shownRows<RuleTriggerRow>(*sheet).size(), 1);
    RuleTriggerRow* card = shownRows<RuleTriggerRow>(*sheet).first();
    QTest::keyClicks(card->findChild<QLineEdit*>(), QStringLiteral("github"));
    EXPECT_EQ(page.form().triggerDrafts.first().value, "github");
    EXPECT_TRUE(sheet->hint()->isVisibleTo(sheet)) << "no action yet";

    QComboBox* field =
        pickerShowing(*card, attributionRuleFieldLabel(AttributionRuleField::duration));
    ASSERT_NE(field, nullptr);
    // QComboBox emits activated for a user's choice and not when code sets the index, so the test
    // emits the signal itself to take the user's path.
    emit field->activated(
        field->findText(attributionRuleFieldLabel(AttributionRuleField::duration)));
    EXPECT_EQ(page.form().triggerDrafts.first().field, AttributionRuleField::duration);
    // Choosing duration replaces the typed text "github", which is no number of minutes, with the
    // starting value 30.
    EXPECT_EQ(page.form().triggerDrafts.first().value, "30");
    finishTurn();
    ASSERT_EQ(shownRows<RuleTriggerRow>(*sheet).size(), 1);
    // The card is looked up again because the pick replaced it; the earlier card and field
    // pointers are dangling after finishTurn. The new card edits its value in a spin box where the
    // old one had a line edit.
    auto* minutes = shownRows<RuleTriggerRow>(*sheet).first()->findChild<QSpinBox*>();
    ASSERT_NE(minutes, nullptr);
    EXPECT_EQ(minutes->value(), 30);

    RuleActionRow* action = shownRows<RuleActionRow>(*sheet).first();
    QComboBox* kind = pickerShowing(*action, title(RuleActionKind::notify));
    emit kind->activated(kind->findText(title(RuleActionKind::notify)));
    finishTurn();
    EXPECT_EQ(page.form().actionDrafts.first().kind, RuleActionKind::notify);
    // The name, the 30 minute trigger and the notify action now complete the form. A notify action
    // asks for no further text, so the hint goes and the create button comes on in the same step.
    EXPECT_FALSE(sheet->hint()->isVisibleTo(sheet));
    EXPECT_TRUE(sheet->createButton()->isEnabled());

    for (QAbstractButton* button : sheet->findChildren<QAbstractButton*>())
        if (button->text() == "Adicionar gatilho")
            button->click();
    finishTurn();
    ASSERT_EQ(page.form().triggerDrafts.size(), 2);
    // With two cards each can be removed, and the remove button is the first button found inside a
    // card. A lone card has no such button, as the last check of this test shows, so a rule keeps
    // at least one trigger.
    QAbstractButton* remove =
        shownRows<RuleTriggerRow>(*sheet).first()->findChild<QAbstractButton*>();
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->text(), "Remover gatilho");
    remove->click();
    finishTurn();
    ASSERT_EQ(page.form().triggerDrafts.size(), 1);
    // The first draft held "30" and the added one is blank, so an empty value tells which of the
    // two was removed.
    EXPECT_EQ(page.form().triggerDrafts.first().value, QString()) << "the first card went";
    EXPECT_EQ(shownRows<RuleTriggerRow>(*sheet).first()->findChild<QAbstractButton*>(), nullptr);
}

TEST(RuleDetailViewTest, TheEditorsRowsWriteIntoTheStoredTriggerAndAction)
{
    TestSupport::TestStore store;
    auto* rule = store.insert<AttributionRule>(AttributionRule::Fields{.name = "Docs"});
    // setRule ties the trigger to its rule; the test later reaches it through rule->triggers(), as
    // it does the action through rule->actions().
    store.insert<RuleTrigger>(RuleTrigger::Fields{"app_name", "contains", "git"})->setRule(rule);
    store
        .insert<RuleAction>(RuleAction::Fields{.kindRawValue = rawValue(RuleActionKind::addTag),
                                               .tagValue = "docs"})
        ->setRule(rule);
    ActivityScreensTesting::ScreenRecords screens{store};
    RuleDetailView view(
        std::make_unique<RuleDetailModel>(*rule, screens.records, screens.host.gate()));
    RuleTrigger* trigger = rule->triggers().first();
    RuleAction* action = rule->actions().first();

    ASSERT_EQ(shownRows<RuleTriggerRow>(view).size(), 1);
    QTest::keyClicks(shownRows<RuleTriggerRow>(view).first()->findChild<QLineEdit*>(),
                     QStringLiteral("hub"));
    // The field opens with the stored "git" and typing continues at its end, so "hub" makes
    // "github". The value is read from the record itself, with no save button in between, and the
    // operator has to survive the edit.
    EXPECT_EQ(trigger->value(), "github");
    EXPECT_EQ(trigger->operatorRawValue(), "contains");

    RuleActionRow* row = shownRows<RuleActionRow>(view).first();
    QTest::keyClicks(row->findChild<QLineEdit*>(), QStringLiteral("-site"));
    EXPECT_EQ(action->tagValue(), "docs-site");
    QComboBox* kind = pickerShowing(*row, title(RuleActionKind::createTask));
    emit kind->activated(kind->findText(title(RuleActionKind::createTask)));
    EXPECT_EQ(action->kind(), RuleActionKind::createTask);
    // Changing the kind swaps the action row for another, so row and kind are stale after this
    // call and the line edit is fetched from the new row.
    finishTurn();
    ASSERT_EQ(shownRows<RuleActionRow>(view).size(), 1);
    EXPECT_EQ(shownRows<RuleActionRow>(view).first()->findChild<QLineEdit*>()->text(), "docs-site")
        << "the plain text read as the title of the task to create";
}

TEST(ActivityAppDetailViewTest, ASessionRowOpensItsReviewByClickOrFromTheKeyboard)
{
    TestSupport::TestStore store;
    // The clock is fixed before segments are created, since their start times are counted back
    // from the current time.
    store.context().setClock(activityManualClock);
    ActivityScreensTesting::ScreenRecords screens{store};
    auto defaults = Platform::UserDefaults::makeInMemory();
    ReviewingDetailHost host;
    ActivitySegment* newer = trackedSegment(store, {"", "Editor", 30, 5});
    ActivitySegment* older = trackedSegment(store, {"", "Editor", 90, 5});
    ASSERT_TRUE(store.context().save());
    // Segments without a bundle id are identified by their lowercased name, so both "Editor"
    // segments belong to "name:editor" and end up in this one model.
    auto detail = std::make_unique<ActivityAppDetailModel>(QStringLiteral("name:editor"),
                                                           screens.records, *defaults, host);
    ActivityAppDetailView view(std::move(detail));
    view.resize(420, 800);
    view.show();
    QCoreApplication::processEvents();
    QListView* sessions = view.sessions();
    const QModelIndex card = sessions->model()->index(0, 0);
    ASSERT_TRUE(card.isValid());
    const QRectF session =
        ActivitySessionGroupDelegate::sessionRect(QRectF(sessions->visualRect(card)), false, 0);
    // The session's title, away from its tick, task and buttons.
    const QPoint title(int(session.center().x()), int(session.top() + 8));
    QTest::mouseClick(sessions->viewport(), Qt::LeftButton, {}, title);
    ASSERT_EQ(host.reviewed.size(), 1);
    // Which of the two sessions comes first in the card is left open here; the test asks only that
    // the click opened one of them.
    EXPECT_TRUE(host.reviewed.front() == newer || host.reviewed.front() == older);
    QTest::mouseClick(sessions->viewport(), Qt::LeftButton, {},
                      ActivitySessionGroupDelegate::tickRect(session).center().toPoint());
    EXPECT_EQ(host.reviewed.size(), 1) << "ticking a session is not opening it";

    sessions->setFocus();
    sessions->setCurrentIndex(card);
    // Return acts on the current row, so the index is set first. The count rises from 1 to 2,
    // which shows that the key opens a review just as the click did.
    QTest::keyClick(sessions, Qt::Key_Return);
    EXPECT_EQ(host.reviewed.size(), 2);

    // "Organizar" opens its choices below it; "Selecionar todas" ticks both sessions.
    QTest::mouseClick(view.organiseButton(), Qt::LeftButton);
    ASSERT_TRUE(view.organiseMenu()->isVisible());
    // A popup's geometry is in screen coordinates, so the button's lower edge is mapped to the
    // screen before the comparison.
    EXPECT_GT(view.organiseMenu()->geometry().top(),
              view.organiseButton()->mapToGlobal(view.organiseButton()->rect().bottomLeft()).y());
    // One session is still ticked from the earlier click. The action must keep that tick and add
    // the other, because unifying needs two.
    view.organiseMenu()->actions().first()->trigger();
    view.organiseMenu()->close();
    EXPECT_TRUE(view.unifyButton()->isEnabled()) << "two ticked sessions can be unified";
}

TEST(ActivityTimelineViewTest, ACardClickSelectsItsAppAndTheCardAnnouncesItsFigures)
{
    TestSupport::TestStore store;
    store.context().setClock(activityManualClock);
    ActivityScreensTesting::ScreenRecords screens{store};
    auto defaults = Platform::UserDefaults::makeInMemory();
    ChoosingTimelineHost host;
    ActivityTimelinePageModel page(screens.records, *defaults, host);
    ActivityTimelineView view(page);
    view.resize(1000, 700);
    view.show();
    EXPECT_TRUE(view.emptyState()->isVisibleTo(&view));
    // The numbers are minutes: started 10 minutes ago, lasted 5. Editor's 5 minutes against
    // Notas's 2 put Editor in row 0 and Notas in row 1, which the checks below depend on.
    trackedSegment(store, {"", "Editor", 10, 5});
    trackedSegment(store, {"", "Notas", 20, 2});
    ASSERT_TRUE(store.context().save());
    page.reload();
    EXPECT_FALSE(view.emptyState()->isVisibleTo(&view));
    EXPECT_EQ(view.windowMenu()->text(), "Últimas 24h");
    // The window menu opens below its button; a choice stores its hours and names the button.
    QTest::mouseClick(view.windowMenu(), Qt::LeftButton);
    ASSERT_TRUE(view.windowChoices()->isVisible());
    EXPECT_GE(view.windowChoices()->geometry().top(),
              view.windowMenu()->mapToGlobal(QPoint(0, view.windowMenu()->height())).y());
    const QList<QAction*> choices = view.windowChoices()->actions();
    ASSERT_EQ(choices.size(), 3);
    // The last of the three choices is seven days, 7 * 24 = 168 hours. Triggering the action
    // stands for the click on the menu entry.
    choices.last()->trigger();
    view.windowChoices()->close();
    EXPECT_EQ(page.windowHours(), 168);
    EXPECT_EQ(view.windowMenu()->text(), "Últimos 7 dias");
    EXPECT_EQ(view.windowMenu()->accessibleName(), "Últimos 7 dias");
    EXPECT_TRUE(choices.last()->isChecked());
    EXPECT_FALSE(choices.first()->isChecked());
    const QModelIndex first = view.cards()->model()->index(0, 0);
    // The spoken text carries the name, total time, tasks and sessions. The segment has no task,
    // hence "0 tarefas", and a single session takes the singular.
    EXPECT_EQ(first.data(Qt::AccessibleTextRole).toString(), "Editor, 5m 0s, 0 tarefas, 1 sessão");
    EXPECT_EQ(first.data(Qt::AccessibleDescriptionRole).toString(),
              "Abre os detalhes do aplicativo");
    QTest::mouseClick(view.cards()->viewport(), Qt::LeftButton, {},
                      view.cards()->visualRect(view.cards()->model()->index(1, 0)).center());
    EXPECT_EQ(host.chosen, "name:notas");
}

} // namespace

namespace {

TEST(SegmentTimeBarsTest, TheBarsAreHiddenFromAssistiveTechnology)
{
    SegmentSplitBar split;
    SegmentMergeBar merge;
    // The casts give both elements one type; a braced list of two different pointer types could
    // not be deduced.
    for (QWidget* bar : {static_cast<QWidget*>(&split), static_cast<QWidget*>(&merge)}) {
        QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(bar);
        // Checked with ASSERT because the next line dereferences the interface, and the query can
        // return null.
        ASSERT_NE(announced, nullptr);
        EXPECT_TRUE(announced->state().invisible);
    }
}

} // namespace
