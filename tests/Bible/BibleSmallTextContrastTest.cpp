// The Bible page's smallest texts as they are drawn, read from the picture: the search results'
// references, the chapter title's language caption and translation name and the word study's
// row captions, each
// the strongest ink of its glyphs against the surface under it, at 4.5:1 in both appearances
// and at the window's two widths.
#include "Bible/Widgets/BibleChapterLayout.h"
#include "Bible/Widgets/BibleChapterView.h"
#include "Bible/Widgets/BibleReaderView.h"
#include "Bible/Widgets/BibleSearchResultsView.h"
#include "Bible/Widgets/BibleView.h"
#include "Bible/Widgets/Components/BibleDisclosure.h"
#include "Bible/Widgets/Sidebar/BibleStudySidebar.h"
#include "DesignSystem/Theme/AppPalette.h"

#include "BibleSettledView.h"
#include "BibleWorkspaceWorld.h"
#include "ContrastProbe.h"
#include "ScreenRenders.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>

namespace smalltext {

using BibleKit::BibleReference;
using DesignSystem::ColorScheme;
using namespace BibleTesting;

// Each test gets a fresh world and a visible view. A measurement goes in three steps: take a
// picture with the wanted scheme and width, map a widget's rectangle into the view, then compare
// ink and surface inside that rectangle.
class BibleSmallTextContrastTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!hasShippedCorpus())
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
        // The page has to be loaded first, because the view is built over it.
        world.loadedPage();
        view = std::make_unique<BibleView>(*world.page);
        view->show();
        // A fatal failure here keeps the test body from running, so nothing is measured on a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }

    // Palette and width are set before settling, since both can start new layouts or fades. The
    // chapter view is settled on its own after the rest, and the picture is taken last. The
    // returned image is the one measured; the saved file is only a copy to look at.
    QImage shown(ColorScheme scheme, int width, const QString& name)
    {
        view->setPalette(DesignSystem::appPalette(scheme));
        view->resize(width, 900);
        settleView(*view);
        view->readerView()->chapterView()->settle();
        const QImage shot = TestSupport::settledPicture(*view);
        TestSupport::saveScreenRender(shot, TestSupport::screenRenderFile(name, scheme, width));
        return shot;
    }

    // The drawn text inside `area` (in the view's coordinates) against its surface.
    double drawnContrast(const QImage& shot, QRect area) const
    {
        // Widgets are measured in logical pixels and the picture in device pixels. At a ratio of
        // 2, an area at (12, 12) of 92 by 14 becomes one at (24, 24) of 184 by 28. At a ratio of 1
        // nothing changes.
        const qreal ratio = shot.devicePixelRatio();
        area = QRect((QRectF(area).topLeft() * ratio).toPoint(),
                     (QSizeF(area.size()) * ratio).toSize());
        // The surface comes first because the ink is looked up relative to it. Both are read from
        // the same area, so an area reaching over a second background could give the wrong pair.
        const QColor surface = TestSupport::dominantColor(shot, area);
        const QColor ink = TestSupport::ContrastDetail::strongestInk(shot, area, surface);
        return TestSupport::contrastRatio(ink, surface);
    }

    // Only the corner is translated; the size stays as it is because mapping between widgets of
    // one window does not scale.
    QRect inView(const QWidget* widget, const QRect& rect) const
    {
        return QRect(widget->mapTo(view.get(), rect.topLeft()), rect.size());
    }

    // Members are destroyed in reverse order, so the view goes before the world whose page it
    // refers to. Swapping these two lines would leave the view with a dead page.
    BibleWorkspaceWorld world;
    std::unique_ptr<BibleView> view;
};

