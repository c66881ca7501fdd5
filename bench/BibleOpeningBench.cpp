// links: AppWidgets BibleWidgets Bible CalendarWidgets Calendar TasksWidgets Tasks
// links: DesignSystemWidgets Integrations Model PlatformDesktop PlatformCore Qt6::Test
// The Bible as a person first meets it, in a real main window on X on the build's shipped corpus
// (the build's bible-data target's, or the folder ORV_BIBLE_SHIPPED_DIR names): from the click
// on "Entrar na Bíblia" in a fresh home to the first chapter painted (goal: under 500 ms) and
// to the study packs open, the first study sidebar of the process, from the verse's toggle to
// the sidebar shown with its evidence and painted (under 100 ms), then chapter changes forward
// and back, each to the chapter painted (under 16 ms). Each iteration starts this program again as
// a child
// ("--opening") in a home of its own, so every opening restores and checks the shipped data
// afresh and every sidebar is the process's first; the child prints its figures on one line.
#include "BenchDisplay.h"
#include "BenchEventLoop.h"
#include "BenchPaints.h"
#include "BenchWindow.h"
#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Feature/BibleShippedRuntime.h"
#include "Bible/Widgets/BibleAccessConsentView.h"
#include "Bible/Widgets/BibleChapterView.h"
#include "Bible/Widgets/BibleReaderView.h"
#include "Bible/Widgets/BibleView.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "BibleShippedFolder.h"
#include "DesignSystem/Controls/AppActionButton.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScrollArea>
#include <QTemporaryDir>

#include <algorithm>

