// links: NotesWidgets Notes PlatformCore TestSupport Qt6::Widgets Qt6::Test
// Anotações over a folder of 500, 5,000 or 20,000 Markdown notes (a heading and 12 to 30 lines
// of text, 0.6 to 2 KB each, one in ten about a meeting), through the screen the window shows:
// the notes services as the app makes them (the real provider over the folder, the draft
// archive on disk, the folder polled), the page model and its view, on X at 1,920 x 1,080.
// Each figure runs one change through to the painted frame: the screen opened over the loaded
// notes (BM_NotesOpenScreen), a key typed or taken back in the search field
// (BM_NotesSearchKeystroke; the first key of a search, in the screen just opened:
// BM_NotesFirstSearchKey), one note and then another opened from the list
// (BM_NotesOpenNote), the poll of an unchanged folder (BM_NotesFolderPoll), a key typed or
// taken back in the open note's body (BM_NotesTypeKey) or title (BM_NotesTypeTitleKey), those
// until the paint the field's own update asks for. BM_NotesIdle is a minute of the screen left
// alone, as the process's CPU time; BM_NotesStart the services made again over the chosen folder,
// as at a start: the interface thread's longest gap and the heap the notes hold. The floor,
// BM_PlainEditorTypeKey, is a bare QPlainTextEdit holding the text the editor shows for the same
// note, in its font and at its size, timed the same way.
#include "BenchCpu.h"
#include "BenchDisplay.h"
#include "BenchHeap.h"
#include "BenchKeystrokes.h"
#include "BenchMain.h"
#include "BenchPaints.h"
#include "FixedNotesFolderChooser.h"
#include "Notes/Editor/NotesEditorSession.h"
#include "Notes/Markdown/MarkdownNotesProvider.h"
#include "Notes/Screen/NotesPageModel.h"
#include "Notes/Service/NotesService.h"
#include "Notes/Service/NotesServices.h"
#include "Notes/Widgets/NoteEditorPane.h"
#include "Notes/Widgets/NotesListColumn.h"
#include "Notes/Widgets/NotesView.h"
#include "Platform/Async/Timers.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Defaults/UserDefaults.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <map>

namespace {

const QStringList notesBenchWords{QStringLiteral("projeto"),   QStringLiteral("cliente"),
                                  QStringLiteral("prazo"),     QStringLiteral("revisar"),
                                  QStringLiteral("orçamento"), QStringLiteral("equipe"),
                                  QStringLiteral("entrega"),   QStringLiteral("código"),
                                  QStringLiteral("ideia"),     QStringLiteral("semana")};

QByteArray benchNoteText(int i)
{
    QString text = QStringLiteral("# Nota %1\n\n").arg(i);
    const int lines = 12 + i % 19;
    for (int line = 0; line < lines; ++line) {
        QStringList words;
        for (int w = 0; w < 6 + (i + line) % 5; ++w)
            words.append(notesBenchWords[(i * 7 + line * 3 + w) % notesBenchWords.size()]);
        if (i % 10 == 0 && line == 1)
            words.append(QStringLiteral("reunião de planejamento"));
        text += words.join(u' ') + u'\n';
    }
    return text.toUtf8();
}

// The services over a generated folder of `count` notes, loaded.
struct NotesBenchWorld {
    QTemporaryDir folder;
    QString root = folder.filePath(QStringLiteral("Notas"));
    std::unique_ptr<Platform::UserDefaults> defaults =
        Platform::UserDefaults::makeAtPath(folder.filePath(QStringLiteral("standard.json")));
    std::unique_ptr<NotesServices> services;

    // `withLargeNote`: one more note of 2.2 MB, as a folder that a tool exports into holds.
    NotesBenchWorld(int count, bool withLargeNote)
    {
        QDir().mkpath(root);
        if (withLargeNote) {
            QFile file(root + QStringLiteral("/Arquivo grande.md"));
            QByteArray text = "# Arquivo grande\n\n";
            for (int line = 0; text.size() < 2'200'000; ++line)
                text += benchNoteText(line).mid(12);
            if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0)
                qFatal("The large note could not be written.");
            ++count;
        }
        for (int i = 0; i < count - int(withLargeNote); ++i) {
            QFile file(root + QStringLiteral("/Nota %1.md").arg(i));
            if (!file.open(QIODevice::WriteOnly) || file.write(benchNoteText(i)) < 0)
                qFatal("The notes folder could not be written.");
        }
        services = std::make_unique<NotesServices>(
            NotesServices::Parts{ProcessFlags{},
                                 Platform::Clock::system(),
                                 Platform::Timers::system(),
                                 std::make_unique<FixedNotesFolderChooser>(root),
                                 {},
                                 defaults.get(),
                                 folder.filePath(QStringLiteral("editor-draft.json"))});
        NotesService& service = services->service();
        bool done = false;
        service.requestAccess().then([&] { done = true; });
        if (!QTest::qWaitFor([&] { return done; }, 120000))
            qFatal("Access to the notes folder was not given.");
        done = false;
        service.selectFolders({root}).then([&] { done = true; });
        if (!QTest::qWaitFor([&] { return done && !service.isLoading(); }, 600000) ||
            service.notes().size() != count)
            qFatal("The notes did not load.");
    }
};

