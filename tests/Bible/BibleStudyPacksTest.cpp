// The Bible opens for reading before its study packs, on the shipped corpus: the first chapter
// comes from the main corpus, opened as the pinned database it is, while the packs are still
// being opened; a verse chosen meanwhile waits for them and then shows its evidence, and the
// sources list the packs' datasets once they are open. A study step that fails shows why.
#include "Bible/Widgets/BibleReaderView.h"
#include "Bible/Widgets/BibleView.h"
#include "Bible/Widgets/Sidebar/BibleCrossReferencesPanel.h"
#include "DesignSystem/Controls/ScreenHeader.h"
#include "DesignSystem/Theme/AppPalette.h"

#include "BibleWorkspaceWorld.h"
#include "ScreenRenders.h"

#include "BibleKit/BundledData/BibleBundledCorpus.h"

#include <QTemporaryDir>

namespace studypacks {

using namespace BibleTesting;
using BibleKit::BibleEngine;
using BibleKit::BibleResult;
using Kind = BibleFeaturePhase::Kind;
using DesignSystem::ColorScheme;

QWidget* offlineLabel(const BibleView& view)
{
    for (QWidget* child : view.header()->findChildren<QWidget*>())
        if (child->accessibleName() == QStringLiteral("Leitura disponível offline"))
            return child;
    ADD_FAILURE() << "no offline label";
    return view.header();
}

QStringList shownTexts(const QWidget& widget)
{
    QStringList texts;
    for (const QLabel* label : widget.findChildren<QLabel*>())
        if (label->isVisibleTo(&widget) && !label->text().isEmpty())
            texts << label->text();
    return texts;
}

BibleResult<BibleRuntime::Engine> readingEngine()
{
    auto corpus = BibleKit::BibleCorpusManifest::decode(shippedFile("corpus-manifest.json"));
    if (!corpus)
        return corpus.error();
    return BibleEngine::openBundledReading(
        {shippedFile("velmo-bible.sqlite"), corpus.value()}, {},
        BibleKit::LicenseRegistry::reviewedFoundation(), &TestSupport::shippedBibleProofs(),
        BibleKit::BibleBundledCorpus::shipped().pins().mainCorpusDatabaseChecksumSHA256);
}

BibleResult<BibleRuntime::Engine> studyEngine(const BibleRuntime::Engine& reading,
                                              const QString& academicPack)
{
    auto academic =
        BibleKit::BibleAcademicPackManifest::decode(shippedFile("academic-manifest.json"));
    if (!academic)
        return academic.error();
    auto started = BibleEngine::withBundledStudyPacks(
        *reading, std::nullopt,
        BibleKit::BibleAcademicPackDescriptor{academicPack, academic.value()}, std::nullopt, {},
        &TestSupport::shippedBibleProofs());
    if (!started)
        return started.error();
    return started.value().engine;
}

// The world's page over a runtime that builds in two steps on an executor the test releases.
class BibleStudyPacksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!hasShippedCorpus())
            GTEST_SKIP() << "the Bible data was not built (no datasets beside this checkout)";
        auto held = std::make_unique<ManualReadScheduler>();
        executor = held.get();
        runtime = std::make_unique<BibleRuntime>(
            [](bool) {
                const TestSupport::ShippedBibleCheckTurn turn;
                return readingEngine();
            },
            [this](const BibleRuntime::Engine& reading, bool) -> BibleResult<BibleRuntime::Engine> {
                if (studyFails)
                    return BibleKit::BibleStoreError{QStringLiteral("SHA256"),
                                                     QStringLiteral("pacote divergente")};
                const TestSupport::ShippedBibleCheckTurn turn;
                return studyEngine(reading, academicPack);
            },
            std::move(held));
        model = std::make_unique<BibleFeatureModel>(
            BibleFeatureModel::Services{*runtime,
                                        world.reads,
                                        emptyCatalogue(),
                                        {{world.languageModel, world.control}, *world.defaults},
                                        world.clock,
                                        true},
            BibleFeatureModel::GlossLoader{}, BibleFeatureModel::LifecycleCheck{},
            [](const QString&, const QString&, Platform::CancellationToken) {
                return QtFuture::makeReadyFuture();
            });
        world.consent();
        page = std::make_unique<BibleWorkspacePage>(BibleWorkspacePage::Services{
            *model, world.disclosure, &world.notebook, *world.defaults, world.timers, world.clock});
    }

    // The reading step released, until the first chapter is in; the study step still waits.
    void openReading()
    {
        page->shown();
        awaitReading();
    }

    void awaitReading()
    {
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return executor->waiting() == 1; }, TestSupport::patienceMs));
        executor->release(0);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                return model->phase().kind == Kind::ready && model->chapter() &&
                       !model->isChapterLoading();
            },
            TestSupport::patienceMs));
        ASSERT_TRUE(
            QTest::qWaitFor([this] { return executor->waiting() == 1; }, TestSupport::patienceMs))
            << "the study step is asked for beside the reading one";
    }

    BibleWorkspaceWorld world;
    ManualReadScheduler* executor = nullptr;
    bool studyFails = false;
    QString academicPack = shippedFile("velmo-bible-academic.sqlite");
    std::unique_ptr<BibleRuntime> runtime;
    std::unique_ptr<BibleFeatureModel> model;
    std::unique_ptr<BibleWorkspacePage> page;
};

