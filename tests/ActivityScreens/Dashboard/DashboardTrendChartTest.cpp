// The trend chart keeps its picture while a new page width leaves it as it was, and paints
// anew for new metrics and the other appearance.
#include "ActivityScreens/Widgets/Dashboard/DashboardTrendChart.h"
#include "DesignSystem/Theme/AppPalette.h"
#include "TestCalendar.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Seven daily buckets that grow by 600 seconds: day 0 has 1200 recorded and 600 assigned, day 6
// has 4800 and 4200. Assigned time stays below recorded time throughout.
DashboardMetrics chartWeek()
{
    const QTimeZone zone = TestSupport::saoPauloCalendar.timeZone();
    DashboardMetrics metrics;
    metrics.start = QDateTime(QDate(2026, 3, 24), QTime(0, 0), zone);
    metrics.end = metrics.start.addDays(7);
    for (int day = 0; day < 7; ++day) {
        const QDateTime start = metrics.start.addDays(day);
        metrics.buckets.append({.start = start,
                                .end = start.addDays(1),
                                .seconds = 600.0 * (day + 2),
                                .assignedSeconds = 600.0 * (day + 1)});
        // The total is kept equal to the sum of the buckets, here 600 × 35 = 21000 seconds.
        metrics.seconds += 600.0 * (day + 2);
    }
    return metrics;
}

QImage chartPicture(QWidget& widget)
{
    // Renders the widget off screen, so the comparisons below are between pixels and need no
    // visible window.
    return widget.grab().toImage();
}

} // namespace

TEST(DashboardTrendChart, PaintsAgainOnlyWhatANewResultOrAppearanceChanges)
{
    const QTimeZone zone = TestSupport::saoPauloCalendar.timeZone();
    const DashboardMetrics shown = chartWeek();
    DashboardTrendChart chart;
    // Set explicitly, so the first picture does not depend on the desktop's own colours.
    chart.setPalette(DesignSystem::appPalette(DesignSystem::ColorScheme::light));
    chart.present(shown, false, zone, 700);
    const QImage first = chartPicture(chart);

    chart.present(shown, false, zone, 700);
    EXPECT_EQ(chartPicture(chart), first) << "the same result at the same width";

    DashboardMetrics busier = shown;
    // Bucket and total rise together to keep them consistent: 3000 becomes 4800 and 21000 becomes
    // 22800.
    busier.buckets[3].seconds += 1800;
    busier.seconds += 1800;
    chart.present(busier, false, zone, 700);
    const QImage second = chartPicture(chart);
    EXPECT_NE(second, first) << "a new result is painted";
    // Assigned time goes from 2400 to 4200, still within the bucket's 4800. Recorded seconds and
    // total stay put, so comparing those alone would miss this change.
    busier.buckets[3].assignedSeconds += 1800;
    chart.present(busier, false, zone, 700);
    EXPECT_NE(chartPicture(chart), second) << "so is a new attribution within the same total";

    chart.present(shown, false, zone, 700);
    EXPECT_EQ(chartPicture(chart), first) << "back to the first result";
    // No present() follows, so the palette change by itself has to discard the kept picture.
    chart.setPalette(DesignSystem::appPalette(DesignSystem::ColorScheme::dark));
    EXPECT_NE(chartPicture(chart), first) << "the dark appearance";
}