// The screen as the window opens it, over the loaded services.
struct NotesScreen {
    NotesPageModel page;
    NotesView view;

    explicit NotesScreen(NotesServices& services)
        : page(services.service(), services.editor()), view(page, [] {})
    {
        view.resize(1920, 1080);
        view.show();
        frame();
    }
    ~NotesScreen() { page.editor().closeDiscardingDraft(std::nullopt); }
    void frame()
    {
        view.repaint();
        QCoreApplication::processEvents();
    }
};

// Made once per count (and large note); they go before the application does.
using NotesBenchWorldKey = std::pair<int, bool>;
std::map<NotesBenchWorldKey, std::unique_ptr<NotesBenchWorld>>& notesBenchWorlds()
{
    static std::map<NotesBenchWorldKey, std::unique_ptr<NotesBenchWorld>> worlds;
    return worlds;
}

NotesBenchWorld& worldOf(int count, bool withLargeNote = false)
{
    auto& world = notesBenchWorlds()[{count, withLargeNote}];
    if (!world)
        world = std::make_unique<NotesBenchWorld>(count, withLargeNote);
    return *world;
}

void BM_NotesOpenScreen(benchmark::State& state)
{
    NotesBenchWorld& world = worldOf(int(state.range(0)));
    for (auto _ : state) {
        auto screen = std::make_unique<NotesScreen>(*world.services);
        state.PauseTiming();
        screen.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["notes"] = double(world.services->service().notes().size());
}
BENCHMARK(BM_NotesOpenScreen)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The screen left for another page and shown again, to its painted list: its rows are made
// again, as they were let go when it was left.
void BM_NotesScreenShownAgain(benchmark::State& state)
{
    NotesBenchWorld& world = worldOf(int(state.range(0)));
    NotesScreen screen(*world.services);
    for (auto _ : state) {
        state.PauseTiming();
        screen.view.hide();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        screen.view.show();
        screen.frame();
    }
    state.counters["rows"] = double(screen.view.list()->listView()->model()->rowCount());
}
BENCHMARK(BM_NotesScreenShownAgain)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// "reuni" narrowed to "reunia" and back, in turn: a tenth of the notes match.
void BM_NotesSearchKeystroke(benchmark::State& state)
{
    NotesBenchWorld& world = worldOf(int(state.range(0)));
    NotesScreen screen(*world.services);
    QLineEdit* field = screen.view.list()->searchField();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("reuni"));
    screen.frame();
    typeAndTakeBackInTurn(state, field, screen);
    state.counters["notes"] = double(world.services->service().notes().size());
}
BENCHMARK(BM_NotesSearchKeystroke)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The first key of a search, "r", typed into the screen just opened, through to the frame the
// screen paints for it. Wall time and the interface thread's CPU (`interface_cpu_ms`) of the key
// alone; the screen is made and let go outside the timing. The second argument 1: the key comes
// once the worker made the search's index and handed it over, as a user's first key does; 0: at
// once, so that it makes the index itself.
void BM_NotesFirstSearchKey(benchmark::State& state)
{
    NotesBenchWorld& world = worldOf(int(state.range(0)));
    double cpu = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<NotesScreen>(*world.services);
        QLineEdit* field = screen->view.list()->searchField();
        field->setFocus();
        if (state.range(1) == 1)
            QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        const double cpuFrom = threadCpuMilliseconds();
        QTest::keyClick(field, Qt::Key_R);
        screen->frame();
        cpu += threadCpuMilliseconds() - cpuFrom;
        state.PauseTiming();
        state.counters["found"] = double(screen->view.list()->listView()->model()->rowCount());
        screen.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["interface_cpu_ms"] =
        cpu / double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["notes"] = double(world.services->service().notes().size());
}
BENCHMARK(BM_NotesFirstSearchKey)
    ->ArgsProduct({{500, 5000, 20000}, {1, 0}})
    ->Unit(benchmark::kMillisecond);

