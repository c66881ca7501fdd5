// The Bible page as a fresh home meets it on the shipped corpus: the consent entered on screen,
// so every workspace is built while the reader is the active one. Every translation the app
// came with is in the menus and the comparison until the person switches one off (the last one
// stays); each verse list shows the choice of its own workspace, ticked or not drawn apart.
#include "Bible/Widgets/BibleAccessConsentView.h"
#include "Bible/Widgets/BibleChapterLayout.h"
#include "Bible/Widgets/BibleChapterVerseSidebar.h"
#include "Bible/Widgets/BibleChapterView.h"
#include "Bible/Widgets/BibleLoadingView.h"
#include "Bible/Widgets/BibleReaderView.h"
#include "Bible/Widgets/BibleSelectionBar.h"
#include "Bible/Widgets/BibleTranslationInfoPopover.h"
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
#include "DesignSystem/Controls/AppIconButton.h"
#include "DesignSystem/Controls/AppSwitch.h"
#include "DesignSystem/Controls/SymbolLabel.h"
#include "DesignSystem/Controls/TintedLabel.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "DesignSystem/Theme/AppPalette.h"

#include "BibleSettledView.h"
#include "BibleWorkspaceWorld.h"
#include "ScreenRenders.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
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

    void settle() { settleView(*view); }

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

// The books named as Portuguese writes them, Job and John apart; typing a name with its accent
// in the book picker lands on that book.
TEST_F(BibleFreshHomeTest, BooksAreNamedWithTheirAccentsAndFoundByThem)
{
    enter(ColorScheme::light, 1024);
    QComboBox* books = view->selectionBar()->bookPicker();
    const QStringList names = entries(*books);
    for (const char* name :
         {"Gênesis (Gn)", "Êxodo (Êx)", "Jó (Jó)", "Isaías (Is)", "Lamentações (Lm)", "João (Jo)",
          "1 Coríntios (1Co)", "Gálatas (Gl)", "1 João (1Jo)"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
    EXPECT_EQ(world.model->chapter()->book.name, QStringLiteral("João"));
    books->setFocus();
    // Typed as a keyboard sends it, accents and all (QTest's key table holds only ASCII).
    for (const QChar letter : QStringLiteral("Gênesis")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(books, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(books, &release);
    }
    world.waitForChapter(QStringLiteral("GEN"), 1);
    EXPECT_EQ(books->currentText(), QStringLiteral("Gênesis (Gn)"));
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

namespace freshhome {

// The reader's original words, Greek and Hebrew, against their card at 4.5:1 in both
// appearances, measured from the picture as a reader sees them.
TEST_F(BibleFreshHomeTest, TheOriginalWordsReadAtTextContrast)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        enter(scheme, 1920);
        for (const char* book : {"JHN", "GEN"}) {
            SCOPED_TRACE(book);
            world.page->chooseBook(QString::fromLatin1(book));
            world.waitForChapter(QString::fromLatin1(book), 1);
            settle();
            BibleChapterView* chapter = view->readerView()->chapterView();
            chapter->settle();
            const QImage shot = TestSupport::settledPicture(*view);
            const BibleChapterLayout::Row& row = chapter->chapterLayout().rows()[1];
            ASSERT_FALSE(row.original.cells().isEmpty());
            const QPointF shift = chapter->shownRowRect(1).topLeft() - row.rect.topLeft();
            const QPoint inView = chapter->mapTo(view.get(), QPoint());
            const auto area = [&](const QRectF& inLayout) {
                return inLayout.translated(shift + row.originalOrigin).toRect().translated(inView);
            };
            const QRect line = area(QRectF(QPointF(), row.original.size()));
            const QColor card = TestSupport::dominantColor(shot, line);
            const QRect word = area(row.original.cells().first().surfaceRect);
            const QColor ink = TestSupport::ContrastDetail::strongestInk(shot, word, card);
            EXPECT_GE(TestSupport::contrastRatio(ink, card), TestSupport::textContrastMinimum)
                << ink.name().toStdString() << " on " << card.name().toStdString();
        }
        view.reset();
    }
}

} // namespace freshhome

namespace freshhome {

// Every label inside `root` shown whole: as tall as its width needs.
void expectWholeLabels(QWidget& root)
{
    for (QLabel* label : root.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || !label->wordWrap())
            continue;
        EXPECT_GE(label->height(), label->heightForWidth(label->width()))
            << label->text().toStdString();
    }
}

TEST_F(BibleFreshHomeTest, TheLoadingTextStandsWholeInCentredLines)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            SCOPED_TRACE(width);
            BibleLoadingView loading;
            loading.setPalette(DesignSystem::appPalette(scheme));
            loading.resize(width, 700);
            loading.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&loading));
            QCoreApplication::processEvents();
            DesignSystem::TintedLabel* note = loading.note();
            EXPECT_EQ(note->width(), BibleLoadingView::noteWidth);
            EXPECT_GE(note->height(), note->heightForWidth(note->width()));
            EXPECT_NEAR(note->geometry().center().x(), width / 2, 2);
            TestSupport::expectReadable(loading, QStringLiteral("bible-loading"),
                                        TestSupport::settledPicture(loading));
            TestSupport::saveScreenRender(
                loading,
                TestSupport::screenRenderFile(QStringLiteral("bible-loading"), scheme, width));
        }
}

