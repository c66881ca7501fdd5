// The Bible page started again over what the last run left, as the program starts: the settings
// file of the home kept, a new runtime that opens the shipped corpus for reading first and its
// study packs beside it, a new model, page and view. Reopened in a workspace, the page is
// whole there; its tabs and switches answer a screen reader's action as they answer a click.
#include "Bible/Widgets/BibleView.h"
#include "Bible/Widgets/BibleWorkspaceBar.h"
#include "Bible/Widgets/BibleWorkspaceTabButton.h"
#include "Bible/Widgets/Comparison/BiblePassagePanel.h"
#include "Bible/Widgets/Comparison/BibleTranslationChooserPanel.h"
#include "Bible/Widgets/Comparison/BibleTranslationsWorkspace.h"
#include "Bible/Workspace/BibleTranslationComparison.h"
#include "DesignSystem/Controls/AppSwitch.h"

#include "BibleAppRun.h"
#include "ScreenRenders.h"
#include "TempFolder.h"

#include <QAccessible>
#include <QLabel>

namespace restart {

using DesignSystem::ColorScheme;
using namespace BibleTesting;

// What each translation's panel of the comparison says, by panel name.
QStringList panelTexts(BibleTranslationsWorkspace& workspace)
{
    QStringList texts;
    for (BiblePassagePanel* panel : workspace.panels()) {
        QStringList lines;
        for (const QLabel* label : panel->findChildren<QLabel*>())
            if (label->isVisibleTo(panel))
                lines << label->text();
        texts << panel->accessibleName() + QStringLiteral(": ") + lines.join(u'|');
    }
    return texts;
}

// A screen reader's action on a control: the first of the interface's actions, as its activate
// key runs it ("Toggle" on a switch, "Press" on a button).
void activate(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_FALSE(actions->actionNames().isEmpty())
        << control->metaObject()->className() << " " << accessible->role();
    actions->doAction(actions->actionNames().first());
}

class BibleRestartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!hasShippedCorpus())
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
    }

    QString settingsFile() const { return home.file(QStringLiteral("standard.json")); }
    QString translations() const { return home.file(QStringLiteral("Translations")); }

    BibleTranslationsWorkspace* comparison(AppRun& run)
    {
        auto* shown = dynamic_cast<BibleTranslationsWorkspace*>(run.view->shownWorkspaceContent());
        EXPECT_NE(shown, nullptr);
        if (!shown)
            return nullptr;
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !shown->comparison().isLoadingTranslationPassage(); },
                            TestSupport::shippedCorpusPatienceMs));
        run.settle();
        return shown;
    }

    TestSupport::TempFolder home;
};

TEST_F(BibleRestartTest, ReopenedInTheComparisonEveryTranslationReadsItsVerse)
{
    QStringList before;
    {
        AppRun first(settingsFile(), translations());
        first.open(ColorScheme::light, 1920);
        first.view->workspaceBar()->tab(BibleWorkspace::translations)->click();
        first.settle();
        BibleTranslationsWorkspace* compare = comparison(first);
        ASSERT_NE(compare, nullptr);
        before = panelTexts(*compare);
        ASSERT_EQ(before.size(), 3) << before.join(u'\n').toStdString();
        EXPECT_TRUE(before.first().startsWith(QStringLiteral("Bíblia Livre: ")));
        for (const QString& panel : before)
            EXPECT_FALSE(panel.contains(QStringLiteral("não tem estes versículos")) ||
                         panel.contains(QStringLiteral("Carregando")))
                << panel.toStdString();
    }
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        AppRun again(settingsFile(), translations());
        EXPECT_EQ(again.world.page->workspace(), BibleWorkspace::translations);
        again.open(scheme, scheme == ColorScheme::light ? 1920 : 1024);
        BibleTranslationsWorkspace* compare = comparison(again);
        ASSERT_NE(compare, nullptr);
        // Whatever the study packs' opening does meanwhile, the panels stay read.
        EXPECT_TRUE(QTest::qWaitFor([&] { return again.world.model->isStudyReady(); },
                                    TestSupport::shippedCorpusPatienceMs));
        again.settle();
        EXPECT_EQ(panelTexts(*compare).join(u'\n').toStdString(), before.join(u'\n').toStdString());
        const int width = scheme == ColorScheme::light ? 1920 : 1024;
        TestSupport::saveScreenRender(
            TestSupport::settledPicture(*again.view),
            TestSupport::screenRenderFile(QStringLiteral("bible-comparison-after-restart"), scheme,
                                          width));
    }
}

TEST_F(BibleRestartTest, AScreenReadersActionOpensTheWorkspaceAndSwitchesTheTranslation)
{
    AppRun run(settingsFile(), translations());
    run.open(ColorScheme::light, 1920);
    BibleWorkspaceBar* bar = run.view->workspaceBar();
    BibleWorkspaceTabButton* tab = bar->tab(BibleWorkspace::translations);
    QAccessibleInterface* tabAccessible = QAccessible::queryAccessibleInterface(tab);
    EXPECT_EQ(tabAccessible->role(), QAccessible::PageTab);
    EXPECT_FALSE(tabAccessible->state().selected);
    EXPECT_TRUE(
        QAccessible::queryAccessibleInterface(bar->tab(BibleWorkspace::reader))->state().selected);

    activate(tab);
    run.settle();
    EXPECT_EQ(run.world.page->workspace(), BibleWorkspace::translations);
    EXPECT_TRUE(tabAccessible->state().selected);
    EXPECT_FALSE(
        QAccessible::queryAccessibleInterface(bar->tab(BibleWorkspace::reader))->state().selected);
    BibleTranslationsWorkspace* compare = comparison(run);
    ASSERT_NE(compare, nullptr);
    ASSERT_EQ(compare->panels().size(), 3);

    // The English switch off by its accessible toggle: out of the setting and the comparison.
    const QList<DesignSystem::AppSwitch*> switches = compare->chooser()->translationSwitches();
    ASSERT_EQ(switches.size(), 2);
    activate(switches[1]);
    compare = comparison(run);
    EXPECT_FALSE(switches[1]->isChecked());
    EXPECT_EQ(compare->panels().size(), 2);
    EXPECT_FALSE(run.world.page->enabledTranslations().isEmpty());
    EXPECT_FALSE(switches[0]->isEnabled()) << "the last enabled translation stays";
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(switches[0])
                    ->actionInterface()
                    ->actionNames()
                    .isEmpty())
        << "nor can a screen reader switch it off";
    activate(switches[1]);
    compare = comparison(run);
    EXPECT_TRUE(switches[1]->isChecked());
    EXPECT_EQ(compare->panels().size(), 3);

    // Back to reading by the reader's tab.
    activate(bar->tab(BibleWorkspace::reader));
    run.settle();
    EXPECT_EQ(run.world.page->workspace(), BibleWorkspace::reader);
}

} // namespace restart
