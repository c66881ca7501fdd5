// The dashboard's lines: durations without their fraction, the coverage line, the bucket
// names, the trend summary and the status strip's counts.
#include "ActivityScreens/Dashboard/DashboardTexts.h"
#include "TestCalendar.h"

#include <gtest/gtest.h>

using TestSupport::inSaoPaulo;
namespace T = DashboardTexts;

TEST(DashboardTextsTest, WritesTheCoverageAndStatusLines)
{
    // The fraction is cut, not rounded, so 59.9 stays below a minute instead of becoming 1m.
    EXPECT_EQ(T::duration(59.9), QStringLiteral("59s"));
    DashboardMetrics m;
    EXPECT_EQ(T::coverageSummary(m), QStringLiteral("Registros locais disponíveis no intervalo"));
    // 725 seconds are 12 × 60 + 5, hence 12m 5s in the added clause; with no overlap the clause is
    // left out.
    m.overlapSeconds = 725;
    EXPECT_EQ(T::coverageSummary(m),
              QStringLiteral("Registros locais disponíveis no intervalo · 12m 5s de sobreposição "
                             "excluídos"));
    // The clause depends on the raw value, not on its text: 0.4 is above zero, so it appears
    // although the duration reads 0s.
    m.overlapSeconds = 0.4;
    EXPECT_TRUE(T::coverageSummary(m).endsWith(QStringLiteral(" · 0s de sobreposição excluídos")));
    EXPECT_EQ(T::completedStatus(m), QStringLiteral("0 concluídas no período"));
    // Portuguese agreement: one takes the singular, while zero above takes the plural.
    m.completedCount = 1;
    EXPECT_EQ(T::completedStatus(m), QStringLiteral("1 concluída no período"));
    m.openCount = 4;
    m.doingCount = 2;
    m.blockedCount = 1;
    EXPECT_EQ(T::currentStatus(m),
              QStringLiteral("Agora: 4 abertas · 2 em andamento · 1 bloqueada"));
    EXPECT_EQ(T::percentText(42), QStringLiteral("42%"));
    EXPECT_EQ(T::percentText(std::nullopt), QStringLiteral("—"));
    EXPECT_EQ(T::methodologyParagraphs().size(), 5);
}

TEST(DashboardTextsTest, NamesBucketsAndTheLargestOne)
{
    const QTimeZone zone = TestSupport::saoPaulo;
    // Filled by position: start, end, recorded seconds, then assigned seconds. One full hour gives
    // the 1h 0m expected below.
    const DashboardMetrics::Bucket nine{inSaoPaulo(2026, 3, 10, 9), inSaoPaulo(2026, 3, 10, 10),
                                        3600, 0};
    // With hours on, the zone's abbreviation follows the start alone; with hours off, the same
    // bucket is named by its date.
    EXPECT_EQ(T::bucketLabel(nine, true, zone), QStringLiteral("09:00 -03 – 10:00"));
    EXPECT_EQ(T::bucketLabel(nine, false, zone), QStringLiteral("10 de mar. de 2026"));
    EXPECT_EQ(T::axisLabel(nine.start, true, zone), QStringLiteral("09:00"));
    EXPECT_EQ(T::axisLabel(nine.start, false, zone), QStringLiteral("10/03/26"));
    EXPECT_EQ(T::minutesLabel(30), QStringLiteral("30 min"));

    DashboardMetrics m;
    EXPECT_EQ(T::trendSummary(m, true, zone),
              QStringLiteral("Sem projeções para o restante do período."));
    // A copy keeps the 3600 seconds, so the two adjoining hours tie and the summary has to pick by
    // position.
    DashboardMetrics::Bucket ten = nine;
    ten.start = nine.end;
    ten.end = nine.end.addSecs(3600);
    m.buckets = {nine, ten};
    EXPECT_EQ(T::trendSummary(m, true, zone),
              QStringLiteral("Maior registro: 09:00 -03 – 10:00 · 1h 0m. Sem projeções."))
        << "the earlier of two equal buckets";
}