// "Sobre esta tradução" at its width with every line whole, giving the Bíblia Livre's own
// licence.
TEST_F(BibleFreshHomeTest, TheTranslationInfoIsWholeAndNamesTheBibliaLivresLicence)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        enter(scheme, 1920);
        view->readerView()->chapterView()->infoButton()->click();
        settle();
        BibleTranslationInfoPopover* info = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* popover = qobject_cast<BibleTranslationInfoPopover*>(window);
                popover && popover->isVisible())
                info = popover;
        ASSERT_NE(info, nullptr);
        EXPECT_GE(info->width(), 390);
        expectWholeLabels(*info);
        QStringList texts;
        for (QLabel* label : info->findChildren<QLabel*>())
            texts << label->text();
        const QString shown = texts.join(u'\n');
        EXPECT_TRUE(shown.contains(QStringLiteral("Creative Commons Atribuição 3.0 Brasil")))
            << shown.toStdString();
        EXPECT_FALSE(shown.contains(QStringLiteral("4.0")));
        TestSupport::saveScreenRender(
            *info,
            TestSupport::screenRenderFile(QStringLiteral("bible-translation-info"), scheme, 390));
        info->close();
        view.reset();
    }
}

// The page as wide as a 1024 px window leaves it beside the app's sidebar: the bar's controls
// wrap inside it, the study's legend is whole; the pickers tell a screen reader what they
// choose.
TEST_F(BibleFreshHomeTest, ANarrowWindowCutsNothingAndThePickersSayWhatTheyChoose)
{
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        enter(scheme, 800);
        BibleSelectionBar* bar = view->selectionBar();
        const QRect search(bar->searchField()->mapTo(view.get(), QPoint()),
                           bar->searchField()->size());
        EXPECT_LE(search.right(), view->width() - 1);
        EXPECT_GE(bar->searchField()->width(), BibleSelectionBar::searchMinimumWidth);
        const QList<std::pair<QComboBox*, QString>> pickers{
            {bar->languagePicker(), QStringLiteral("Idioma da Bíblia")},
            {bar->translationPicker(), QStringLiteral("Tradução da Bíblia")},
            {bar->bookPicker(), QStringLiteral("Livro")},
            {bar->chapterPicker(), QStringLiteral("Capítulo")}};
        for (const auto& [box, purpose] : pickers) {
            SCOPED_TRACE(purpose.toStdString());
            const auto labels =
                QAccessible::queryAccessibleInterface(box)->relations(QAccessible::Label);
            ASSERT_EQ(labels.size(), 1);
            EXPECT_EQ(labels.first().first->text(QAccessible::Name), purpose);
        }
        TestSupport::saveScreenRender(
            *view,
            TestSupport::screenRenderFile(QStringLiteral("bible-reader-narrow"), scheme, 800));

        auto& study = open<BibleStudyWorkspace>(BibleWorkspace::study);
        expectWholeLabels(study);
        TestSupport::saveScreenRender(
            *view,
            TestSupport::screenRenderFile(QStringLiteral("bible-study-narrow"), scheme, 800));
        view.reset();
    }
}

} // namespace freshhome

namespace freshhome {

// The WEB leaves Acts 8:37 empty, its words in a note: the verse is there and says so.
TEST_F(BibleFreshHomeTest, AVerseTheTranslationLeavesEmptyIsShownSayingSo)
{
    enter(ColorScheme::light, 1920);
    QComboBox* languages = view->selectionBar()->languagePicker();
    languages->setCurrentIndex(1);
    emit languages->activated(1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return world.model->chapter()->translation.id == QStringLiteral("engwebp"); },
        TestSupport::patienceMs));
    world.page->chooseBook(QStringLiteral("ACT"));
    world.waitForChapter(QStringLiteral("ACT"), 1);
    world.page->chooseChapter(8);
    world.waitForChapter(QStringLiteral("ACT"), 8);
    settle();
    BibleChapterView* chapter = view->readerView()->chapterView();
    chapter->settle();
    const auto& rows = chapter->chapterLayout().rows();
    ASSERT_EQ(rows.size(), 40);
    EXPECT_EQ(rows[36].number, QStringLiteral("37"));
    EXPECT_EQ(rows[36].text->text(), QStringLiteral("Esta tradução deixa o versículo em branco e "
                                                    "traz o texto dele numa nota."));
    EXPECT_TRUE(rows[37].text->text().startsWith(QStringLiteral("He commanded the chariot")));
}

