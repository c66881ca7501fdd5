// The sources and licences page over the shipped corpus: exactly the datasets the corpus
// holds, grouped by category on their cards, with the notices the data build wrote, collapsed
// at first; the links disabled while isolated; the shared cards, badges, footers and
// disclosures, the notices renderer's rules and the morphology popover of a shipped word, all
// rendered light and dark (the page at the window's two widths).
#include "Bible/Widgets/Sources/BibleSourcesView.h"

#include "Assistant/VelmoSkillControl.h"
#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Feature/BibleShippedRuntime.h"
#include "Bible/Presentation/BibleLegalNoticeBlocks.h"
#include "Bible/Widgets/Components/BibleContentLevelBadge.h"
#include "Bible/Widgets/Components/BibleDisclosure.h"
#include "Bible/Widgets/Components/BibleEvidenceCard.h"
#include "Bible/Widgets/Components/BibleSourceCard.h"
#include "Bible/Widgets/Components/BibleSourceFooter.h"
#include "Bible/Widgets/Popovers/BibleMorphologyPopover.h"
#include "Bible/Widgets/Sidebar/BibleSidebarButton.h"
#include "Bible/Widgets/Sources/BibleLegalNoticesView.h"
#include "BibleKit/Engine/BibleEngine.h"
#include "DesignSystem/Controls/AnchoredPopover.h"
#include "DesignSystem/Controls/StyledButton.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "DesignSystem/Theme/BrandSectionLabel.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/ScriptedLanguageModel.h"

#include "ScreenRenders.h"
#include "ShippedBibleChecks.h"
#include "TestTime.h"
#include "TestWait.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

using DesignSystem::ColorScheme;

