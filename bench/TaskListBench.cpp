// links: App TasksWidgets DesignSystemWidgets Integrations Assistant Model PlatformDesktop PlatformCore
// links: Qt6::Test
// The task list screen over 10,000 tasks, driven as a window drives it: a keystroke goes to the
// list's search field and a chip to the window's state, which announces it to the task screens'
// provider; each is timed until the rows on screen are painted (the search or chips applied over
// every task, the list model's change, the paint of the visible rows). The window's other parts
// (toolbar, sidebar, detail) are left out; WindowBench times them with the list.
#include "App/MainWindow/MainWindowActions.h"
#include "App/MainWindow/MainWindowState.h"
#include "Assistant/VelmoSkillControl.h"
#include "BenchMain.h"
#include "BenchPaints.h"
#include "BenchStore.h"
#include "DesignSystem/Fields/AppSearchField.h"
#include "Integrations/Services/ConnectedServices.h"
#include "Model/Tasks/IssueTask.h"
#include "Model/Tasks/TaskFilterChip.h"
#include "Platform/Core/Clock.h"
#include "Platform/Core/LocalTimeZone.h"
#include "Platform/Core/ProcessFlags.h"
#include "Platform/Core/Result.h"
#include "Platform/Defaults/UserDefaults.h"
#include "Platform/Keychain/InMemoryKeychain.h"
#include "Tasks/Actions/TaskCreation.h"
#include "Tasks/List/TaskListModel.h"
#include "Tasks/List/TaskListScreenModel.h"
#include "Tasks/Widgets/List/TaskFilterBar.h"
#include "Tasks/Widgets/List/TaskListView.h"
#include "Tasks/Widgets/Screens/TaskScreenProvider.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <benchmark/benchmark.h>

namespace {

constexpr int benchTaskCount = 10000;

// The list of one isolated window's state over an in-memory store of 10,000 tasks (a third
// today), shown at 820 × 640 on Today in its list mode.
struct ListBench {
    const Platform::ManualClock clock{QDateTime::currentDateTime()};
    std::unique_ptr<Store::ModelContainer> container = openInMemoryBenchStore();
    ProcessFlags flags;
    MainWindowState state{container->mainContext(), nullptr};
    TaskCreation creation{state, true, {}};
    MainWindowActions actions{state, creation, Platform::UserDefaults::standard(), true, {}};
    Platform::InMemoryKeychain keychain;
    ConnectedServices services{{Platform::UserDefaults::standard(), clock, &keychain}};
    std::unique_ptr<Platform::UserDefaults> skillSwitches = Platform::UserDefaults::makeInMemory();
    Assistant::VelmoSkillControl skills{*skillSwitches, [] { return false; }};
    std::unique_ptr<TaskScreenProvider> screens;
    std::unique_ptr<TaskListView> view;

    ListBench()
    {
        flags.isRunningForTests = true;
        auto& context = container->mainContext();
        context.setClock(clock);
        static const QStringList priorities{QStringLiteral("Baixa"), QStringLiteral("Media"),
                                            QStringLiteral("Alta"), QStringLiteral("Urgente")};
        const QDateTime now = clock.now().toLocalTime();
        for (int i = 0; i < benchTaskCount; ++i) {
            IssueTask::Fields f;
            f.title = QStringLiteral("Tarefa %1 do planejamento").arg(i);
            f.priorityRawValue = priorities[i % 4];
            f.tagsText = i % 3 ? QStringLiteral("cliente, obra") : QStringLiteral("casa");
            if (i % 3 == 0)
                f.scheduledDayKey = now.date().toString(Qt::ISODate);
            if (i % 5 == 0)
                f.dueAt = now.addDays(i % 9 - 3);
            f.checksState = i % 7 == 0 ? QStringLiteral("success") : QString();
            f.actualSeconds = i % 11 * 60;
            context.insert(std::make_unique<IssueTask>(f));
        }
        if (!context.save().ok())
            qFatal("could not fill the store");
        Platform::UserDefaults::standard().setString(TaskListScreenModel::viewModeKey,
                                                     QStringLiteral("list"));
        screens = std::make_unique<TaskScreenProvider>(
            state,
            TaskScreenProvider::Actions{actions.tasks(), actions.dayOrganizer(),
                                        actions.timelinePlacements(), actions.timelineMeetings()},
            Platform::UserDefaults::standard(), flags, services, skills);
        view.reset(
            static_cast<TaskListView*>(screens->makePage(TaskFilter(TaskFilter::Kind::today))));
        view->resize(820, 640);
        view->show();
        view->listView()->viewport()->installEventFilter(&paints);
        screens->showPage(TaskFilter(TaskFilter::Kind::today));
        QCoreApplication::processEvents();
        if (view->listModel().rowCount() == 0)
            qFatal("the Today list is empty");
    }

    // The events of this turn delivered, the list painted: by the event loop's update request
    // if the change asked for one, else at once.
    void finishFrame()
    {
        const int before = paints.paints;
        QCoreApplication::processEvents();
        if (paints.paints == before)
            view->listView()->viewport()->repaint();
    }

    PaintCounter paints; // of the list's viewport
};
;

std::unique_ptr<ListBench>& listBenchSlot()
{
    static std::unique_ptr<ListBench> bench;
    return bench;
}

ListBench& listBench()
{
    if (!listBenchSlot())
        listBenchSlot() = std::make_unique<ListBench>();
    return *listBenchSlot();
}

void BM_FilterChipThroughTheWindowState(benchmark::State& state)
{
    ListBench& bench = listBench();
    const QList<QList<TaskFilterChip>> chipSets{
        {{TaskFilterParameter::tag, QStringLiteral("cliente")}},
        {{TaskFilterParameter::priority, QStringLiteral("Alta")}},
        {{TaskFilterParameter::due, QStringLiteral("Esta semana")}},
        {}};
    qsizetype turn = 0;
    for (auto _ : state) {
        bench.state.setActiveChips(chipSets[turn++ % chipSets.size()]);
        bench.finishFrame();
    }
    bench.state.setActiveChips({});
    bench.finishFrame();
}
BENCHMARK(BM_FilterChipThroughTheWindowState)->Unit(benchmark::kMillisecond)->UseRealTime();

// "1" typed, then "2" and Backspace in turn: the Today rows whose title holds "1", then "12".
void BM_SearchKeystrokeThroughTheWindowState(benchmark::State& state)
{
    ListBench& bench = listBench();
    QLineEdit* search = bench.view->filterBar()->searchField()->lineEdit();
    search->setFocus();
    QTest::keyClicks(search, QStringLiteral("1"));
    bench.finishFrame();
    qint64 keystrokes = 0;
    for (auto _ : state) {
        QTest::keyClick(search, keystrokes++ % 2 ? Qt::Key_Backspace : Qt::Key_2);
        bench.finishFrame();
    }
    if (bench.state.taskSearchText() != search->text())
        state.SkipWithError("the keystrokes did not reach the window's state");
    search->clear();
    bench.finishFrame();
}
BENCHMARK(BM_SearchKeystrokeThroughTheWindowState)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    Platform::LocalTimeZone::readOnce();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Platform::UserDefaults::useInMemoryStandardSuite();
    // The screen goes before the application it draws in.
    return runBenchmarks<QApplication>(argc, argv, [] { listBenchSlot().reset(); });
}
