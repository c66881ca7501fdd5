#include "ActivityScreens/ActivityTimelinePageModel.h"
#include "ActivityScreens/AttributionRulesPageModel.h"
#include "ActivityScreens/Widgets/ActivityTimelineView.h"
#include "ActivityScreens/Widgets/AttributionRuleRowDelegate.h"
#include "ActivityScreens/Widgets/AttributionRulesView.h"
#include "ActivityScreens/Widgets/NewRuleDialog.h"
#include "ActivityScreens/Widgets/SegmentTimeBars.h"
#include "ActivityScreensTestSegments.h"
#include "DesignSystem/Controls/AppActionButton.h"
#include "Model/Rules/AttributionRule.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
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

TEST(AttributionRulesViewTest, ClicksOnACardSwitchSelectOrAskToDelete)
{
    TestSupport::TestStore store;
    auto* rule = store.insert<AttributionRule>(AttributionRule::Fields{.name = "Docs"});
    SelectingRuleWriter writer;
    AttributionRulesPageModel page(writer);
    AttributionRulesView view(page);
    view.resize(900, 600);
    view.show();
    EXPECT_TRUE(view.emptyState()->isVisibleTo(&view));
    EXPECT_FALSE(view.applyButton()->isEnabled());

    page.setInputs({.rules = {rule}});
    EXPECT_FALSE(view.emptyState()->isVisibleTo(&view));
    EXPECT_TRUE(view.applyButton()->isEnabled());
    const QModelIndex first = view.list()->model()->index(0, 0);
    const QRectF card = AttributionRuleRowDelegate::cardRect(view.list()->visualRect(first), first);
    QTest::mouseClick(view.list()->viewport(), Qt::LeftButton, {},
                      AttributionRuleRowDelegate::switchRect(card).center().toPoint());
    EXPECT_FALSE(rule->isEnabled());
    EXPECT_FALSE(view.applyButton()->isEnabled());
    QTest::mouseClick(view.list()->viewport(), Qt::LeftButton, {}, card.center().toPoint());
    EXPECT_EQ(writer.selected, QList<AttributionRule*>{rule});
    EXPECT_EQ(first.data(Qt::AccessibleTextRole).toString(), "Docs, Sem gatilho");
}

TEST(AttributionRulesViewTest, TheSheetFollowsTheFormAndKeepsItWhenClosed)
{
    SelectingRuleWriter writer;
    AttributionRulesPageModel page(writer);
    AttributionRulesView view(page);
    page.setCreatingRule(true);
    NewRuleDialog* sheet = view.newRuleDialog();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(sheet->createButton()->isEnabled());
    EXPECT_TRUE(sheet->hint()->isVisibleTo(sheet));
    QTest::keyClicks(sheet->nameField(), QStringLiteral("Organizar"));
    EXPECT_EQ(page.form().ruleName, "Organizar");
    page.setCreatingRule(false);
    EXPECT_EQ(view.newRuleDialog(), nullptr);
    page.setCreatingRule(true);
    EXPECT_EQ(view.newRuleDialog()->nameField()->text(), "Organizar");
}

TEST(ActivityTimelineViewTest, ACardClickSelectsItsAppAndTheCardAnnouncesItsFigures)
{
    TestSupport::TestStore store;
    auto defaults = Platform::UserDefaults::makeInMemory();
    ChoosingTimelineHost host;
    ActivityTimelinePageModel page(*defaults, host, activityManualClock);
    ActivityTimelineView view(page);
    view.resize(1000, 700);
    view.show();
    EXPECT_TRUE(view.emptyState()->isVisibleTo(&view));
    page.setInputs({.activitySegments = {trackedSegment(store, {"", "Editor", 10, 5}),
                                         trackedSegment(store, {"", "Notas", 20, 2})}});
    EXPECT_FALSE(view.emptyState()->isVisibleTo(&view));
    EXPECT_EQ(view.windowMenu()->text(), "Últimas 24h");
    const QModelIndex first = view.cards()->model()->index(0, 0);
    EXPECT_EQ(first.data(Qt::AccessibleTextRole).toString(), "Editor, 5m 0s, 0 tarefas, 1 sessões");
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
    for (QWidget* bar : {static_cast<QWidget*>(&split), static_cast<QWidget*>(&merge)}) {
        QAccessibleInterface* announced = QAccessible::queryAccessibleInterface(bar);
        ASSERT_NE(announced, nullptr);
        EXPECT_TRUE(announced->state().invisible);
    }
}

} // namespace
