// The context section's rules: the series with the grouped rest, shares, the matrix or bars
// choice and column width, percentages, the bars' common scale, the listed rows and the names
// a screen reader hears.
#include "ActivityScreens/Dashboard/DashboardContextMatrix.h"

#include <gtest/gtest.h>

namespace M = DashboardContextMatrix;

namespace {

// Seconds fall by one from 100, so the list is already ordered from most to least used and app N
// has 100 - N seconds.
QList<DashboardMetrics::AppTime> apps(int count)
{
    QList<DashboardMetrics::AppTime> list;
    for (int i = 0; i < count; ++i)
        list.append(
            {QStringLiteral("app%1").arg(i), QStringLiteral("App %1").arg(i), double(100 - i)});
    return list;
}

// The row's key has the task and no project. Nothing ties the seconds to the cells, so a caller
// that needs them to agree must pass matching figures.
DashboardMetrics::ContextRow row(const QString& task, double seconds,
                                 QList<DashboardMetrics::AppTime> cells = {})
{
    return {{task, std::nullopt}, task, QStringLiteral("Sem projeto"), seconds, std::move(cells)};
}

} // namespace

TEST(DashboardContextMatrixTest, GroupsTheApplicationsAfterTheFifth)
{
    // Five applications still get a series each. The sixth starts the group, so even a single
    // leftover is shown as "Outros (1)", and there are at most six series.
    const QList<int> counts{0, 5, 6, 12};
    const QList<QString> lastNames{
        {}, QStringLiteral("App 4"), QStringLiteral("Outros (1)"), QStringLiteral("Outros (7)")};
    for (qsizetype i = 0; i < counts.size(); ++i) {
        SCOPED_TRACE(counts[i]);
        const QList<AppSeries> series = M::appSeries(apps(counts[i]));
        EXPECT_EQ(series.size(), std::min(counts[i], 6));
        // With no applications there is no last series to look at.
        if (series.isEmpty())
            continue;
        EXPECT_EQ(series.last().name, lastNames[i]);
        EXPECT_EQ(series.last().isOther, counts[i] > 5);
        EXPECT_EQ(series.last().tone, counts[i] > 5 ? DesignSystem::AnalyticsColor::Tone::moss
                                                    : DesignSystem::AnalyticsColor::Tone::clay);
    }
    const QList<AppSeries> twelve = M::appSeries(apps(12));
    // Twelve less the five shown leaves seven, app5 to app11, and the group's share is the sum of
    // their seconds, 95 down to 89.
    EXPECT_EQ(twelve.last().appIDs.size(), 7);
    EXPECT_EQ(M::share(twelve.last(), apps(12)), 95 + 94 + 93 + 92 + 91 + 90 + 89);
}

TEST(DashboardContextMatrixTest, ChoosesThePresentationAndColumnWidthByWidth)
{
    // The limit itself, 760, already belongs to the matrix.
    EXPECT_TRUE(M::usesMatrix(760));
    EXPECT_FALSE(M::usesMatrix(759.9));
    // 260 pixels are set aside, the rest is split among the columns and each gives up 12: (760 -
    // 260) / 6 - 12, about 71.3. The result is kept between 64 and 112: three columns in 1000
    // would get about 234.7 and are cut to 112, while six in 300 would come out negative and are
    // raised to 64.
    EXPECT_NEAR(M::columnWidth(760, 6), 500.0 / 6 - 12, 1e-9);
    EXPECT_EQ(M::columnWidth(1000, 3), 112);
    EXPECT_EQ(M::columnWidth(760, 1), 112);
    EXPECT_EQ(M::columnWidth(300, 6), 64);
    // Percentages are rounded to the nearest whole number: 30 of 7200 is about 0.4 and gives 0%,
    // while 1 of 200 is exactly 0.5 and goes up to 1%.
    EXPECT_EQ(M::rowPercent(30, 7200), QStringLiteral("0%"));
    EXPECT_EQ(M::rowPercent(90, 200), QStringLiteral("45%"));
    EXPECT_EQ(M::rowPercent(1, 200), QStringLiteral("1%"));
}