// Six areas are measured in each of the four combinations of scheme and width: the caption, the
// translation name, three results and one result under the pointer, 24 checks in all.
TEST_F(BibleSmallTextContrastTest, SearchReferencesAndTheLanguageCaptionReadAtTextContrast)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(std::to_string(width) +
                         (scheme == ColorScheme::light ? " light" : " dark"));
            // The previous round ended with a search for "amor". It is cleared and the page
            // awaited again, so that the chapter, not the results, is on screen for the caption.
            world.page->clearSearch();
            world.timers.elapseAll();
            world.waitUntilReady();
            // John 1's caption after its title, "— GREGO KOINÉ".
            QImage shot = shown(scheme, width, QStringLiteral("bible-reader-caption"));
            BibleChapterView* chapter = view->readerView()->chapterView();
            const BibleChapterLayout& layout = chapter->chapterLayout();
            ASSERT_FALSE(layout.tag().isEmpty());
            // The layout gives the caption's baseline, while a rectangle starts at its top. Moving
            // up by the ascent gives that top: with a baseline at y = 40 and an ascent of 11, the
            // area starts at 29. The same font must be used here as in the layout, or the area
            // misses the glyphs.
            const QFontMetrics tagMetrics(BibleChapterLayout::tagFont());
            const QPoint tag = layout.tagOrigin().toPoint() - QPoint(0, tagMetrics.ascent());
            const QRect tagArea(
                chapter->viewport()->mapTo(view.get(), tag),
                QSize(tagMetrics.horizontalAdvance(layout.tag()), tagMetrics.height()));
            EXPECT_GE(drawnContrast(shot, tagArea), TestSupport::textContrastMinimum);
            // The translation's name at the title's other end, "Bíblia Livre".
            const QRect nameArea(chapter->viewport()->mapTo(
                                     view.get(), layout.translationNameRect().topLeft().toPoint()),
                                 layout.translationNameRect().size().toSize());
            EXPECT_GE(drawnContrast(shot, nameArea), TestSupport::textContrastMinimum)
                << layout.translationName().toStdString();

            // The references of "amor"'s first results, and of one under the pointer.
            world.page->setSearchText(QStringLiteral("amor"));
            // The search delay runs on the world's own timers and is ended by hand. The results
            // still arrive later in real time, hence the wait with a limit.
            world.timers.elapseAll();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !world.model->searchResults().isEmpty(); },
                                        TestSupport::patienceMs));
            shot = shown(scheme, width, QStringLiteral("bible-search-references"));
            const QList<QAbstractButton*> results =
                view->readerView()->searchResults()->resultButtons();
            // Stops the test before the loop and the hover step index the first three results.
            ASSERT_GE(results.size(), 3);
            for (int index = 0; index < 3; ++index) {
                // This rectangle is in the result button's own coordinates, so it must be changed
                // if the reference moves inside the button. The hover check below repeats the same
                // numbers.
                const QRect reference(12, 12, 92, 14);
                EXPECT_GE(drawnContrast(shot, inView(results[index], reference)),
                          TestSupport::textContrastMinimum)
                    << "result " << index + 1;
            }
            QTest::mouseMove(results[1]);
            // Asks for a repaint after the pointer has moved, before the next picture is taken.
            results[1]->update();
            shot = shown(scheme, width, QStringLiteral("bible-search-references-hover"));
            EXPECT_GE(drawnContrast(shot, inView(results[1], QRect(12, 12, 92, 14))),
                      TestSupport::textContrastMinimum)
                << "under the pointer";
        }
}

// Three captions are measured in each of four combinations, 12 checks. The sidebar is filled once,
// before the loops; only the appearance and the width change afterwards.
TEST_F(BibleSmallTextContrastTest, TheWordStudysRowCaptionsReadAtTextContrast)
{
    auto* sidebar =
        new BibleStudySidebar(*world.page, world.notebook, world.screen.gate, *world.defaults);
    // The sidebar has to be in the reader before the book is chosen and before any picture, since
    // the labels are later mapped through the view, which must be their ancestor.
    view->readerView()->setStudySidebar(sidebar);
    world.page->chooseBook(QStringLiteral("GEN"));
    world.waitForChapter(QStringLiteral("GEN"), 1);
    world.page->toggleVerse(BibleReference(QStringLiteral("GEN"), 1, 1));
    // The rows come from the chosen verse's evidence, so it has to have arrived before the section
    // is looked at.
    world.waitForEvidence();
    BibleDisclosure* wordStudy = sidebar->section(BibleStudySidebarSection::wordStudy);
    // The header toggles, so a click on a section that is already open would close it and hide the
    // captions.
    if (!wordStudy->isExpanded())
        wordStudy->headerButton()->click();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(std::to_string(width) +
                         (scheme == ColorScheme::light ? " light" : " dark"));
            const QImage shot = shown(scheme, width, QStringLiteral("bible-word-study-captions"));
            // Counts the captions really measured. Labels that are hidden or outside the window
            // are skipped, and without this count the test would pass with none measured.
            int measured = 0;
            for (const QLabel* label : sidebar->findChildren<QLabel*>()) {
                if (!label->isVisible() ||
                    !QStringList{QStringLiteral("Original hebraico"),
                                 QStringLiteral("Lema hebraico"), QStringLiteral("Transliteração")}
                         .contains(label->text()))
                    continue;
                const QRect area = inView(label, label->contentsRect());
                // A label scrolled or cut off beyond the view has no complete pixels in the
                // picture, so its contrast could not be read.
                if (!view->rect().contains(area))
                    continue;
                ++measured;
                EXPECT_GE(drawnContrast(shot, area), TestSupport::textContrastMinimum)
                    << label->text().toStdString();
            }
            EXPECT_EQ(measured, 3);
        }
}

} // namespace smalltext