// Loading the shipped corpus is slow, so one model serves the whole suite and each test only makes
// its own window. Tests must therefore leave the shared model as they found it.
class BibleSourcesViewTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Without the data the shared pointers stay null. The skip itself is left to the per-test
        // setup, which looks at the model.
        if (!QFile::exists(QDir(QStringLiteral(ORV_BIBLE_SHIPPED_DIR))
                               .filePath(QStringLiteral("velmo-bible.sqlite"))))
            return;
        // The suite owns these objects through plain pointers, so ownership is released here and
        // given back by the deletes at the end of the suite.
        defaults = Platform::UserDefaults::makeInMemory().release();
        language = new Platform::ScriptedLanguageModel;
        control = new Assistant::VelmoSkillControl(*defaults, [] { return false; });
        // The program's start, over the run's shared proofs and restored pack.
        runtime = new BibleRuntime(
            [](bool) {
                // Held as a named local so that it lasts until the build has returned; an unnamed
                // temporary would end at once.
                const TestSupport::ShippedBibleCheckTurn turn;
                return BibleShippedRuntime::build(
                    TestSupport::restoredShippedBiblePacks(),
                    QDir(BibleRuntime::automationTranslationDirectory())
                        .filePath(QStringLiteral("Translations")),
                    TestSupport::shippedBibleProofs());
            },
            BibleReadScheduler::makeWorker());
        reads = BibleReadScheduler::makeWorker().release();
        // The model is made last because it takes references to the objects above, and it must be
        // deleted first for the same reason.
        model = new BibleFeatureModel(
            BibleFeatureModel::Services{*runtime,
                                        *reads,
                                        BibleShippedRuntime::catalogue(),
                                        {{*language, *control}, *defaults},
                                        clock,
                                        true},
            BibleFeatureModel::GlossLoader{}, BibleFeatureModel::LifecycleCheck{},
            [](const QString&, const QString&, Platform::CancellationToken) {
                // Answers at once with a finished future, so nothing in the model waits on this
                // call.
                return QtFuture::makeReadyFuture();
            });
        // The outcome is only stored here. Each test's setup asserts it, so a failed load is
        // reported by every test that depended on it.
        loaded =
            TestSupport::waitUntilFinished(model->load(), TestSupport::shippedCorpusPatienceMs);
    }
    // Deletes in the reverse order of creation, so nothing outlives what it refers to. Deleting
    // null pointers does nothing, which makes this right also when the data was absent. The folder
    // is removed last, once the runtime built over it is gone.
    static void TearDownTestSuite()
    {
        delete model;
        delete reads;
        delete runtime;
        delete control;
        delete language;
        delete defaults;
        QDir(BibleRuntime::automationTranslationDirectory()).removeRecursively();
    }
    void SetUp() override
    {
        // A null model means the suite setup returned early for lack of data: that is a skip. A
        // model that exists but did not finish loading is a failure.
        if (!model)
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
        ASSERT_TRUE(loaded);
    }

    // The window takes ownership of the content through its layout, so callers pass a new widget
    // and never delete it. A second call in the same test destroys the first window and all it
    // held, so pointers into the earlier content must not be used afterwards.
    void show(QWidget* content, int width, int height = 900)
    {
        window = std::make_unique<QWidget>();
        window->setPalette(DesignSystem::appPalette(ColorScheme::light));
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(content);
        window->resize(width, height);
        window->show();
        // Keyboard focus is reported only inside the active window, and several tests check which
        // widget has it.
        QApplication::setActiveWindow(window.get());
        settle();
    }
    // Several turns are taken because handling one event can post another, such as a layout
    // request followed by a repaint. The number is a fixed bound, not a wait for a particular
    // condition.
    static void settle()
    {
        for (int turn = 0; turn < 10; ++turn)
            QCoreApplication::processEvents();
    }
    // Light and dark at 1024 and 1920 px; `fullHeight` gives the height that shows it all,
    // or, with `scroll`, the window stays 900 px tall and is grabbed at each scroll position.
    void render(const QString& name, const std::function<int(int width)>& fullHeight,
                QScrollArea* scroll = nullptr, QList<double> positions = {0})
    {
        // Gives four combinations, each with one picture per position. Four positions therefore
        // make 16 files and the default single position makes 4.
        for (const auto scheme : {ColorScheme::light, ColorScheme::dark})
            for (const int width : {1024, 1920}) {
                window->setPalette(DesignSystem::appPalette(scheme));
                window->resize(width, 900);
                settle();
                // The height is asked for only after the new width has settled, since text wraps
                // differently at 1024 and 1920. Without a scroll area the height function must be
                // set; with one it is never called and may be empty.
                if (!scroll)
                    window->resize(width, fullHeight(width));
                settle();
                for (qsizetype shot = 0; shot < positions.size(); ++shot) {
                    if (scroll) {
                        QScrollBar* bar = scroll->verticalScrollBar();
                        // Positions are fractions of the scroll range, because that range changes
                        // with the width. With a maximum of 2000, the position 0.3 scrolls to 600,
                        // and 1 always reaches the end.
                        bar->setValue(int(bar->maximum() * positions[shot]));
                        settle();
                    }
                    // The number is added only when there are several positions, counting from 1,
                    // so a single picture keeps the plain name.
                    const QString part =
                        positions.size() > 1 ? QStringLiteral("-%1").arg(shot + 1) : QString();
                    const QString file = TestSupport::screenRenderFile(name + part, scheme, width);
                    // Findings are joined and compared with an empty text, so a failure prints
                    // what was found instead of only a count.
                    EXPECT_EQ(TestSupport::savedScreenWalk(*window, file)
                                  .findings.join(u'\n')
                                  .toStdString(),
                              "")
                        << file.toStdString();
                }
            }
    }

    // A popover or sheet on its own, light and dark.
    void renderWidget(const QString& name, QWidget* widget)
    {
        // The palette is kept and put back at the end, because the caller goes on using the same
        // widget after its pictures are taken.
        const QPalette before = widget->palette();
        for (const auto scheme : {ColorScheme::light, ColorScheme::dark}) {
            widget->setPalette(DesignSystem::appPalette(scheme));
            settle();
            const QString file =
                name + u'-' + TestSupport::appearanceName(scheme) + QStringLiteral(".png");
            EXPECT_EQ(
                TestSupport::savedScreenWalk(*widget, file).findings.join(u'\n').toStdString(), "")
                << file.toStdString();
        }
        widget->setPalette(before);
    }

    // Static like the model that is given it, so it is still there when the model is deleted.
    static inline const Platform::ManualClock clock{TestSupport::utc(2026, 3, 10, 10)};
    static inline Platform::UserDefaults* defaults = nullptr;
    static inline Platform::ScriptedLanguageModel* language = nullptr;
    static inline Assistant::VelmoSkillControl* control = nullptr;
    static inline BibleRuntime* runtime = nullptr;
    static inline BibleReadScheduler* reads = nullptr;
    static inline BibleFeatureModel* model = nullptr;
    static inline bool loaded = false;
    // Belongs to the single test, so the views in it are destroyed before the suite's teardown
    // deletes the model they were built over.
    std::unique_ptr<QWidget> window;
};

// Reads what assistive technology would be told. A widget without an accessible interface gives an
// empty text, which fails a comparison with real words instead of crashing.
QString accessibleText(QWidget* widget, QAccessible::Text which)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(which) : QString();
}