TEST(DashboardContextMatrixTest, BarsShareOneScaleSetByTheFirstRow)
{
    const QList<AppSeries> series = M::appSeries(apps(2));
    DashboardMetrics metrics;
    metrics.contextRows = {row("A", 200, {{"app0", "App 0", 150}, {"app1", "App 1", 50}}),
                           row("B", 100, {{"app1", "App 1", 100}})};
    // The first row's 200 seconds fill the 400 pixels, so a second is 2 pixels wide in either row:
    // 150 becomes 300 and 50 becomes 100. The second row's 100 seconds reach only halfway, at 200.
    const double scale = M::barScale(metrics);
    EXPECT_EQ(scale, 200);
    const auto first = M::barSegments(metrics.contextRows[0], series, 400, scale);
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].width, 300);
    EXPECT_EQ(first[1].x, 300);
    EXPECT_EQ(first[1].width, 100) << "the first row spans the whole bar";
    const auto second = M::barSegments(metrics.contextRows[1], series, 400, scale);
    ASSERT_EQ(second.size(), 1) << "a series without time draws nothing";
    // The segment keeps its index in the series list even though app0 was skipped, so its colour
    // still matches the legend, and it starts at 0 with no gap for the missing one.
    EXPECT_EQ(second[0].series, 1);
    EXPECT_EQ(second[0].x, 0);
    EXPECT_EQ(second[0].width, 200);
    // Without rows the scale is 1 and not 0, because widths are divided by it.
    EXPECT_EQ(M::barScale(DashboardMetrics{}), 1);
}

TEST(DashboardContextMatrixTest, ListsFiveRowsAndSumsUpTheRest)
{
    QList<DashboardMetrics::ContextRow> rows;
    for (int i = 0; i < 7; ++i)
        rows.append(row(QString::number(i), 60));
    // Seven rows less five leave two hidden, 2 * 60 seconds, which reads as "2m 0s". One hidden
    // row switches the summary to the singular.
    const M::Listing five = M::listing(rows, 5);
    EXPECT_EQ(five.listed, 5);
    EXPECT_EQ(five.hidden, 2);
    EXPECT_EQ(M::hiddenSummary(five), QStringLiteral("2 outros contextos · 2m 0s"));
    EXPECT_EQ(M::hiddenSummary(M::listing(rows, 6)), QStringLiteral("1 outro contexto · 1m 0s"));
    // A limit beyond the number of rows hides nothing; the count does not turn negative.
    EXPECT_EQ(M::listing(rows, 25).hidden, 0);
}

TEST(DashboardContextMatrixTest, NamesARowWithEachSeriesShare)
{
    const QList<AppSeries> series =
        M::appSeries({{QStringLiteral("notes"), QStringLiteral("Notas"), 3900}});
    // Built by hand with an application the row has no cell for, so the row's name has to say "sem
    // registro" for it instead of leaving the series out.
    const AppSeries other{5, QStringLiteral("Outros (3)"), {QStringLiteral("x")}, {}, true};
    const QList<AppSeries> two{series[0], other};
    const DashboardMetrics::ContextRow contract{
        {QStringLiteral("t"), QStringLiteral("p")},
        QStringLiteral("Revisar contrato"),
        QStringLiteral("Jurídico"),
        3900,
        {{QStringLiteral("notes"), QStringLiteral("Notas"), 3900}}};
    // 3900 seconds are 1h 5m. The name goes through every series in order and ends with the row's
    // total.
    EXPECT_EQ(M::rowAccessibleName(contract, two),
              QStringLiteral("Revisar contrato, Jurídico. Notas: 1h 5m; Outros (3): sem registro. "
                             "Total 1h 5m"));
    // The grouped series is described by its hatching and points to the details for the names,
    // while an ordinary series is announced by its name alone.
    EXPECT_EQ(M::legendAccessibleName(other),
              QStringLiteral("Outros (3) aplicativos, faixa hachurada; nomes e durações nos "
                             "detalhes"));
    EXPECT_EQ(M::legendAccessibleName(series[0]), QStringLiteral("Notas"));
}
