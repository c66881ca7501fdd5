// links: BibleWidgets Bible BibleKit Assistant PlatformCore Qt6::Widgets Qt6::Test
// The reader's chapter on the shipped main corpus (the build's bible-data target's, or the
// folder ORV_BIBLE_SHIPPED_DIR names): opening Psalm 119, 176 verses with their Hebrew words,
// from the choice of the chapter to its first paint (goal: under 50 ms). Each round starts from
// Psalm 118 on screen; the time covers the read on the model's worker, the model taking the
// chapter, the reader laying out every card and painting what shows.
#include "Assistant/VelmoSkillControl.h"
#include "Bible/Consent/BibleAccessAcceptanceStore.h"
#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Feature/BibleRuntime.h"
#include "Bible/Widgets/BibleChapterView.h"
#include "Bible/Widgets/BibleReaderView.h"
#include "Bible/Widgets/BibleView.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "BibleKit/Engine/BibleEngine.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"

#include "BenchMain.h"
#include "BibleShippedFolder.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace BibleKit;

namespace {

// Empty only when the corpus file is missing, which the benchmark turns into a skip. A file that
// exists but cannot be opened ends the program through qFatal, so a broken corpus is not mistaken
// for an absent one.
std::optional<BibleRuntime::Engine> shippedEngine()
{
    const QDir shipped(shippedBibleFolder());
    const QString path = shipped.filePath(QStringLiteral("velmo-bible.sqlite"));
    if (!QFileInfo::exists(path))
        return std::nullopt;
    BibleResult<std::unique_ptr<BibleStore>> store = BibleStore::open(path, false);
    if (!store)
        qFatal("%s", qPrintable(store.error().description()));
    // The engine gets the main store alone: no translation stores, null for the cross-reference
    // and academic stores, and no gloss index.
    return std::make_shared<const BibleEngine>(
        std::shared_ptr<const BibleStore>(std::move(store).value()),
        BibleEngine::TranslationStores(), nullptr, nullptr, std::nullopt,
        LicenseRegistry::reviewedFoundation(), BibleStudyContextBuilder(40, 12000));
}

// Declaration order matters: control is built from defaults, and members are destroyed in reverse,
// so view, page and model go before the runtime, scheduler and defaults they were given.
struct Reader {
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    Platform::UnavailableLanguageModel languageModel;
    Assistant::VelmoSkillControl control{*defaults, [] { return false; }};
    std::unique_ptr<BibleReadScheduler> reads = BibleReadScheduler::makeWorker();
    std::unique_ptr<BibleRuntime> runtime;
    std::unique_ptr<BibleFeatureModel> model;
    BibleStudySidebarDisclosureState disclosure;
    std::unique_ptr<BibleWorkspacePage> page;
    std::unique_ptr<BibleView> view;

    explicit Reader(BibleRuntime::Engine engine)
    {
        // Whatever the flag, the opener hands back the engine opened beforehand, so no round pays
        // for opening the corpus. The runtime has a worker of its own, apart from reads.
        runtime = std::make_unique<BibleRuntime>(
            [engine](bool) { return BibleResult<BibleRuntime::Engine>(engine); },
            BibleReadScheduler::makeWorker());
        model = std::make_unique<BibleFeatureModel>(BibleFeatureModel::Services{
            *runtime,
            *reads,
            {[] {
                 return BibleResult<QList<BibleOptionalTranslationPack>>(
                     QList<BibleOptionalTranslationPack>());
             },
             [] { return BibleResult<QString>(QString()); },
             [] { return BibleResult<qint64>(qint64(0)); }},
            {{languageModel, control}, *defaults},
            Platform::Clock::system(),
            true});
        // Acceptance goes into the same in-memory defaults the page receives, and before the page
        // and view exist.
        static_cast<void>(
            BibleAccessAcceptanceStore::accept(*defaults, QDateTime::currentDateTimeUtc()));
        page = std::make_unique<BibleWorkspacePage>(
            BibleWorkspacePage::Services{*model, disclosure, nullptr, *defaults,
                                         Platform::Timers::system(), Platform::Clock::system()});
        view = std::make_unique<BibleView>(*page);
        view->resize(1280, 900);
        view->show();
        static_cast<void>(QTest::qWaitForWindowExposed(view.get()));
        waitFor([this] { return model->phase().kind == BibleFeaturePhase::Kind::ready; });
        // Moves the model into Psalms here, so that the benchmark's later calls find the book
        // already selected and go through chooseChapter.
        open(QStringLiteral("PSA"), 1);
    }

    // Sleeps until the next event (the worker's answer) rather than polling.
    template <class Condition> static void waitFor(Condition condition)
    {
        QElapsedTimer waited;
        waited.start();
        while (!condition()) {
            // The condition is tested first, so one that already holds returns without running the
            // event loop. The limit is 60 seconds for each wait, after which the program aborts.
            if (waited.elapsed() > 60000)
                qFatal("the reader did not get there");
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        }
    }

    // Until the chapter is the model's and painted once.
    void open(const QString& book, qint64 chapter)
    {
        // A change of book does not pass the chapter number on, so the wait below ends only if the
        // model lands on the requested chapter by itself.
        if (model->selectedBookID() != book)
            model->chooseBook(book);
        else
            model->chooseChapter(chapter);
        // Going from 118 to 119, the model may still hold 118 while the read runs; checking book,
        // number and loading together keeps the old chapter from ending the wait.
        waitFor([&] {
            return model->chapter() && model->chapter()->book.id == book &&
                   model->chapter()->chapter == chapter && !model->isChapterLoading();
        });
        // repaint() paints before it returns, whereas update() would only queue the work and leave
        // it outside the measured time.
        view->readerView()->chapterView()->viewport()->repaint();
    }
};

void openPsalm119(benchmark::State& state)
{
    const std::optional<BibleRuntime::Engine> engine = shippedEngine();
    if (!engine) {
        state.SkipWithError("no shipped Bible corpus: build the bible-data target");
        return;
    }
    Reader reader(*engine);
    qint64 verses = 0;
    for (auto _ : state) {
        // Going back to 118 is untimed but necessary: from the second round on, 119 would
        // otherwise already be loaded and the wait would end at once.
        state.PauseTiming();
        reader.open(QStringLiteral("PSA"), 118);
        state.ResumeTiming();
        reader.open(QStringLiteral("PSA"), 119);
        verses = reader.view->readerView()->chapterView()->chapterLayout().rows().size();
    }
    state.counters["verses"] = double(verses);
}

} // namespace

// Wall-clock time is needed because the chapter is read on a worker thread, which the main
// thread's CPU time would leave out.
BENCHMARK(openPsalm119)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Qt reads the platform name when the application object is constructed, so this has to come
    // before runBenchmarks.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return runBenchmarks<QApplication>(argc, argv);
}
