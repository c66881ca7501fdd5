// links: AppWidgets ActivityScreensWidgets ActivityScreens BibleWidgets Bible CalendarWidgets
// links: Calendar TasksWidgets Tasks DesignSystemWidgets Integrations Model PlatformDesktop
// links: PlatformCore Forum Notes Routines NotesWidgets ForumWidgets TestContractBackend
// links: Qt6::Test
// The memory of a real main window on X, on a store file of 10,000 tasks and 100,000 activity
// segments of the last month, once every destination of the sidebar has been opened and painted,
// each in turn, ending on Today and left there as long as the window waits before it gives the
// heap's free memory back: the resident and proportional sets as the kernel reports them
// (`/proc/self/smaps_rollup`, nothing trimmed by the benchmark), the peak resident set and the
// heap in use, with what each destination added to the resident set when it was first opened
// (before any trim). The floor
// is the same window shown on Today alone, measured first; run each benchmark in a process of
// its own (--benchmark_filter) for figures that owe nothing to the other. The second walk has
// the Bible's consent accepted (its shipped data, the build's, read as the program reads them)
// and the Dashboard's period the last 30 days, and waits on each page for what it finishes on
// its workers: the Bible's chapter, the Dashboard's result. The third walk has every area with
// what a user brings to it as well: 5,000 Markdown notes in a folder chosen from the Anotações
// page, and the forum signed in on the contract backend (127.0.0.1) with 1,000 posts.
// The window here is isolated (no tracker, no services of the program's own, the notes folder
// chosen only when its page opens), so these are the window's and its pages' own part, each page
// waited on for its own result, and the forum signed in, which ProgramMemoryBench (the program
// itself, as the user runs it) does not reach.
#include "ActivityScreens/ActivityPages.h"
#include "ActivityScreens/Dashboard/DashboardPageModel.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardView.h"
#include "App/MainWindow/HeapTrim.h"
#include "App/MainWindow/MainWindowState.h"
#include "BenchEventLoop.h"
#include "BenchHeap.h"
#include "BenchNotesFolder.h"
#include "BenchWindow.h"
#include "Bible/Consent/BibleAccessAcceptanceStore.h"
#include "Bible/Feature/BibleFeatureModel.h"
#include "Bible/Feature/BibleShippedRuntime.h"
#include "Bible/Widgets/BibleView.h"
#include "Bible/Workspace/BibleWorkspacePage.h"
#include "Calendar/CalendarPages.h"
#include "ContractServer.h"
#include "FixedNotesFolderChooser.h"
#include "Forum/ForumPages.h"
#include "Forum/ForumSignedInSession.h"
#include "Forum/Widgets/ForumView.h"
#include "Integrations/AccountSession/AccountSession.h"
#include "Integrations/ConnectedApps/ConnectedAppsPages.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Notes/NotesPages.h"
#include "Notes/Service/NotesService.h"
#include "Notes/Service/NotesServices.h"
#include "Notes/Widgets/NotesListColumn.h"
#include "Notes/Widgets/NotesView.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Platform/LanguageModel/UnavailableLanguageModel.h"
#include "Routines/RoutinesPages.h"
#include "Tasks/TasksPages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Footprint {
    double residentMB = 0;
    double proportionalMB = 0;
    double heapMB = 0;
};

double megabytes(qint64 bytes)
{
    return double(bytes) / (1024.0 * 1024.0);
}

// As the kernel reports it: what the heap keeps free is the process's too until the window gives
// it back (`HeapTrim`, once a page has been left and the window is quiet).
Footprint footprint()
{
    Footprint now;
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (rollup.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : rollup.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() < 2)
                continue;
            const double kilobytes = fields[1].toDouble();
            if (fields[0] == "Rss:")
                now.residentMB = kilobytes / 1024.0;
            else if (fields[0] == "Pss:")
                now.proportionalMB = kilobytes / 1024.0;
        }
    }
    now.heapMB = megabytes(heapBytesInUse());
    return now;
}