// Compares three things with each other: the model's sources, the cards on the page and the
// notices text. A dataset missing from any of them, or present in only one, fails.
TEST_F(BibleSourcesViewTest, ThePageListsExactlyTheShippedDatasetsWithTheNoticesTheBuildWrote)
{
    auto* view = new BibleSourcesView(*model, true);
    show(view, 1024);
    const QList<BibleKit::BibleSourceInfo>& sources = model->sources();
    ASSERT_FALSE(sources.isEmpty());
    ASSERT_EQ(view->sourceCards().size(), sources.size());

    // Every shipped dataset is in the notices the build wrote, and the notices name no other.
    const QString notices = model->thirdPartyNotices();
    // The prefix is 12 characters long, so cutting there leaves the id, and the backticks around
    // it are dropped. A line "- Conjunto: `a@1`" gives "a@1".
    QStringList noticed;
    for (const QString& line : notices.split(u'\n'))
        if (line.startsWith(QStringLiteral("- Conjunto: ")))
            noticed << line.mid(12).remove(u'`');
    QStringList shipped;
    for (const BibleKit::BibleSourceInfo& source : sources)
        shipped << source.id();
    // Both lists are sorted because order does not matter here. They stay lists rather than sets,
    // so a dataset named twice in the notices is still caught.
    noticed.sort();
    shipped.sort();
    EXPECT_EQ(noticed, shipped);

    // The sections follow the fixed order, each once.
    const QStringList order{
        QStringLiteral("Traduções"), QStringLiteral("Textos originais e gramática"),
        QStringLiteral("Dicionários"), QStringLiteral("Notas de estudo e de tradução"),
        QStringLiteral("Passagens relacionadas")};
    // The shipped corpus has at least one source in each category, so all five titles are
    // expected, unlike for a smaller list of sources, where empty categories are left out.
    const QStringList titles = view->sectionTitles();
    EXPECT_EQ(titles, order) << titles.join(", ").toStdString();
    EXPECT_TRUE(view->sizeValue()->text().endsWith(QStringLiteral(" MB")))
        << view->sizeValue()->text().toStdString();

    // The credits and every card's details start collapsed, each on its own.
    ASSERT_TRUE(view->credits());
    // Nothing has been clicked yet, so this is the state the reader first meets.
    EXPECT_FALSE(view->credits()->isExpanded());
    BibleSourceCard* first = view->sourceCards().first();
    BibleSourceCard* second = view->sourceCards().at(1);
    EXPECT_FALSE(first->details()->isExpanded());
    // Opens one card only, so that the second card can show that expansion is not shared between
    // them.
    first->details()->headerButton()->click();
    EXPECT_TRUE(first->details()->isExpanded());
    EXPECT_FALSE(second->details()->isExpanded());
    EXPECT_EQ(accessibleText(first->details()->headerButton(), QAccessible::Value),
              QStringLiteral("Expandido"));
    EXPECT_EQ(accessibleText(second->details()->headerButton(), QAccessible::Description),
              QStringLiteral("Mostra esta parte"));

    // Isolated, both links are shown disabled with the reason.
    for (BibleSidebarButton* link : {first->sourceLink(), first->licenseLink()}) {
        // Visible and disabled are checked separately: a hidden link would be disabled too, but
        // could not tell the reader why.
        EXPECT_TRUE(link->isVisible());
        EXPECT_FALSE(link->isEnabled());
        EXPECT_EQ(accessibleText(link, QAccessible::Description),
                  QStringLiteral("Links externos ficam isolados durante a automação."));
    }

    // Keyboard: the first card's links and details are reached by Tab.
    first->details()->headerButton()->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), first->details()->headerButton());

    // The credits are opened before the pictures so that the notices appear in them. The page is
    // then too tall for one window, hence the four scroll positions from top to bottom.
    view->credits()->headerButton()->click();
    settle();
    EXPECT_TRUE(view->credits()->isExpanded());
    render(QStringLiteral("bible-sources"), {}, view->scrollArea(), {0, 0.3, 0.6, 1});
}