// A psalm as the translations print it: its title above the first verse, apart from the verse's
// card and read first by a screen reader, with the Hebrew of the title under it; the WEB's poetry
// one line to a line, each line at its indent (the Bíblia Livre prints its psalms as prose, so its
// verses stay one run of text).
TEST_F(BibleFreshHomeTest, APsalmShowsItsTitleAboveItsFirstVerseAndItsPoetryLineByLine)
{
    enter(ColorScheme::light, 1024);
    world.page->chooseBook(QStringLiteral("PSA"));
    world.waitForChapter(QStringLiteral("PSA"), 1);
    world.page->chooseChapter(3);
    world.waitForChapter(QStringLiteral("PSA"), 3);
    settle();
    BibleChapterView* chapter = view->readerView()->chapterView();
    chapter->settle();
    const auto& livre = chapter->chapterLayout().rows();
    ASSERT_EQ(livre.size(), 8);
    ASSERT_TRUE(livre[0].title);
    EXPECT_EQ(livre[0].title->text(),
              QStringLiteral("Salmo de Davi, quando fugia da presença de seu filho Absalão."));
    EXPECT_FALSE(livre[0].text->text().contains(QChar::LineSeparator));
    EXPECT_FALSE(livre[1].title);

    QComboBox* languages = view->selectionBar()->languagePicker();
    languages->setCurrentIndex(1);
    emit languages->activated(1);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return world.model->chapter()->translation.id == QStringLiteral("engwebp"); },
        TestSupport::patienceMs));
    settle();
    chapter->settle();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(chapter);
    ASSERT_TRUE(reader);
    EXPECT_EQ(reader->child(0)->text(QAccessible::Name),
              QStringLiteral("Título: A Psalm by David, when he fled from Absalom his son. "
                             "Versículo 1: Yahweh, how my adversaries have increased! Many are "
                             "those who rise up against me."));
    EXPECT_TRUE(
        reader->child(1)->text(QAccessible::Name).startsWith(QStringLiteral("Versículo 2: ")));
    // The keyboard back on the first verse brings its title into view with it.
    chapter->verticalScrollBar()->setValue(chapter->verticalScrollBar()->maximum());
    chapter->setFocusedRow(0);
    EXPECT_LE(chapter->verticalScrollBar()->value(),
              chapter->chapterLayout().rows()[0].titleOrigin.y());
    for (const auto scheme : {ColorScheme::light, ColorScheme::dark})
        for (const int width : {1024, 1920}) {
            const QString file = TestSupport::screenRenderFile(
                QStringLiteral("bible-reader-psalm-3"), scheme, width);
            SCOPED_TRACE(file.toStdString());
            view->setPalette(DesignSystem::appPalette(scheme));
            view->resize(width, 900);
            settle();
            chapter->settle();
            const auto& rows = chapter->chapterLayout().rows();
            ASSERT_EQ(rows.size(), 8);
            const BibleChapterLayout::Row& first = rows[0];
            ASSERT_TRUE(first.title);
            EXPECT_EQ(first.title->text(),
                      QStringLiteral("A Psalm by David, when he fled from Absalom his son."));
            // The title stands above the card, within its width.
            const QRectF title = first.title->boundingRect().translated(first.titleOrigin);
            EXPECT_LE(title.bottom(), first.rect.top());
            EXPECT_GE(title.left(), first.rect.left());
            EXPECT_LE(title.right(), first.rect.right());
            // The title's Hebrew under it, right to left, before the card: "מִזְמוֹר לְדָוִד …".
            const auto& hebrew = first.titleOriginal.cells();
            ASSERT_EQ(hebrew.size(), 6) << "Psalm 3's title has six Hebrew words";
            EXPECT_EQ(hebrew.first().surface.at(0), QChar(0x05DE)) << "mem, of מִזְמוֹר";
            EXPECT_GT(hebrew[0].rect.left(), hebrew[1].rect.left()) << "read from the right";
            EXPECT_GE(first.titleOriginalOrigin.y(), title.bottom());
            EXPECT_LE(first.titleOriginalOrigin.y() + first.titleOriginal.size().height(),
                      first.rect.top());
            EXPECT_TRUE(rows[1].titleOriginal.cells().isEmpty());
            // Two printed lines, the second a step further in.
            EXPECT_EQ(first.text->text(), QStringLiteral("Yahweh, how my adversaries have "
                                                         "increased!") +
                                              QChar::LineSeparator +
                                              QStringLiteral("Many are those who rise up against "
                                                             "me."));
            ASSERT_EQ(first.text->lineCount(), 2);
            EXPECT_EQ(first.text->lineAt(0).x(), BibleChapterLayout::poetryIndent);
            EXPECT_EQ(first.text->lineAt(1).x(), 2 * BibleChapterLayout::poetryIndent);
            EXPECT_EQ(first.text->lineAt(1).textStart(), 43);
            EXPECT_FALSE(rows[1].title);
            TestSupport::saveScreenRender(*view, file);
            TestSupport::expectReadable(*view, file);
        }
}

} // namespace freshhome
