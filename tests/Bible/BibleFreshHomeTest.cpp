// The Bible page as a fresh home meets it on the shipped corpus: the consent entered on screen,
// so every workspace is built while the reader is the active one. Every translation the app
// came with is in the menus and the comparison until the person switches one off (the last one
// stays); each verse list shows the choice of its own workspace, ticked or not drawn apart.
#include "Bible/Widgets/BibleAccessConsentView.h"
#include "Bible/Widgets/BibleChapterVerseSidebar.h"
#include "Bible/Widgets/BibleSelectionBar.h"
#include "Bible/Widgets/BibleView.h"
#include "Bible/Widgets/BibleWorkspaceBar.h"
#include "Bible/Widgets/BibleWorkspaceTabButton.h"
#include "Bible/Widgets/Comparison/BiblePassagePanel.h"
#include "Bible/Widgets/Comparison/BibleTranslationChooserPanel.h"
#include "Bible/Widgets/Comparison/BibleTranslationsWorkspace.h"
#include "Bible/Widgets/Conversation/BibleAskVelmoWorkspace.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Study/BibleStudyWorkspace.h"
#include "Bible/Workspace/BibleTranslationComparison.h"
#include "DesignSystem/Controls/AnimatedValue.h"
#include "DesignSystem/Controls/AppSwitch.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Theme/AppPalette.h"

#include "BibleWorkspaceWorld.h"
#include "ScreenRenders.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>
#include <QTest>

#include <algorithm>

namespace freshhome {

using BibleKit::BibleReference;
using DesignSystem::ColorScheme;
using namespace BibleTesting;

QStringList entries(const QComboBox& box)
{
    QStringList texts;
    for (int index = 0; index < box.count(); ++index)
        texts << box.itemText(index);
    return texts;
}

QStringList panelNames(BibleTranslationsWorkspace& workspace)
{
    QStringList names;
    for (BiblePassagePanel* panel : workspace.panels())
        names << panel->accessibleName();
    return names;
}

// The rows the list draws as chosen, by verse number, each read so by a screen reader too.
QList<qint64> chosenRows(const BibleChapterVerseSidebar& list)
{
    QList<qint64> chosen;
    for (qsizetype index = 0; index < list.rows().size(); ++index) {
        QAccessibleInterface* row = QAccessible::queryAccessibleInterface(list.rows()[index]);
        const bool selected = list.rows()[index]->isSelected();
        EXPECT_EQ(row->state().selected, selected);
        if (selected)
            chosen << index + 1;
    }
    return chosen;
}

QString symbolOf(const BibleSidebarButton& row)
{
    // A plain QWidget subclass: found by its C++ type, as qobject_cast cannot tell it.
    for (QWidget* child : row.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (const auto* symbol = dynamic_cast<const DesignSystem::SymbolLabel*>(child))
            return symbol->symbol();
    return QString();
}

class BibleFreshHomeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!hasShippedCorpus())
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
        ASSERT_TRUE(shippedEngine().ok()) << shippedEngine().error().description().toStdString();
        world.makePage();
    }

    void settle()
    {
        for (int pass = 0; pass < 6; ++pass) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        }
        for (auto* animation : view->findChildren<DesignSystem::AnimatedValue*>())
            animation->finish();
        QCoreApplication::processEvents();
    }

    // The page built while the reader is active: the first time before the consent, entered
    // through its screen, John 1 loaded.
    void enter(ColorScheme scheme, int width)
    {
        world.page->setWorkspace(BibleWorkspace::reader);
        view = std::make_unique<BibleView>(*world.page);
        view->setPalette(DesignSystem::appPalette(scheme));
        view->resize(width, 900);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        if (BibleAccessConsentView* consent = view->consentView()) {
            consent->acceptBox()->setChecked(true);
            consent->enterButton()->click();
        }
        world.waitUntilReady();
        settle();
    }

    template <class Workspace> Workspace& open(BibleWorkspace workspace)
    {
        view->workspaceBar()->tab(workspace)->click();
        settle();
        auto* shown = dynamic_cast<Workspace*>(view->shownWorkspaceContent());
        EXPECT_NE(shown, nullptr);
        return *shown;
    }

    void press(const BibleChapterVerseSidebar& list, qint64 verse)
    {
        BibleSidebarButton* row = list.rows()[verse - 1];
        list.scrollArea()->ensureWidgetVisible(row);
        settle();
        QTest::mouseClick(row, Qt::LeftButton);
        settle();
    }

    QList<qint64> chosenVerses(BibleWorkspace workspace) const
    {
        QList<qint64> verses;
        for (const BibleReference& verse :
             world.page->workspaceVerseSelection().selection(workspace))
            verses << verse.verse;
        std::sort(verses.begin(), verses.end());
        return verses;
    }

    void waitForPassage(BibleTranslationsWorkspace& workspace)
    {
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return !workspace.comparison().isLoadingTranslationPassage(); },
                            TestSupport::shippedCorpusPatienceMs));
        settle();
    }

    BibleWorkspaceWorld world;
    std::unique_ptr<BibleView> view;
};