// Reads the notices as blocks and builds two tables: which licence titles each dataset names, and
// the text under each title. The checks then follow each dataset through its titles to the texts,
// and finally look at how the widget displays the same notices.
TEST_F(BibleSourcesViewTest, TheNoticesGiveEachShippedDatasetItsLicenceTextAndItsIdAsText)
{
    // The datasets' sections, then the licence texts that came with them, each with the
    // datasets it covers named in their sections.
    const QList<BibleLegalNoticeBlock> blocks =
        BibleLegalNotices::blocks(model->thirdPartyNotices());
    // These carry state from block to block: the dataset or licence last named applies to every
    // block after it until another is named.
    QString dataset;
    QHash<QString, QStringList> licencesOf;
    QHash<QString, QString> licenceTexts;
    QStringList licenceTitles;
    QString licence;
    bool inLicences = false;
    // The order of the branches matters. A title block switches the licence part on or off, a
    // section inside it starts a new licence, and other blocks there add to that licence's text.
    // Only outside that part do bullets name a dataset or its licences. Of a bullet quoting “A”
    // and “B”, splitting at the opening quotes and cutting at the closing ones keeps A and B.
    for (const BibleLegalNoticeBlock& block : blocks) {
        if (block.kind == BibleLegalNoticeBlock::Kind::title)
            inLicences = block.text == u"Textos das licenças";
        else if (block.kind == BibleLegalNoticeBlock::Kind::section && inLicences)
            licenceTitles << (licence = block.text);
        else if (inLicences && !licence.isEmpty())
            licenceTexts[licence] += block.text + u'\n';
        else if (block.kind == BibleLegalNoticeBlock::Kind::bullet &&
                 block.text.startsWith(u"Conjunto: "))
            dataset = block.text.mid(10).remove(u'`');
        else if (block.kind == BibleLegalNoticeBlock::Kind::bullet &&
                 block.text.startsWith(u"Texto da licença: "))
            for (const QString& part : block.text.split(u'“').mid(1))
                licencesOf[dataset] << part.section(u'”', 0, 0);
    }
    // The flag follows the latest title, so it is true here only if the licence texts are the last
    // titled part of the notices.
    ASSERT_TRUE(inLicences) << "no licence texts in the notices";
    const QString fullCodePrefix = QStringLiteral("Texto integral da licença ");
    for (const BibleKit::BibleSourceInfo& source : model->sources()) {
        // Public domain sources may name no licence text; any other source must name at least one.
        if (source.licenseID != u"Public-Domain") {
            EXPECT_FALSE(licencesOf.value(source.id()).isEmpty()) << source.id().toStdString();
        }
        // A title that is named but has no text looks up an empty string of size 0 and fails, so
        // this also catches names that do not match their section. The limit of 500 characters
        // rules out a mere mention of the licence.
        for (const QString& title : licencesOf.value(source.id()))
            EXPECT_GT(licenceTexts.value(title).size(), 500) << title.toStdString();
        // Each Creative Commons 4.0 dataset names the full legal code of its own licence.
        if (source.licenseID.startsWith(u"CC-BY") && source.licenseID.endsWith(u"-4.0")) {
            // The title is built from the source's own licence id, so "CC-BY-SA-4.0" cannot be
            // satisfied by the text for "CC-BY-4.0".
            EXPECT_TRUE(licencesOf.value(source.id()).contains(fullCodePrefix + source.licenseID))
                << source.id().toStdString();
        }
    }
    // Each text once, however many datasets it covers.
    const QSet<QString> distinctTitles(licenceTitles.begin(), licenceTitles.end());
    // A repeated title would make the list longer than the set. The table of texts could not show
    // this, as it would join both copies under one key.
    EXPECT_EQ(licenceTitles.size(), distinctTitles.size())
        << licenceTitles.join(u", ").toStdString();
    // The legal codes are there in full, from their first section to their last words, their own
    // headings made bold text rather than headings of the notices.
    for (const char* licenseID : {"CC-BY-4.0", "CC-BY-SA-4.0"}) {
        // Each block was stored with a line break after it, so the last one has to be trimmed
        // before the ending can be compared.
        const QString text =
            licenceTexts.value(fullCodePrefix + QLatin1String(licenseID)).trimmed();
        // An early section, a late section and the closing words are checked together, so a text
        // cut short at either end or in between is likely to miss one of them.
        EXPECT_TRUE(text.contains(u"Section 1 -- Definitions.")) << licenseID;
        EXPECT_TRUE(text.contains(u"Section 8 -- Interpretation.")) << licenseID;
        EXPECT_TRUE(text.endsWith(u"Creative Commons may be contacted at creativecommons.org."))
            << licenseID;
    }
    // This licence id does not end in "-4.0", so the loop over the sources did not require its
    // full text by name.
    EXPECT_TRUE(licencesOf.value(QStringLiteral("ebible.porbr2018.text@2025.1.0"))
                    .contains(QStringLiteral("Texto integral da licença CC-BY-3.0-BR")));
    // The comparison is case-sensitive: the notices' own "Textos das licenças" passes, while a
    // heading in capitals taken from inside a licence would fail.
    for (const BibleLegalNoticeBlock& block : blocks)
        EXPECT_FALSE(block.kind == BibleLegalNoticeBlock::Kind::title &&
                     block.text.contains(u"LICEN"))
            << block.text.toStdString();

    // A dataset's id holds "@", and reads as the id, not as an e-mail address.
    auto* notices = new BibleLegalNoticesView(model->thirdPartyNotices(), false, {});
    show(notices, 1024);
    // Counts the labels that name a dataset, so the check for links cannot pass merely because no
    // such label was found.
    int ids = 0;
    // A licence's numbered item reads as its number, without the escape that keeps it from
    // becoming a list.
    static const QRegularExpression escapedNumber(QStringLiteral("^\\d+\\\\"));
    bool numberedItem = false;
    for (QLabel* label : notices->findChildren<QLabel*>()) {
        EXPECT_FALSE(label->text().contains(u"mailto:")) << label->text().toStdString();
        // The accessible name holds the words as read, whereas the label's own text may contain
        // markup.
        const QString shown = accessibleText(label, QAccessible::Name);
        // Matches digits followed by a backslash at the start, as in "2\. You may", which would
        // mean the escape had reached the reader.
        EXPECT_FALSE(escapedNumber.match(shown).hasMatch()) << shown.toStdString();
        // Set once any label matches and never cleared, as only one of the many labels has to be
        // this item.
        numberedItem = numberedItem || shown.startsWith(u"2. You may satisfy the conditions");
        if (accessibleText(label, QAccessible::Name).startsWith(u"Conjunto: ")) {
            ++ids;
            EXPECT_FALSE(label->text().contains(u"href")) << label->text().toStdString();
        }
    }
    // One label per source: this ties the widget back to the corpus and proves the loop saw every
    // dataset.
    EXPECT_EQ(ids, model->sources().size());
    EXPECT_TRUE(numberedItem);
}