TEST_F(BibleStudyPacksTest, TheChapterIsReadBeforeThePacksAndAVerseWaitsForThem)
{
    openReading();
    EXPECT_FALSE(model->isStudyReady());
    EXPECT_EQ(model->chapter()->book.id, QStringLiteral("JHN"));
    EXPECT_FALSE(model->chapterOriginalTokens().isEmpty()) << "the originals are the corpus's";
    const qsizetype corpusSources = model->sources().size();

    const BibleKit::BibleReference verse(QStringLiteral("JHN"), 1, 1);
    BibleCrossReferencesPanel related(*model);
    const auto relatedSays = [&] {
        related.refresh();
        return shownTexts(related).first();
    };
    page->toggleVerse(verse);
    QCoreApplication::processEvents();
    EXPECT_TRUE(model->isEvidenceLoading()) << "the evidence waits for the packs";
    EXPECT_TRUE(model->academicEntries().isEmpty());
    EXPECT_EQ(relatedSays(), QStringLiteral("Carregando passagens relacionadas…"))
        << "none found yet is not none";

    executor->releaseAll();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return model->isStudyReady() && !model->isEvidenceLoading(); },
                        TestSupport::patienceMs));
    EXPECT_EQ(relatedSays(), QStringLiteral("Nenhuma passagem relacionada a este versículo."))
        << "this engine has no related passages";
    EXPECT_EQ(model->selectedReference(), verse);
    EXPECT_FALSE(model->originalTokens().isEmpty());
    EXPECT_FALSE(model->academicEntries().isEmpty()) << "read from the academic pack";
    ASSERT_TRUE(QTest::qWaitFor([&] { return model->sources().size() > corpusSources; },
                                TestSupport::patienceMs))
        << "the academic pack's datasets join the sources";
    EXPECT_EQ(model->phase().kind, Kind::ready);
}

// The chapter being read stays; a notice above it says why the study packs did not open and
// what to do, with its own retry, and the header stops promising offline reading only when the
// whole Bible did not open.
TEST_F(BibleStudyPacksTest, AStudyStepThatFailsKeepsTheChapterAndSaysWhatToDo)
{
    studyFails = true;
    openReading();
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        BibleView view(*page);
        view.setPalette(DesignSystem::appPalette(scheme));
        view.resize(scheme == ColorScheme::light ? 1920 : 1024, 900);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        EXPECT_FALSE(view.studyNotice()->isVisible()) << "nothing to say while the packs open";
        executor->releaseAll();
        ASSERT_TRUE(QTest::qWaitFor([this] { return model->studyError().has_value(); },
                                    TestSupport::patienceMs));
        QCoreApplication::processEvents();
        EXPECT_EQ(model->phase().kind, Kind::ready);
        EXPECT_EQ(model->chapter()->book.id, QStringLiteral("JHN"));
        EXPECT_EQ(model->studyError()->description(), QStringLiteral("SHA256: pacote divergente"));
        EXPECT_TRUE(view.studyNotice()->isVisible());
        EXPECT_EQ(view.shownWorkspaceContent(), view.findChild<BibleReaderView*>());
        const QStringList texts = shownTexts(*view.studyNotice());
        ASSERT_EQ(texts.size(), 1);
        EXPECT_TRUE(texts.first().contains(QStringLiteral("SHA256: pacote divergente")));
        EXPECT_TRUE(texts.first().contains(QStringLiteral("instale o app de novo")));
        EXPECT_TRUE(view.studyRetryButton()->isVisible());
        EXPECT_TRUE(offlineLabel(view)->isVisible()) << "the chapter does read offline";
        TestSupport::saveScreenRender(
            TestSupport::settledPicture(view),
            TestSupport::screenRenderFile(QStringLiteral("bible-study-packs-failed"), scheme,
                                          view.width()));
        if (scheme == ColorScheme::light) {
            // Asked again while still failing, the notice stays with the reason.
            static_cast<QAbstractButton*>(view.studyRetryButton())->click();
            EXPECT_FALSE(model->studyError());
        }
    }
}

