// The dashboard's trend chart as a screen reader reads it: the page shown by another process
// on the test script's X server, with accessibility switched on as a screen reader does, and
// its tree read over the accessibility bus from the registry's desktop down.
#include "AccessibilityBus.h"
#include "ActivityScreens/Dashboard/DashboardMetrics.h"
#include "ActivityScreens/Dashboard/DashboardPageModel.h"
#include "ActivityScreens/Dashboard/DashboardTexts.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardAccessible.h"
#include "ActivityScreens/Widgets/Dashboard/DashboardView.h"
#include "AtSpiReader.h"
#include "ChildProcess.h"
#include "Platform/Core/Clock.h"
#include "Platform/Defaults/UserDefaults.h"
#include "TestCalendar.h"
#include "TestWait.h"

#include <QApplication>
#include <gtest/gtest.h>

using TestSupport::AtSpiNode;

namespace {

// A week of work in São Paulo: every day some attributed time, most days some unattributed.
DashboardInput workWeek()
{
    const TaskCalendar& calendar = TestSupport::saoPauloCalendar;
    const QDateTime now(QDate(2026, 3, 30), QTime(18, 0), calendar.timeZone());
    DashboardInput input{.period = AppDateRange::preset(AppDateRangePreset::last7Days),
                         .calendar = calendar,
                         .now = DashboardInput::wholeMinute(now)};
    for (int day = 0; day < 7; ++day) {
        const QDateTime morning(QDate(2026, 3, 24).addDays(day), QTime(9, 0), calendar.timeZone());
        DashboardInput::Segment attributed;
        attributed.start = morning.toUTC();
        attributed.end = attributed.start.addSecs(qint64(day + 1) * 600);
        attributed.milliseconds = qint64(day + 1) * 600'000;
        attributed.appID = QStringLiteral("com.example.editor");
        attributed.appName = QStringLiteral("Editor");
        attributed.taskID = QStringLiteral("task-1");
        attributed.taskName = QStringLiteral("Relatório");
        attributed.assigned = true;
        input.segments.append(attributed);
        if (day % 3 == 0)
            continue;
        DashboardInput::Segment loose;
        loose.start = morning.addSecs(3 * 3600).toUTC();
        loose.end = loose.start.addSecs(qint64(day) * 300);
        loose.milliseconds = qint64(day) * 300'000;
        loose.appID = QStringLiteral("com.example.browser");
        loose.appName = QStringLiteral("Navegador");
        input.segments.append(loose);
    }
    return input;
}

// The page over that week, in a window of its own, until the test ends the process.
int showDashboard(const QStringList&)
{
    DashboardAccessible::install();
    const DashboardInput input = workWeek();
    auto defaults = Platform::UserDefaults::makeInMemory();
    defaults->setString(DashboardPageModel::rangeKey, input.period.encoded());
    DashboardPageModel page(*defaults,
                            [input](const DashboardInput&, const Platform::CancellationToken&) {
                                return QtFuture::makeReadyFuture(DashboardMetrics::make(input));
                            });
    page.update({}, input.now, input.calendar);
    const Platform::ManualClock clock(input.now);
    DashboardView view(page, clock);
    view.resize(1100, 900);
    view.show();
    return QApplication::exec();
}
ORV_WIDGETS_CHILD_ENTRY(dashboardOnScreen, showDashboard);

// The child on the test's session bus, ended with the test.
class ShownDashboard {
public:
    explicit ShownDashboard(const QString& sessionBusAddress)
    {
        m_process.setProcessEnvironment(
            TestSupport::AccessibilityBus::programEnvironment(sessionBusAddress));
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        TestSupport::startChild(m_process, QStringLiteral("dashboardOnScreen"), {});
    }
    ~ShownDashboard()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    bool isRunning() const { return m_process.state() == QProcess::Running; }

private:
    QProcess m_process;
};

} // namespace

TEST(DashboardScreenReader, ReadsEachBucketsMarksOverTheAccessibilityBus)
{
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs the test script's X server";
    TestSupport::AccessibilityBus accessibility;
    ASSERT_TRUE(accessibility.switchOnForAReader());
    ShownDashboard shown(accessibility.sessionAddress());
    TestSupport::AtSpiReader reader(accessibility.address());
    ASSERT_TRUE(reader.isConnected());

    AtSpiNode application;
    std::optional<AtSpiNode> chart;
    const auto isChart = [&](const AtSpiNode& node) { return reader.roleName(node) == "chart"; };
    ASSERT_TRUE(TestSupport::waitFor(
        [&] {
            for (const AtSpiNode& registered : reader.applications())
                if ((chart = reader.find(registered, isChart))) {
                    application = registered;
                    return !reader.children(*chart).isEmpty();
                }
            return false;
        },
        TestSupport::patienceMs))
        << "no chart on the bus; the page is " << (shown.isRunning() ? "shown" : "not running");

    EXPECT_EQ(reader.name(*chart), QStringLiteral("Tempo observado por intervalo, em minutos"));
    const DashboardMetrics metrics = *DashboardMetrics::make(workWeek());
    const QList<AtSpiNode> marks = reader.children(*chart);
    ASSERT_EQ(marks.size(), 2 * metrics.buckets.size()) << "two marks per day";
    for (qsizetype i = 0; i < metrics.buckets.size(); ++i) {
        const DashboardMetrics::Bucket& bucket = metrics.buckets[i];
        const QString day =
            DashboardTexts::bucketLabel(bucket, false, TestSupport::saoPauloCalendar.timeZone());
        SCOPED_TRACE(day.toStdString());
        const AtSpiNode& attributed = marks[2 * i];
        const AtSpiNode& unattributed = marks[2 * i + 1];
        EXPECT_EQ(reader.name(attributed), day + QStringLiteral(", atribuído"));
        EXPECT_EQ(reader.name(unattributed), day + QStringLiteral(", sem atribuição"));
        // The durations, where AT-SPI lets a screen reader hear a text beside the name.
        EXPECT_EQ(reader.description(attributed), DashboardTexts::duration(bucket.assignedSeconds));
        EXPECT_EQ(reader.description(unattributed),
                  DashboardTexts::duration(std::max(bucket.seconds - bucket.assignedSeconds, 0.0)));
    }

    const auto ring = reader.find(application, [&](const AtSpiNode& node) {
        return reader.name(node) == QStringLiteral("Tempo observado");
    });
    ASSERT_TRUE(ring.has_value());
    EXPECT_EQ(reader.description(*ring), DashboardTexts::duration(metrics.seconds));
}