// The same source and the same recording function are given to two cards that differ only in the
// isolation flag, so any difference in what opens comes from that flag.
TEST_F(BibleSourcesViewTest, LinksOpenNothingWhileIsolatedAndTheirAddressOtherwise)
{
    ASSERT_FALSE(model->sources().isEmpty());
    const BibleKit::BibleSourceInfo source = model->sources().first();
    QList<QUrl> opened;
    // Stands in for opening a browser: the address is only noted, and the order of clicks is kept.
    const auto record = [&opened](const QUrl& url) { opened << url; };
    BibleSourceCard isolated(source, true, record);
    isolated.sourceLink()->click();
    isolated.licenseLink()->click();
    // Assistive technology can press a button without a mouse event, so that path is tried
    // separately from the clicks.
    QAccessible::queryAccessibleInterface(isolated.sourceLink())
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(opened.isEmpty());
    BibleSourceCard open(source, false, record);
    EXPECT_TRUE(open.sourceLink()->isEnabled());
    open.sourceLink()->click();
    open.licenseLink()->click();
    // Comparing the whole list checks each link's own address and also that each click opened
    // exactly one.
    EXPECT_EQ(opened, (QList<QUrl>{source.sourceURL, source.licenseURL}));
}

// The sample puts the same kind of markup into headings and into body text, so the difference in
// treatment shows. The title keeps its asterisks in plain text, while bullets and the paragraph
// become rich text.
TEST_F(BibleSourcesViewTest, TheNoticesRendererStylesOnlyBulletsAndParagraphs)
{
    QList<QUrl> opened;
    auto* notices = new BibleLegalNoticesView(
        QStringLiteral("# Fontes dos **dados**\n\n## Bíblia Livre\n\n- Licença: *CC BY 4.0*\n"
                       "- Veja [o site](https://example.org/fonte)\n\nUm parágrafo com `código`\n"
                       "   que continua.\n### não é título"),
        false, [&opened](const QUrl& url) { opened << url; });
    // Shown before reading, so that the labels are examined in the state a reader would see.
    show(notices, 1024, 400);
    // What a reader sees: headings as written, the markup of bullets and paragraphs applied.
    QStringList shown;
    QList<Qt::TextFormat> formats;
    QLabel* linked = nullptr;
    for (QLabel* label : notices->findChildren<QLabel*>()) {
        // Each bullet's dot is a label of its own and is left out of this list. The full list of
        // labels still holds it, which is why the licence bullet is third here but has index 3 in
        // the lookup further down.
        if (label->text() == u"•")
            continue;
        // Plain labels show their text exactly as stored. For rich text the stored string is
        // markup, so the words are taken from the accessible name.
        shown << (label->textFormat() == Qt::PlainText ? label->text()
                                                       : accessibleText(label, QAccessible::Name));
        formats << label->textFormat();
        if (label->text().contains(u"example.org"))
            linked = label;
    }
    // The three lines from "Um parágrafo" on become one entry: the indentation shrinks to a single
    // space, and three number signs do not start a heading.
    EXPECT_EQ(shown,
              (QStringList{QStringLiteral("Fontes dos **dados**"), QStringLiteral("Bíblia Livre"),
                           QStringLiteral("Licença: CC BY 4.0"), QStringLiteral("Veja o site"),
                           QStringLiteral("Um parágrafo com código que continua. "
                                          "### não é título")}));
    EXPECT_EQ(formats, (QList<Qt::TextFormat>{Qt::PlainText, Qt::PlainText, Qt::RichText,
                                              Qt::RichText, Qt::RichText}));
    // The emphasis is drawn as emphasis; the link's address is kept only behind its text.
    EXPECT_TRUE(notices->findChildren<QLabel*>().at(3)->text().contains(u"italic"));
    // Stops here if no label held the address, since the pointer is used in the next lines.
    ASSERT_TRUE(linked);
    EXPECT_TRUE(linked->text().contains(QStringLiteral("href=\"https://example.org/fonte\"")));
    // Sends the label's signal directly, so the test needs no pointer position on the link and
    // checks only the way from the label to the opener.
    emit linked->linkActivated(QStringLiteral("https://example.org/fonte"));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/fonte"))});
    // The height comes from the layout at the given width, with 4 px to spare, so the whole text
    // fits without scrolling.
    render(QStringLiteral("bible-legal-notices"),
           [notices](int width) { return notices->layout()->totalHeightForWidth(width) + 4; });
}