void paintNow(WindowBench& bench)
{
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    bench.window->repaint();
    QCoreApplication::processEvents();
}

constexpr int walkNotes = 5'000;
constexpr int walkPosts = 1'000;

// What the third walk brings to the window: the notes services over a folder of generated
// notes (not chosen until the page asks), and a forum session signed in on the contract
// backend, which holds the posts.
struct EveryArea {
    EveryArea()
    {
        writeNotesFolder(notesRoot, walkNotes);
        auto& accounts = server.accounts();
        for (int i = 0; i < walkPosts; ++i)
            server.forum().seedPost(
                accounts.memberOf(ContractBackend::Seat::member), QStringLiteral("suggestion"),
                QStringLiteral("Sugestão número %1 para o quadro").arg(i),
                QStringLiteral("Um corpo com contexto suficiente, número %1.").arg(i));
        ConnectedServices::Parts parts{*defaults, Platform::Clock::system(), &keychain};
        parts.liveAccountSession = true;
        parts.forumBackend = ForumBackendConfiguration::Resolution::configured(
            server.baseUrl(), ForumBackendConfiguration::Source::infoPlist);
        parts.accountFolder = home.filePath(QStringLiteral("account"));
        signedIn = std::make_unique<ConnectedServices>(parts);
        QFuture<AccountSession::Registration> registered =
            signedIn->accountSession().registerProvisionalName(QStringLiteral("Ana"));
        if (!turnUntil([&] { return registered.isFinished(); }) || !registered.result().ok())
            qFatal("the forum's account was not signed in");
        forum = std::make_unique<ForumSignedInSession>(signedIn->accountSession());
    }

    void addTo(MainWindowServices& services)
    {
        services.notes = &notes;
        services.forumSession = forum.get();
    }

    QTemporaryDir home;
    const QString notesRoot = home.filePath(QStringLiteral("Anotações"));
    std::unique_ptr<Platform::UserDefaults> defaults = Platform::UserDefaults::makeInMemory();
    const ProcessFlags notesFlags{};
    NotesServices notes{{notesFlags,
                         Platform::Clock::system(),
                         Platform::Timers::system(),
                         std::make_unique<FixedNotesFolderChooser>(notesRoot),
                         {},
                         defaults.get(),
                         home.filePath(QStringLiteral("editor-draft.json"))}};
    ContractBackend::ContractServer server{Platform::Clock::system()};
    Platform::InMemoryKeychain keychain;
    std::unique_ptr<ConnectedServices> signedIn;
    std::unique_ptr<ForumSignedInSession> forum;
};

// The notes folder chosen as the user does: the page's "Escolher pasta de notas", then its one
// folder selected; until every note is listed.
bool chooseNotesFolder(NotesView& view, NotesService& service)
{
    if (!service.folders().isEmpty())
        return true;
    QAbstractButton* choose = nullptr;
    for (QAbstractButton* button : view.findChildren<QAbstractButton*>())
        if (button->text() == QStringLiteral("Escolher pasta de notas") && button->isVisible())
            choose = button;
    if (!choose)
        return false;
    choose->click();
    if (!turnUntil([&] { return !service.folders().isEmpty(); }))
        return false;
    service.selectFolders({service.folders().front().id});
    return turnUntil([&] {
        return !service.isLoading() && view.list()->listView()->model()->rowCount() == walkNotes;
    });
}