// The notice's retry asks for the packs again, the chapter kept, and a verse chosen after waits
// for them rather than being answered with the earlier failure.
TEST_F(BibleStudyPacksTest, ARetryAfterTheStudyStepFailedOpensThePacks)
{
    studyFails = true;
    openReading();
    BibleView view(*page);
    view.resize(1024, 900);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    executor->releaseAll();
    ASSERT_TRUE(QTest::qWaitFor([this] { return model->studyError().has_value(); },
                                TestSupport::patienceMs));
    QCoreApplication::processEvents();
    ASSERT_TRUE(view.studyNotice()->isVisible());

    studyFails = false;
    static_cast<QAbstractButton*>(view.studyRetryButton())->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(view.studyNotice()->isVisible());
    EXPECT_EQ(model->phase().kind, Kind::ready) << "the chapter stays while the packs open";
    const BibleKit::BibleReference verse(QStringLiteral("JHN"), 1, 1);
    page->toggleVerse(verse);
    QCoreApplication::processEvents();
    EXPECT_TRUE(model->isEvidenceLoading()) << "the verse waits for the packs asked again";

    executor->releaseAll();
    ASSERT_TRUE(
        QTest::qWaitFor([this] { return model->isStudyReady() && !model->isEvidenceLoading(); },
                        TestSupport::patienceMs));
    EXPECT_EQ(model->phase().kind, Kind::ready);
    EXPECT_FALSE(model->academicEntries().isEmpty()) << "read from the academic pack";
}

// The academic pack in a home of its own, cut short: the study engine cannot open it, and the
// verse chosen while it was being opened stops waiting and says why, as does one chosen after.
TEST_F(BibleStudyPacksTest, AVerseWaitingForPacksThatFailToOpenStopsLoading)
{
    const QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    academicPack = home.filePath(QStringLiteral("velmo-bible-academic.sqlite"));
    {
        QFile shipped(shippedFile("velmo-bible-academic.sqlite"));
        QFile damaged(academicPack);
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        ASSERT_GT(damaged.write(shipped.read(1 << 20)), 0);
    }
    openReading();
    page->toggleVerse(BibleKit::BibleReference(QStringLiteral("JHN"), 1, 1));
    QCoreApplication::processEvents();
    ASSERT_TRUE(model->isEvidenceLoading());

    executor->releaseAll();
    ASSERT_TRUE(QTest::qWaitFor([this] { return model->studyError().has_value(); },
                                TestSupport::patienceMs));
    EXPECT_TRUE(
        QTest::qWaitFor([this] { return !model->isEvidenceLoading(); }, TestSupport::patienceMs))
        << "the verse's reads are answered with the packs' failure";

    // Asked after the failure, a verse and a word of it are answered with it at once too.
    const BibleKit::BibleReference later(QStringLiteral("JHN"), 1, 2);
    const auto tokens = model->chapterOriginalTokens().value(later);
    ASSERT_FALSE(tokens.isEmpty());
    page->toggleVerse(later);
    model->selectToken(tokens.first().id);
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return !model->isEvidenceLoading() && !model->isWordStudyLoading(); },
        TestSupport::patienceMs))
        << "reads asked after the packs failed wait for a load that is not coming";
    EXPECT_EQ(model->phase().kind, Kind::ready) << "the chapter goes on being read";
}

} // namespace studypacks