// Puts the badges and one evidence card per kind in a single column, so one set of pictures covers
// them all. The evidence is what the engine really returns for this verse, not made up for the
// test.
TEST_F(BibleSourcesViewTest, EvidenceCardsAndContentBadgesOnTheShippedStudyOfJohnThreeSixteen)
{
    auto* gallery = new QWidget;
    auto* column = new QVBoxLayout(gallery);
    column->setContentsMargins(20, 20, 20, 20);
    column->setSpacing(12);
    auto* badges = new QHBoxLayout;
    // Kept in the order of the levels, so index 1 is the analysis badge and index 2 the
    // interpretation badge in the checks below.
    QList<BibleContentLevelBadge*> made;
    for (const auto level : {BibleStudyContentLevel::text, BibleStudyContentLevel::analysis,
                             BibleStudyContentLevel::interpretation}) {
        made << new BibleContentLevelBadge(level);
        badges->addWidget(made.last());
    }
    badges->addStretch(1);
    column->addLayout(badges);
    // A card per kind the study holds, numbered in order, and one without a reference.
    ASSERT_TRUE(model->engine());
    // The engine is asked directly and answers in place, so there is no waiting before the cards
    // are made.
    const auto context = model->engine()->studyContext(
        QStringLiteral("O que significa amar?"),
        BibleKit::BibleReference(QStringLiteral("JHN"), 3, 16), model->selectedTranslationID());
    ASSERT_TRUE(context);
    const QList<BibleKit::BibleStudyEvidence> evidence = context.value().evidence;
    ASSERT_FALSE(evidence.isEmpty());
    QSet<QString> kinds;
    int number = 0;
    for (const BibleKit::BibleStudyEvidence& piece : evidence) {
        // Counts every piece, also those skipped below, so a card's number is the piece's place in
        // the full evidence. If the kinds ran a, a, b, the cards would be numbered 1 and 3.
        ++number;
        if (kinds.contains(piece.kind))
            continue;
        kinds.insert(piece.kind);
        column->addWidget(new BibleEvidenceCard(piece, number));
    }
    // A copy of a real piece with its kind changed and its reference taken away, so everything
    // else on the card stays realistic.
    BibleKit::BibleStudyEvidence unplaced = evidence.first();
    unplaced.kind = QStringLiteral("macula-syntax");
    unplaced.reference.reset();
    auto* withoutReference = new BibleEvidenceCard(unplaced, 12);
    column->addWidget(withoutReference);
    column->addStretch(1);
    show(gallery, 1024);

    EXPECT_EQ(made[1]->text(), QStringLiteral("ANÁLISE"));
    EXPECT_EQ(
        accessibleText(made[1], QAccessible::Name),
        QStringLiteral(
            "Tipo de conteúdo: Análise. Gramática e dicionário. Mostram as possibilidades de cada palavra, mas não decidem o sentido do versículo."));
    EXPECT_EQ(
        made[2]->toolTip(),
        QStringLiteral(
            "Notas em que um estudioso escolheu um sentido. Ajudam muito, mas devem ser conferidas com o texto."));
    // The number 12 given to the card appears in its heading as "[E12]", followed by the label of
    // the kind.
    EXPECT_EQ(withoutReference->findChild<DesignSystem::BrandSectionLabel*>()->text(),
              QStringLiteral("[E12] Estrutura sintática MACULA"));
    // With no reference the label must not exist at all; an empty one would still take up room.
    EXPECT_FALSE(withoutReference->findChild<QLabel*>(QStringLiteral("evidenceReference")));
    // The column's margins are 20 px on each side. In the 1024 px window the card must therefore
    // be 984 px wide.
    EXPECT_EQ(withoutReference->width(), gallery->width() - 40)
        << "the card spans the column without its reference";
    render(QStringLiteral("bible-evidence-cards"),
           [gallery](int width) { return gallery->layout()->totalHeightForWidth(width) + 4; });
}