// BM_NotesSearchKeystroke with the note of 2.2 MB among the notes "reuni" finds.
void BM_NotesSearchWithLargeNote(benchmark::State& state)
{
    NotesBenchWorld& world = worldOf(int(state.range(0)), true);
    NotesScreen screen(*world.services);
    QLineEdit* field = screen.view.list()->searchField();
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("reuni"));
    screen.frame();
    state.counters["found"] = double(screen.view.list()->listView()->model()->rowCount());
    typeAndTakeBackInTurn(state, field, screen);
    state.counters["notes"] = double(world.services->service().notes().size());
}
BENCHMARK(BM_NotesSearchWithLargeNote)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// The first and the second note of the list opened in turn, as a click on the row does.
void BM_NotesOpenNote(benchmark::State& state)
{
    NotesBenchWorld& world = worldOf(int(state.range(0)));
    NotesScreen screen(*world.services);
    QListView* list = screen.view.list()->listView();
    int row = 0;
    for (auto _ : state) {
        row = 1 - row;
        list->setCurrentIndex(list->model()->index(row, 0));
        emit list->activated(list->currentIndex());
        screen.frame();
    }
    state.counters["notes"] = double(world.services->service().notes().size());
}
BENCHMARK(BM_NotesOpenNote)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A key into `field` and taken back, in turn, after a first one, each until the paint of
// `painted` that its own update asks for. The caret stands at the end of the text.
void typeKeysUntilPainted(benchmark::State& state, QWidget& field, QWidget& painted)
{
    PaintCounter counter;
    painted.installEventFilter(&counter);
    field.setFocus();
    // Typing goes on in a draft that differs already, as after a note's first key.
    QTest::keyClick(&field, Qt::Key_X);
    QCoreApplication::processEvents();
    bool typed = false;
    for (auto _ : state) {
        const int before = counter.paints;
        QTest::keyClick(&field, typed ? Qt::Key_Backspace : Qt::Key_A);
        typed = !typed;
        while (counter.paints == before)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    painted.removeEventFilter(&counter);
}

void typeKeys(benchmark::State& state, QPlainTextEdit& field)
{
    field.moveCursor(QTextCursor::End);
    typeKeysUntilPainted(state, field, *field.viewport());
}

void typeKeys(benchmark::State& state, QLineEdit& field)
{
    field.end(false);
    typeKeysUntilPainted(state, field, field);
}

// The event loop run for `milliseconds`, as a user leaves the window alone.
void runEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void refreshed(NotesService& service)
{
    bool done = false;
    QEventLoop loop;
    service.refresh().then(&loop, [&] {
        done = true;
        loop.quit();
    });
    if (!done)
        loop.exec();
}

// The notes written a few seconds before, as a folder chosen a while ago holds them: a file
// changed within the last seconds is read at every poll.
void letTheNotesSettle(NotesService& service)
{
    runEventLoopFor(4000);
    refreshed(service);
}

// The first note of the list open in `screen`, once the notes have settled; its body field.
QPlainTextEdit& openFirstNote(NotesScreen& screen, NotesBenchWorld& world)
{
    letTheNotesSettle(world.services->service());
    screen.page.requestOpen(world.services->service().notes().front());
    screen.frame();
    return *screen.view.editorPane()->bodyField();
}

// A letter typed at the end of the open note and taken back, in turn.
void BM_NotesTypeKey(benchmark::State& state)
{
    NotesBenchWorld& world = worldOf(int(state.range(0)));
    NotesScreen screen(*world.services);
    typeKeys(state, openFirstNote(screen, world));
    state.counters["notes"] = double(world.services->service().notes().size());
}
BENCHMARK(BM_NotesTypeKey)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A letter typed at the end of the open note's title and taken back, in turn.
void BM_NotesTypeTitleKey(benchmark::State& state)
{
    NotesBenchWorld& world = worldOf(int(state.range(0)));
    NotesScreen screen(*world.services);
    openFirstNote(screen, world);
    typeKeys(state, *screen.view.editorPane()->titleField());
    state.counters["notes"] = double(world.services->service().notes().size());
}
BENCHMARK(BM_NotesTypeTitleKey)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The poll with nothing changed on disk: the worker lists the folder and checks every file's
// status, the interface thread takes the answer. Wall time; the CPU figure is the interface
// thread's own.
void BM_NotesFolderPoll(benchmark::State& state)
{
    NotesBenchWorld& world = worldOf(int(state.range(0)));
    NotesService& service = world.services->service();
    letTheNotesSettle(service);
    for (auto _ : state)
        refreshed(service);
    state.counters["notes"] = double(service.notes().size());
}
BENCHMARK(BM_NotesFolderPoll)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The poll after another program wrote one note, with the screen shown: the list of every note
// taken again on the interface thread (its CPU figure), the rows redrawn.
void BM_NotesFolderPollOneNoteChanged(benchmark::State& state)
{
    NotesBenchWorld& world = worldOf(int(state.range(0)));
    NotesService& service = world.services->service();
    NotesScreen screen(*world.services);
    letTheNotesSettle(service);
    QFile changed(world.root + QStringLiteral("/Nota 7.md"));
    for (auto _ : state) {
        state.PauseTiming();
        if (!changed.open(QIODevice::Append) || changed.write("mais uma linha\n") < 0)
            qFatal("The note could not be changed.");
        changed.close();
        state.ResumeTiming();
        refreshed(service);
        screen.frame();
    }
    state.counters["notes"] = double(service.notes().size());
}
BENCHMARK(BM_NotesFolderPollOneNoteChanged)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

// The screen shown over the chosen folder and left alone for a minute, the folder polled as the
// app polls it: the process's CPU time over that minute (every thread, the poll's worker too),
// as a share of one core. It begins after the first poll: the notes were all written just
// before the first listing, and are read again once they are a few seconds old.
void BM_NotesIdle(benchmark::State& state)
{
    // The one folder chosen: the other counts' services poll too.
    std::erase_if(notesBenchWorlds(), [&](const auto& world) {
        return world.first != NotesBenchWorldKey{int(state.range(0)), false};
    });
    NotesBenchWorld& world = worldOf(int(state.range(0)));
    NotesScreen screen(*world.services);
    runEventLoopFor(int(std::chrono::milliseconds(NotesService::pollInterval).count()) + 5000);
    for (auto _ : state) {
        const double cpuFrom = processCpuSeconds();
        QElapsedTimer wall;
        wall.start();
        runEventLoopFor(60'000);
        const double seconds = double(wall.nsecsElapsed()) / 1e9;
        state.SetIterationTime(seconds);
        state.counters["core_percent"] = (processCpuSeconds() - cpuFrom) / seconds * 100;
    }
    state.counters["notes"] = double(world.services->service().notes().size());
}
BENCHMARK(BM_NotesIdle)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(20000)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// A start with the folder chosen before: the notes services made again over the same folder and
// preferences, and the notes loaded as the app loads them when it becomes active. The longest
// time the interface thread went without its event loop (the longest interval of a 1 ms timer,
// until the notes are in and for two seconds more: the folder's watch set up among them), and the
// heap the loaded notes hold.
void BM_NotesStart(benchmark::State& state)
{
    NotesBenchWorld& world = worldOf(int(state.range(0)));
    const qsizetype count = world.services->service().notes().size();
    for (auto _ : state) {
        const qint64 heapBefore = heapBytesInUse();
        qint64 longest = 0;
        QElapsedTimer sinceTick;
        QTimer ticks;
        ticks.setTimerType(Qt::PreciseTimer);
        ticks.setInterval(1);
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            longest = std::max(longest, sinceTick.nsecsElapsed());
            sinceTick.restart();
        });
        sinceTick.start();
        ticks.start();
        auto services = std::make_unique<NotesServices>(
            NotesServices::Parts{ProcessFlags{},
                                 Platform::Clock::system(),
                                 Platform::Timers::system(),
                                 std::make_unique<FixedNotesFolderChooser>(world.root),
                                 {},
                                 world.defaults.get(),
                                 world.folder.filePath(QStringLiteral("editor-draft.json"))});
        services->service().applicationBecameActive();
        if (!QTest::qWaitFor([&] { return services->service().notes().size() == count; }, 600000))
            qFatal("The notes did not load at the start.");
        runEventLoopFor(2000);
        ticks.stop();
        state.counters["longest_gap_ms"] = double(longest) / 1e6;
        state.counters["notes_heap_mb"] = double(heapBytesInUse() - heapBefore) / 1e6;
        state.PauseTiming();
        services.reset();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["notes"] = double(count);
}
BENCHMARK(BM_NotesStart)->Arg(5000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The floor of BM_NotesTypeKey at the same count: a bare QPlainTextEdit holding what the same
// note's body field holds, in its font and at its size, typed into at the same place.
void BM_PlainEditorTypeKey(benchmark::State& state)
{
    QString text;
    QFont font;
    QSize size;
    {
        NotesBenchWorld& world = worldOf(int(state.range(0)));
        NotesScreen screen(*world.services);
        const QPlainTextEdit& field = openFirstNote(screen, world);
        text = field.toPlainText();
        font = field.font();
        size = field.size();
    }
    QPlainTextEdit body;
    body.setFont(font);
    body.setPlainText(text);
    body.resize(size);
    body.show();
    QCoreApplication::processEvents();
    typeKeys(state, body);
}
BENCHMARK(BM_PlainEditorTypeKey)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    BenchDisplay::useX();
    return runBenchmarks<QApplication>(argc, argv, [] { notesBenchWorlds().clear(); });
}