namespace {

constexpr const char* answerPrefix = "bible-opening ";
constexpr int chapterSteps = 15;

double milliseconds(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

// Turns until `ready` holds and `target` has painted since the call: the end of the first turn
// in which both are true.
template <class Ready> bool untilPaintedReady(QWidget* target, PaintCounter& counter, Ready ready)
{
    const int before = counter.paints;
    return turnUntil([&] { return ready() && counter.paints > before && target->isVisible(); });
}

// The child: one opening, one first sidebar and the chapter steps, printed on one line.
int runOpening(int argc, char** argv)
{
    Platform::LocalTimeZone::readOnce();
    Platform::UserDefaults::useInMemoryStandardSuite();
    QApplication app(argc, argv);
    Platform::UnavailableLanguageModel bibleLanguageModel;
    WindowBench bench("bible-opening", 200, 0, [&](MainWindowServices& services) {
        services.makeBibleModel = [&, &skills = services.processServices.skills()] {
            return std::make_unique<BibleFeatureModel>(BibleShippedRuntime::modelServices(
                bibleLanguageModel, skills, Platform::Clock::system(), nullptr));
        };
    });
    bench.window->state().navigateFromSidebar(TaskFilter(TaskFilter::Kind::bible));
    auto* view = bench.window->findChild<BibleView*>();
    if (!view || !view->consentView())
        qFatal("the Bible's consent screen is not shown");
    turnUntil([&] { return view->consentView()->isVisible(); });
    view->consentView()->acceptBox()->setChecked(true);
    QCoreApplication::processEvents();

    BibleWorkspacePage& page = view->page();
    BibleFeatureModel& model = page.model();
    BibleChapterView* chapter = view->readerView()->chapterView();
    PaintCounter chapterPaints;
    chapter->viewport()->installEventFilter(&chapterPaints);
    const auto chapterShown = [&](const QString& book, qint64 number) {
        return [&, book, number] {
            return model.phase().kind == BibleFeaturePhase::Kind::ready && model.chapter() &&
                   model.chapter()->book.id == book && model.chapter()->chapter == number &&
                   !model.isChapterLoading();
        };
    };

    QElapsedTimer timer;
    timer.start();
    view->consentView()->enterButton()->click();
    if (!untilPaintedReady(chapter->viewport(), chapterPaints, [&] {
            return model.phase().kind == BibleFeaturePhase::Kind::ready && model.chapter() &&
                   !model.isChapterLoading();
        }))
        qFatal("the first chapter was not painted");
    const double firstChapter = milliseconds(timer);
    // A reader reads before choosing a verse: the sidebar is timed once the study packs are open.
    if (!turnUntil([&] { return model.isStudyReady(); }))
        qFatal("the study packs did not open");
    const double studyReady = milliseconds(timer);
    const QString book = model.chapter()->book.id;
    const qint64 first = model.chapter()->chapter;

    QWidget* sidebar = view->readerView()->studySidebar();
    if (!sidebar)
        qFatal("the reader has no study sidebar");
    PaintCounter sidebarPaints;
    sidebar->installEventFilter(&sidebarPaints);
    const BibleKit::BibleReference verse = model.chapter()->verses.first().reference;
    timer.restart();
    page.toggleVerse(verse);
    if (!untilPaintedReady(sidebar, sidebarPaints, [&] {
            return sidebar->isVisible() && model.selectedReference() == verse &&
                   !model.isEvidenceLoading() && !model.isWordStudyLoading();
        }))
        qFatal("the study sidebar was not painted (shown %d, evidence loading %d, word study "
               "loading %d, paints %d)",
               int(sidebar->isVisible()), int(model.isEvidenceLoading()),
               int(model.isWordStudyLoading()), sidebarPaints.paints);
    const double firstSidebar = milliseconds(timer);
    model.clearSelection();
    turnUntil([&] { return !sidebar->isVisible(); });

    QList<double> next;
    QList<double> back;
    for (int step = 0; step < chapterSteps; ++step) {
        for (const auto& [offset, times] : {std::pair{1, &next}, std::pair{-1, &back}}) {
            timer.restart();
            page.stepChapter(offset);
            if (!untilPaintedReady(chapter->viewport(), chapterPaints,
                                   chapterShown(book, offset > 0 ? first + 1 : first)))
                qFatal("the chapter change was not painted");
            times->append(milliseconds(timer));
        }
    }
    std::printf("%s%.2f %.2f %.2f %.2f %.2f\n", answerPrefix, firstChapter, studyReady,
                firstSidebar, median(next), median(back));
    std::fflush(stdout);
    return 0;
}

// A home of the child's own: its data, configuration and cache folders.
std::optional<QList<double>> openInFreshHome()
{
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        environment.insert(QString::fromLatin1(folder), home.filePath(QString::fromLatin1(folder)));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--opening")});
    if (!child.waitForFinished(120'000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0)
        return std::nullopt;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        if (!line.startsWith(answerPrefix))
            continue;
        QList<double> figures;
        for (const QByteArray& field : line.mid(qstrlen(answerPrefix)).trimmed().split(' '))
            figures.append(field.toDouble());
        if (figures.size() == 5)
            return figures;
    }
    return std::nullopt;
}

void BM_BibleFreshHomeOpening(benchmark::State& state)
{
    if (!QFileInfo::exists(
            QDir(shippedBibleFolder()).filePath(QStringLiteral("velmo-bible.sqlite")))) {
        state.SkipWithError("no shipped Bible corpus: build the bible-data target");
        return;
    }
    for (auto _ : state) {
        const std::optional<QList<double>> figures = openInFreshHome();
        if (!figures) {
            state.SkipWithError("the child did not open the Bible");
            return;
        }
        state.SetIterationTime(figures->at(0) / 1000);
        state.counters["first_chapter_ms"] = figures->at(0);
        state.counters["study_ready_ms"] = figures->at(1);
        state.counters["first_sidebar_ms"] = figures->at(2);
        state.counters["next_ms"] = figures->at(3);
        state.counters["back_ms"] = figures->at(4);
    }
}
BENCHMARK(BM_BibleFreshHomeOpening)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    BenchDisplay::useX();
    if (argc == 2 && qstrcmp(argv[1], "--opening") == 0)
        return runOpening(1, argv);
    return runBenchmarks<QApplication>(argc, argv);
}