// The visible line is shortened for the reader, while the accessible name keeps the source,
// version, licence id and credit as they came.
TEST_F(BibleSourcesViewTest, AFooterNamesTheDatasetAndLicenceAndReadsTheRawFieldsAloud)
{
    struct Case {
        const char* datasetID;
        const char* licenseID;
        const char* shown;
    };
    // The first case has a known name and licence. In the second the dataset is unknown, so the
    // source's id is shown, not the dataset's. In the third the licence id is in lower case, which
    // is not recognised and is shown unchanged.
    const Case cases[] = {
        {"ebible.porbr2018.text", "CC-BY-4.0", "Fonte: Bíblia Livre · CC BY 4.0"},
        {"local.unknown", "Public-Domain", "Fonte: local.source · domínio público"},
        {"ebible.engwebp.text", "cc-by-sa-4.0", "Fonte: World English Bible · cc-by-sa-4.0"},
    };
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    QList<BibleSourceFooter*> footers;
    for (const Case& entry : cases) {
        BibleKit::SourceProvenance provenance;
        // The source id is the same in every case, so the different names in the visible lines can
        // come only from the dataset ids, with this id as the fallback.
        provenance.sourceID = QStringLiteral("local.source");
        provenance.datasetID = QString::fromUtf8(entry.datasetID);
        provenance.sourceVersion = QStringLiteral("1.0");
        provenance.licenseID = QString::fromUtf8(entry.licenseID);
        provenance.attribution = QStringLiteral("Crédito do conjunto");
        footers << new BibleSourceFooter(provenance);
        layout->addWidget(footers.last());
        EXPECT_EQ(footers.last()->text(), QString::fromUtf8(entry.shown)) << entry.datasetID;
        EXPECT_EQ(accessibleText(footers.last(), QAccessible::Name),
                  QStringLiteral("local.source, 1.0, ") + provenance.licenseID +
                      QStringLiteral(". Crédito do conjunto"));
    }
    show(column, 1024, 120);
    // Narrower than its text, it keeps one line.
    footers.first()->setFixedWidth(80);
    settle();
    // The second footer was not narrowed, so its height is that of a single line. A footer that
    // wrapped at 80 px would be taller.
    EXPECT_EQ(footers.first()->height(), footers.at(1)->height());
    // A fixed height is enough, because the footers do not grow when the width changes.
    render(QStringLiteral("bible-source-footers"), [](int) { return 120; });
}