TEST_F(BibleFreshHomeTest, EveryShippedTranslationIsReadAndComparedUntilSwitchedOff)
{
    enter(ColorScheme::light, 1920);
    BibleSelectionBar* bar = view->selectionBar();
    EXPECT_EQ(entries(*bar->languagePicker()),
              (QStringList{QStringLiteral("Português (Brasil)"), QStringLiteral("Inglês")}));
    EXPECT_FALSE(world.defaults->contains(BibleWorkspacePage::enabledTranslationsKey))
        << "nothing is written until the person chooses";

    auto& compare = open<BibleTranslationsWorkspace>(BibleWorkspace::translations);
    press(*compare.verseSidebar(), 16);
    waitForPassage(compare);
    EXPECT_EQ(panelNames(compare),
              (QStringList{QStringLiteral("Bíblia Livre"), QStringLiteral("World English Bible"),
                           QStringLiteral("Grego koiné")}));
    const QList<DesignSystem::AppSwitch*> switches = compare.chooser()->translationSwitches();
    ASSERT_EQ(switches.size(), 2);
    for (DesignSystem::AppSwitch* use : switches) {
        EXPECT_TRUE(use->isChecked()) << use->text().toStdString();
        EXPECT_TRUE(use->isEnabled());
    }
    EXPECT_EQ(switches[1]->text(), QStringLiteral("World English Bible · Inglês · Instalada"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(switches[1])->role(), QAccessible::CheckBox);

    // Switched off by keyboard: out of the comparison and the menus; the last one stays.
    switches[1]->setFocus();
    QTest::keyClick(switches[1], Qt::Key_Space);
    waitForPassage(compare);
    EXPECT_EQ(panelNames(compare),
              (QStringList{QStringLiteral("Bíblia Livre"), QStringLiteral("Grego koiné")}));
    EXPECT_FALSE(switches[1]->isChecked());
    EXPECT_FALSE(switches[0]->isEnabled()) << "the last enabled translation cannot go";
    EXPECT_EQ(entries(*bar->languagePicker()), QStringList{QStringLiteral("Português (Brasil)")});

    QTest::keyClick(switches[1], Qt::Key_Space);
    waitForPassage(compare);
    EXPECT_EQ(panelNames(compare).size(), 3);
    EXPECT_TRUE(switches[0]->isEnabled());

    // The English translation read in the reader, its books named in English.
    open<QWidget>(BibleWorkspace::reader);
    bar->languagePicker()->setCurrentIndex(1);
    emit bar->languagePicker()->activated(1);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return world.model->chapter()->translation.id == QStringLiteral("engwebp"); },
        TestSupport::patienceMs));
    settle();
    EXPECT_EQ(entries(*bar->translationPicker()), QStringList{QStringLiteral("WEB")});
}