// What the shown page finishes on its workers, there: the Dashboard's result, the Bible's
// chapter (when the window has the Bible), the notes listed and the forum's first page (when it
// has those). Other pages have nothing to wait for.
bool settled(WindowBench& bench, const TaskFilter& destination, EveryArea* areas)
{
    if (destination == TaskFilter(NotesPages::notes) && areas) {
        auto* view = bench.window->findChild<NotesView*>();
        return view && view->isVisible() && chooseNotesFolder(*view, areas->notes.service());
    }
    if (destination == TaskFilter(ForumPages::forum) && areas)
        return turnUntil([&] {
            // ForumView has no meta-object of its own: found by its C++ type.
            for (QWidget* child : bench.window->findChildren<QWidget*>())
                if (const auto* view = dynamic_cast<const ForumView*>(child))
                    return view->isVisible() && !view->cards().empty();
            return false;
        });
    if (destination == TaskFilter(ActivityPages::dashboard))
        return turnUntil([&] {
            for (const DashboardView* page : bench.window->findChildren<DashboardView*>())
                if (page->isVisible() && page->page().phase() == DashboardPageModel::Phase::showing)
                    return true;
            return false;
        });
    if (destination.kind() == TaskFilter::Kind::bible)
        return turnUntil([&] {
            const auto* view = bench.window->findChild<BibleView*>();
            if (!view)
                return true; // its placeholder: no Bible in this window
            return view->isVisible() &&
                   view->page().model().phase().kind == BibleFeaturePhase::Kind::ready &&
                   !view->page().model().isChapterLoading();
        });
    return true;
}

// Every destination the sidebar offers, in its order, with the pinned projects' pages and a
// tag's page; Today comes last.
QList<TaskFilter> everyDestination(MainWindowState& window)
{
    using K = TaskFilter::Kind;
    QList<TaskFilter> destinations{TaskFilter(K::upcoming),
                                   TaskFilter(K::completed),
                                   TaskFilter(RoutinesPages::routines),
                                   TaskFilter(ActivityPages::activity),
                                   TaskFilter(K::bible),
                                   TaskFilter(TasksPages::projectsOverview),
                                   TaskFilter(K::inbox),
                                   TaskFilter(NotesPages::notes),
                                   TaskFilter(CalendarPages::agenda),
                                   TaskFilter(ActivityPages::dashboard),
                                   TaskFilter(ActivityPages::attributionRules),
                                   TaskFilter(ConnectedAppsPages::connectedApps),
                                   TaskFilter(ForumPages::forum),
                                   TaskFilter(TasksPages::tagsOverview),
                                   TaskFilter(K::settings)};
    for (const Project* project : window.pinnedProjects())
        destinations << TaskFilter::project(project->stableID(), project->name());
    destinations << TaskFilter::tag(QStringLiteral("cliente")) << TaskFilter(K::today);
    return destinations;
}

void setFootprintCounters(benchmark::State& state, const Footprint& f)
{
    state.counters["rss_mb"] = f.residentMB;
    state.counters["pss_mb"] = f.proportionalMB;
    state.counters["heap_mb"] = f.heapMB;
}