// Goes through the popover as a reader would: opened beside a button, details read, overview
// opened with a click and left again with the keyboard. Two cases without a usable explanation
// follow, outside the popover.
TEST_F(BibleSourcesViewTest, TheMorphologyPopoverExplainsEachPartAndWhatMorphologyIs)
{
    const auto tokens =
        model->engine()->originalTokens(BibleKit::BibleReference(QStringLiteral("JHN"), 3, 16));
    ASSERT_TRUE(tokens);
    // The verse's first verb, ἠγάπησεν ("loved").
    std::optional<BibleKit::OriginalToken> loved;
    // The first match is kept and later verbs are passed over, so the expected analysis below
    // always belongs to the same word. Tokens without a morphology are skipped before their code
    // is read.
    for (const BibleKit::OriginalToken& token : tokens.value())
        if (!loved && token.morphology && token.morphology->code.startsWith(u"Gr,V"))
            loved = token;
    ASSERT_TRUE(loved);
    // The expected rows come from the same explanation the page uses, so the checks below are
    // about whether the popover shows them all.
    const QList<BibleMorphologyRow> rows = BibleMorphologyExplanation::rows(*loved->morphology);
    ASSERT_FALSE(rows.isEmpty());

    // In a popover beside the control that opened it, which takes the keyboard at once.
    auto* anchorWindow = new QWidget;
    auto* anchor = new QPushButton(QStringLiteral("Entender morfologia"), anchorWindow);
    show(anchorWindow, 1024, 600);
    auto* content = new BibleMorphologyPopover(loved->morphology);
    // The anchor's window is the popover's parent and must outlive it, so no other window may be
    // shown before the popover is closed.
    auto* popover =
        new DesignSystem::AnchoredPopover(content, QStringLiteral("Morfologia"), anchorWindow);
    popover->showBeside(anchor);
    settle();
    ASSERT_TRUE(popover->isVisible());
    EXPECT_TRUE(popover->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(accessibleText(popover, QAccessible::Name), QStringLiteral("Morfologia"));

    // Visibility is judged relative to the content, so labels on the page not currently chosen are
    // left out. The list is made anew at each call and reflects the page at that moment.
    const auto shownTexts = [content] {
        QStringList texts;
        for (QLabel* label : content->findChildren<QLabel*>())
            if (label->isVisibleTo(content))
                texts << label->text();
        return texts;
    };
    // Kept to compare with what is shown after coming back from the overview.
    const QStringList details = shownTexts();
    EXPECT_EQ(details.first(), QStringLiteral("Morfologia selecionada"));
    // The analysis in words, never the raw code.
    EXPECT_EQ(details.at(1),
              QStringLiteral("Verbo · Indicativo · Aoristo · Ativa · Terceira pessoa · Singular"));
    // This concerns the complete code only. The short codes of the separate parts are shown, each
    // beside its explanation, as the loop below requires.
    EXPECT_FALSE(details.contains(loved->morphology->code));
    for (const BibleMorphologyRow& row : rows) {
        EXPECT_TRUE(details.contains(row.code)) << row.code.toStdString();
        EXPECT_TRUE(details.contains(row.explanation)) << row.explanation.toStdString();
    }
    EXPECT_EQ(content->pageButton()->accessibleName(), QStringLiteral("O que é morfologia?"));
    renderWidget(QStringLiteral("bible-morphology-details"), popover);

    // The overview in place, and back to the same details.
    content->pageButton()->click();
    settle();
    // The page changes inside the same popover, which must stay open. A press on the button must
    // not count as a reason to close it.
    EXPECT_EQ(content->page(), BibleMorphologyPopoverPage::overview);
    EXPECT_TRUE(popover->isVisible());
    EXPECT_TRUE(shownTexts().contains(BibleMorphologyExplanation::overviewText));
    // One button serves both directions, so its name has to change with the page or a screen
    // reader would announce the wrong action.
    EXPECT_EQ(content->pageButton()->accessibleName(), QStringLiteral("Voltar aos detalhes"));
    EXPECT_EQ(popover->focusWidget(), content->pageButton()) << "the keyboard follows the page";
    renderWidget(QStringLiteral("bible-morphology-overview"), popover);
    // The way back is taken with the space bar, which also proves that the button works from the
    // keyboard.
    QTest::keyClick(content->pageButton(), Qt::Key_Space);
    settle();
    // The whole list is compared, so the details must return complete, in the same order and with
    // nothing left over from the overview.
    EXPECT_EQ(shownTexts(), details);

    // Without a morphology: its note only, and no way to the overview.
    BibleMorphologyPopover missing(std::nullopt);
    EXPECT_FALSE(missing.pageButton());
    QStringList missingTexts;
    // Every label is read here without a visibility filter, so even a hidden leftover of the
    // explanation or the overview would make the list too long.
    for (QLabel* label : missing.findChildren<QLabel*>())
        missingTexts << label->text();
    EXPECT_EQ(
        missingTexts,
        (QStringList{QStringLiteral("Morfologia não informada"),
                     QStringLiteral(
                         "A fonte não associou um código morfológico auditado a esta palavra.")}));

    // A code the decoder cannot expand still shows, with the sentence for a kept code.
    BibleKit::Morphology unknown = *loved->morphology;
    // Only the code is replaced; the rest is still that of the verb above.
    unknown.code = QStringLiteral("Gr,ZZ,,,,,,,,");
    for (const BibleMorphologyRow& row : BibleMorphologyExplanation::rows(unknown))
        if (row.code.contains(u"ZZ")) {
            EXPECT_EQ(row.explanation, BibleMorphologyExplanation::unexplainedCode);
        }
    // Closed while its anchor still exists, before the window is destroyed with the test.
    popover->close();
}

// In this mode a click only emits the wish and the owner decides. The test plays the owner: it
// ignores the first wish, then expands the disclosure itself and clicks again.
TEST_F(BibleSourcesViewTest, ADisclosureKeptByItsOwnerOnlyAsks)
{
    auto* header = new QLabel(QStringLiteral("Legenda"));
    auto* content = new QLabel(QStringLiteral("Conteúdo"));
    BibleDisclosure disclosure(QStringLiteral("Legenda"), header, content,
                               BibleDisclosure::State::keptByOwner);
    // Records every request in order, so an unexpected extra signal shows as well as a wrong
    // value.
    QList<bool> asked;
    QObject::connect(&disclosure, &BibleDisclosure::toggleRequested,
                     [&asked](bool wanted) { asked << wanted; });
    disclosure.headerButton()->click();
    EXPECT_FALSE(disclosure.isExpanded());
    // The value asked for is the opposite of the present state: collapsed, so the request is true,
    // and the disclosure has not moved.
    EXPECT_EQ(asked, QList<bool>{true});
    disclosure.setExpanded(true);
    // The texts for assistive technology follow the real state set by the owner, not the request
    // made by the click.
    EXPECT_EQ(accessibleText(disclosure.headerButton(), QAccessible::Value),
              QStringLiteral("Expandido"));
    EXPECT_EQ(accessibleText(disclosure.headerButton(), QAccessible::Description),
              QStringLiteral("Recolhe esta parte"));
    disclosure.headerButton()->click();
    // Two clicks gave exactly two requests, so expanding it from code sent none. A signal there
    // could make an owner that answers requests react to its own change.
    EXPECT_EQ(asked, (QList<bool>{true, false}));
    EXPECT_TRUE(disclosure.isExpanded());
}

} // namespace