TEST_F(BibleFreshHomeTest, EachVerseListShowsTheChoiceOfItsOwnWorkspace)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(width);
            enter(scheme, width);

            auto& study = open<BibleStudyWorkspace>(BibleWorkspace::study);
            press(*study.verseSidebar(), 3);
            EXPECT_EQ(chosenRows(*study.verseSidebar()), QList<qint64>{3});
            EXPECT_EQ(QAccessible::queryAccessibleInterface(study.verseSidebar()->rows()[2])
                          ->text(QAccessible::Value),
                      QStringLiteral("Escolhido"));
            EXPECT_NE(symbolOf(*study.verseSidebar()->rows()[2]),
                      symbolOf(*study.verseSidebar()->rows()[0]));

            auto& ask = open<BibleAskVelmoWorkspace>(BibleWorkspace::askVelmo);
            EXPECT_EQ(chosenRows(*ask.verseSidebar()), chosenVerses(BibleWorkspace::askVelmo));
            // A press ticks the verse or unticks it; the list follows either way.
            const bool wasTicked = chosenVerses(BibleWorkspace::askVelmo).contains(5);
            press(*ask.verseSidebar(), 5);
            EXPECT_EQ(chosenVerses(BibleWorkspace::askVelmo).contains(5), !wasTicked);
            EXPECT_EQ(chosenRows(*ask.verseSidebar()), chosenVerses(BibleWorkspace::askVelmo));
            const QString ticked = QStringLiteral("checkmark.square.fill");
            const QString unticked = QStringLiteral("square");
            EXPECT_EQ(symbolOf(*ask.verseSidebar()->rows()[4]), wasTicked ? unticked : ticked);
            press(*ask.verseSidebar(), 5);
            EXPECT_EQ(symbolOf(*ask.verseSidebar()->rows()[4]), wasTicked ? ticked : unticked);

            auto& compare = open<BibleTranslationsWorkspace>(BibleWorkspace::translations);
            press(*compare.verseSidebar(), 2);
            waitForPassage(compare);
            EXPECT_EQ(chosenRows(*compare.verseSidebar()),
                      chosenVerses(BibleWorkspace::translations));
            TestSupport::saveScreenRender(
                *view, TestSupport::screenRenderFile(QStringLiteral("bible-fresh-compare"), scheme,
                                                     width));

            // Back in the study, its own verse is still the one drawn.
            open<BibleStudyWorkspace>(BibleWorkspace::study);
            EXPECT_EQ(chosenRows(*study.verseSidebar()), QList<qint64>{3});
            TestSupport::saveScreenRender(
                *view,
                TestSupport::screenRenderFile(QStringLiteral("bible-fresh-study"), scheme, width));
            view.reset();
        }
}

} // namespace freshhome

namespace freshhome {

// The columns between which `widget` draws ink that differs from its corner pixel.
std::pair<int, int> inkColumns(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    const QRgb background = image.pixel(0, 0);
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

TEST_F(BibleFreshHomeTest, TheComparisonsHebrewStandsAtTheRightEdge)
{
    enter(ColorScheme::light, 1920);
    world.page->chooseBook(QStringLiteral("GEN"));
    world.waitForChapter(QStringLiteral("GEN"), 1);
    auto& compare = open<BibleTranslationsWorkspace>(BibleWorkspace::translations);
    for (const qint64 verse : chosenVerses(BibleWorkspace::translations))
        if (verse != 1)
            press(*compare.verseSidebar(), verse);
    if (!chosenVerses(BibleWorkspace::translations).contains(1))
        press(*compare.verseSidebar(), 1);
    waitForPassage(compare);
    BiblePassagePanel* hebrew = nullptr;
    BiblePassagePanel* portuguese = nullptr;
    for (BiblePassagePanel* panel : compare.panels()) {
        if (panel->accessibleName() == QStringLiteral("Hebraico bíblico"))
            hebrew = panel;
        if (panel->accessibleName() == QStringLiteral("Bíblia Livre"))
            portuguese = panel;
    }
    ASSERT_TRUE(hebrew && portuguese);
    QWidget* line = hebrew->passageLabel();
    const auto [left, right] = inkColumns(*line);
    EXPECT_GT(right, line->width() - 12) << "the verse ends at the right edge";
    EXPECT_GT(left, line->width() / 4) << "one short verse leaves the left side empty";
    const auto [ptLeft, ptRight] = inkColumns(*portuguese->passageLabel());
    EXPECT_LT(ptLeft, 12) << "the Portuguese keeps to the left";
    Q_UNUSED(ptRight);
    TestSupport::saveScreenRender(
        *view, TestSupport::screenRenderFile(QStringLiteral("bible-fresh-compare-genesis1"),
                                             ColorScheme::light, 1920));
}

} // namespace freshhome
