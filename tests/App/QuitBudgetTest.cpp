// The quit's budget opens with the application's quit event, not when the event loop has
// returned, and a quit a window refuses leaves none open. Each case runs in a child, since a
// quit the application takes ends every later event loop of its process; the budget runs on
// time of the test's own, which only the held waits spend.
#include "App/Widgets/QuitBudget.h"
#include "ChildProcess.h"
#include "SpentShutdownWaits.h"
#include "TestWait.h"

#include <QApplication>
#include <QCloseEvent>
#include <QProcess>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

class RefusingWindow final : public QWidget {
protected:
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

// A wait whose work never ends, as long as the longest a teardown's may last.
void heldWait()
{
    (void)Platform::ShutdownBudget::wait(1500ms, [](QDeadlineTimer) { return false; });
}

void quit()
{
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
}

// Quits, with a window that refuses to close when asked for, and waits; then quits again with
// nothing in the way, and waits twice. Prints what each wait was granted.
int quitAndWait(const QStringList& arguments)
{
    TestSupport::SpentShutdownWaits waits;
    {
        const Platform::ShutdownBudget testTime(TestSupport::noLimit, waits);
        QuitBudget budget(*qApp);
        if (arguments.value(0) == QLatin1String("refused")) {
            RefusingWindow window;
            window.show();
            quit();
            heldWait();
        }
        quit();
        heldWait();
        heldWait();
        budget.open();
        heldWait();
    }
    QStringList granted;
    for (const auto& wait : waits.granted)
        granted << QString::number(wait.allowance);
    std::printf("granted %s\n", qPrintable(granted.join(u' ')));
    std::fflush(stdout);
    return 0;
}
ORV_WIDGETS_CHILD_ENTRY(quitAndWait, quitAndWait);

// From the quit event on, the held waits share the quit's budget: the first is granted all of
// it and the later ones nothing, a later `open` included. Before a refused quit's end, a wait
// keeps its own bound.
TEST(QuitBudget, OpensWithTheQuitAndNotWhenAWindowRefusesIt)
{
    static_assert(Platform::ShutdownBudget::quitWaits == 1200ms);
    const struct {
        const char* quit;
        const char* granted;
    } cases[] = {
        {"taken", "granted 1200 0 0\n"},
        {"refused", "granted 1500 1200 0 0\n"},
    };
    for (const auto& quit : cases) {
        QProcess child;
        TestSupport::startChild(child, QStringLiteral("quitAndWait"),
                                {QString::fromLatin1(quit.quit)});
        ASSERT_TRUE(child.waitForFinished(TestSupport::patienceMs));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.readAllStandardOutput().toStdString(), quit.granted)
            << "a quit " << quit.quit << "; " << child.readAllStandardError().toStdString();
    }
}

} // namespace