void BM_MemoryOnTodayAloneFloor(benchmark::State& state)
{
    Footprint after;
    for (auto _ : state) {
        WindowBench bench("memory-floor", windowBenchTaskCount, 100'000);
        paintNow(bench);
        after = footprint();
    }
    setFootprintCounters(state, after);
}
BENCHMARK(BM_MemoryOnTodayAloneFloor)->Unit(benchmark::kMillisecond)->Iterations(1);

// Each destination in turn, with what it added to the resident set; the footprint after all.
void walk(benchmark::State& state, WindowBench& bench, EveryArea* areas = nullptr)
{
    MainWindowState& window = bench.window->state();
    QMap<QString, double> added;
    paintNow(bench);
    for (const TaskFilter& destination : everyDestination(window)) {
        const double before = footprint().residentMB;
        window.navigateFromSidebar(destination);
        paintNow(bench);
        if (window.selectedFilter() != destination || !settled(bench, destination, areas)) {
            state.SkipWithError(
                qPrintable(QStringLiteral("%1 was not shown").arg(destination.id())));
            return;
        }
        added[destination.id()] =
            std::max(added.value(destination.id()), footprint().residentMB - before);
    }
    // The window left alone as a user reads Today, until its quiet after the last page has passed.
    QElapsedTimer quiet;
    quiet.start();
    turnUntil([&] { return quiet.elapsed() > HeapTrim::quiet.count() + 500; });
    setFootprintCounters(state, footprint());
    state.counters["peak_rss_mb"] = processStatusMB("VmHWM:");
    // Every destination that added a megabyte or more; the areas a user brings data to always.
    const QStringList alwaysShown{TaskFilter(TaskFilter::Kind::bible).id(),
                                  TaskFilter(NotesPages::notes).id(),
                                  TaskFilter(ForumPages::forum).id()};
    for (auto it = added.cbegin(); it != added.cend(); ++it) {
        if (it.value() >= 1.0 || alwaysShown.contains(it.key()))
            state.counters[("added_mb " + it.key()).toStdString()] = it.value();
    }
}

void BM_MemoryAfterEveryDestination(benchmark::State& state)
{
    for (auto _ : state) {
        WindowBench bench("memory", windowBenchTaskCount, 100'000);
        walk(state, bench);
    }
}
BENCHMARK(BM_MemoryAfterEveryDestination)->Unit(benchmark::kMillisecond)->Iterations(1);

// The Bible's consent accepted and the Dashboard on the last 30 days; false if not stored.
bool acceptBibleAndThirtyDays()
{
    Platform::UserDefaults& defaults = Platform::UserDefaults::standard();
    if (!BibleAccessAcceptanceStore::accept(defaults, QDateTime::currentDateTimeUtc()))
        return false;
    defaults.setString(DashboardPageModel::rangeKey,
                       AppDateRange::preset(AppDateRangePreset::last30Days).encoded());
    return true;
}

// A window with the Bible's model over the build's shipped data, and what `more` adds.
std::unique_ptr<WindowBench>
windowWithBible(const char* name, Platform::UnavailableLanguageModel& bibleLanguageModel,
                const std::function<void(MainWindowServices&)>& more = {})
{
    return std::make_unique<WindowBench>(
        name, windowBenchTaskCount, 100'000, [&](MainWindowServices& services) {
            services.makeBibleModel = [&, &skills = services.processServices.skills()] {
                return std::make_unique<BibleFeatureModel>(BibleShippedRuntime::modelServices(
                    bibleLanguageModel, skills, Platform::Clock::system(), nullptr));
            };
            if (more)
                more(services);
        });
}

void BM_MemoryAfterEveryDestinationBibleAndThirtyDays(benchmark::State& state)
{
    if (!acceptBibleAndThirtyDays()) {
        state.SkipWithError("the Bible's consent was not stored");
        return;
    }
    Platform::UnavailableLanguageModel bibleLanguageModel;
    for (auto _ : state) {
        auto bench = windowWithBible("memory-bible", bibleLanguageModel);
        walk(state, *bench);
    }
}
BENCHMARK(BM_MemoryAfterEveryDestinationBibleAndThirtyDays)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// The same with 5,000 notes chosen from their page and the forum signed in.
void BM_MemoryAfterEveryDestinationWithEveryArea(benchmark::State& state)
{
    if (!acceptBibleAndThirtyDays()) {
        state.SkipWithError("the Bible's consent was not stored");
        return;
    }
    Platform::UnavailableLanguageModel bibleLanguageModel;
    for (auto _ : state) {
        EveryArea areas;
        auto bench = windowWithBible("memory-every-area", bibleLanguageModel,
                                     [&](MainWindowServices& services) { areas.addTo(services); });
        walk(state, *bench, &areas);
        bench.reset(); // before the areas it was made with
    }
}
BENCHMARK(BM_MemoryAfterEveryDestinationWithEveryArea)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    // The Bible restores its packs under the data folder: a folder of this run's own.
    static QTemporaryDir home;
    for (const char* folder : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(folder, home.filePath(QString::fromLatin1(folder)).toLocal8Bit());
    return runWindowBenchmarks(argc, argv);
}
