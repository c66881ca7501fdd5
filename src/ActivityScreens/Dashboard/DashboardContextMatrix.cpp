/*
 * Turns ranked application times and context rows into what the section shows: series, column
 * positions, bar segments and texts. The series list made from the period's applications is the
 * common key, since columns, segments and spoken names all follow its order. Both the bars and the
 * accessible names get their seconds by matching a row's cells against each series' ids. The
 * functions keep no state, so the caller passes the same series list and layout choice to each.
 */
#include "ActivityScreens/Dashboard/DashboardContextMatrix.h"

#include "ActivityScreens/Dashboard/DashboardTexts.h"
#include "Platform/Core/CountPhrase.h"

#include <algorithm>
#include <cmath>

namespace DashboardContextMatrix {

using Tone = DesignSystem::AnalyticsColor::Tone;

// Relies on the applications arriving with the most time first, as the metrics rank them; nothing
// is sorted here. Seven applications give five named series and "Outros (2)"; five or fewer give
// no grouped series.
QList<AppSeries> appSeries(const QList<DashboardMetrics::AppTime>& apps)
{
    static constexpr Tone palette[] = {Tone::azure, Tone::teal, Tone::violet, Tone::rose,
                                       Tone::clay};
    constexpr qsizetype named = 5;
    QList<AppSeries> series;
    for (qsizetype i = 0; i < std::min(apps.size(), named); ++i)
        series.append({int(i), apps[i].name, {apps[i].id}, palette[i], false});
    if (apps.size() > named) {
        AppSeries other{int(named),
                        QStringLiteral("Outros (%1)").arg(apps.size() - named),
                        {},
                        Tone::moss,
                        true};
        for (qsizetype i = named; i < apps.size(); ++i)
            other.appIDs.insert(apps[i].id);
        series.append(std::move(other));
    }
    return series;
}

// Matches by id rather than by name, so one sum serves both a single application and the grouped
// series. It is 0 when no entry matches.
double share(const AppSeries& series, const QList<DashboardMetrics::AppTime>& times)
{
    double seconds = 0;
    for (const DashboardMetrics::AppTime& time : times)
        if (series.appIDs.contains(time.id))
            seconds += time.seconds;
    return seconds;
}

bool usesMatrix(qreal width)
{
    return width >= matrixMinimumWidth;
}

QString subtitle(bool matrix)
{
    return matrix
               ? QStringLiteral("Tarefa / projeto × aplicativos · duração observada")
               : QStringLiteral("Tarefa / projeto × aplicativos · barras na mesma escala de tempo");
}

QString footnote(bool matrix)
{
    return matrix
               ? QStringLiteral(
                     "Sem atribuição não significa distração. Abra uma linha para ver nomes e durações por app.")
               : QStringLiteral(
                     "Percentuais sobre todo o tempo observado. Sem atribuição não significa distração.");
}

qreal columnWidth(qreal width, qsizetype seriesCount)
{
    // Counting at least one series keeps the division below defined when there are none.
    const qreal n = qreal(std::max<qsizetype>(seriesCount, 1));
    // With 760 points and six series, 500 / 6 − 12 gives about 71; two series in 1200 points would
    // give 488 and are held at 112.
    return std::min(std::max((width - 260) / n - 12, qreal(64)), qreal(112));
}

QString rowPercent(double rowSeconds, double totalSeconds)
{
    // A total under one second counts as one, which avoids dividing by zero. Each row is rounded
    // by itself, so three equal rows read 33% each and add up to 99%.
    return QString::number(qint64(std::round(rowSeconds * 100 / std::max(totalSeconds, 1.0)))) +
           QLatin1Char('%');
}

Columns columns(qreal width, qsizetype seriesCount, bool matrix)
{
    constexpr qreal inset = 8;
    constexpr qreal barTotalWidth = 54;
    constexpr qreal percentWidth = 38;
    Columns c;
    c.chevronX = width - inset - chevronWidth;
    if (matrix) {
        c.totalWidth = totalColumnWidth;
        c.totalX = c.chevronX - itemSpacing - c.totalWidth;
        c.seriesWidth = columnWidth(width, seriesCount);
        // Columns are placed from the total leftwards, and prepending keeps the positions in
        // series order. For 760 points and six series the total starts at 658, the first series at
        // 158, and the names get 138.
        qreal x = c.totalX;
        for (qsizetype i = 0; i < seriesCount; ++i) {
            x -= itemSpacing + c.seriesWidth;
            c.seriesX.prepend(x);
        }
        // The series columns never go below their minimum width, so on a narrow row the names
        // shrink first, down to zero.
        c.namesWidth = std::max<qreal>(x - itemSpacing - c.namesX, 0);
        return c;
    }
    // Without series columns the names end before the total: a width of 400 puts the chevron at
    // 380, the percentage at 330 and the total at 264, leaving 244 for names.
    c.percentX = c.chevronX - itemSpacing - percentWidth;
    c.totalWidth = barTotalWidth;
    c.totalX = c.percentX - itemSpacing - c.totalWidth;
    c.namesWidth = std::max<qreal>(c.totalX - itemSpacing - c.namesX, 0);
    return c;
}

double barScale(const DashboardMetrics& metrics)
{
    // The metrics order context rows by descending seconds, so the first is the longest and no
    // other row's bar outgrows the bar width. The minimum of 1 keeps the scale usable as a
    // divisor.
    return std::max(metrics.contextRows.isEmpty() ? 0.0 : metrics.contextRows.first().seconds, 1.0);
}

QList<BarSegment> barSegments(const DashboardMetrics::ContextRow& row,
                              const QList<AppSeries>& series, qreal barWidth, double scale)
{
    QList<BarSegment> segments;
    qreal x = 0;
    for (qsizetype i = 0; i < series.size(); ++i) {
        const double seconds = share(series[i], row.cells);
        if (!(seconds > 0))
            continue;
        // A series with 1800 seconds on a scale of 3600 takes 100 points of a 200-point bar.
        // Skipped series leave x alone, yet the stored index still counts them, so colours can be
        // looked up by it.
        const qreal width = qreal(seconds) * barWidth / qreal(scale);
        segments.append({int(i), x, width});
        x += width;
    }
    return segments;
}

Listing listing(const QList<DashboardMetrics::ContextRow>& rows, int visibleCount)
{
    Listing result;
    // A negative count lists nothing, and one beyond the rows lists them all. Ten rows with a
    // count of eight leave two hidden.
    result.listed = std::min<qsizetype>(rows.size(), std::max(visibleCount, 0));
    result.hidden = rows.size() - result.listed;
    for (qsizetype i = result.listed; i < rows.size(); ++i)
        result.hiddenSeconds += rows[i].seconds;
    return result;
}

QString hiddenSummary(const Listing& listing)
{
    return CountPhrase::of(listing.hidden, QStringLiteral("outro contexto"),
                           QStringLiteral("outros contextos")) +
           QStringLiteral(" · ") + DashboardTexts::duration(listing.hiddenSeconds);
}

QString rowAccessibleName(const DashboardMetrics::ContextRow& row, const QList<AppSeries>& series)
{
    QStringList parts;
    for (const AppSeries& s : series) {
        const double seconds = share(s, row.cells);
        // Series without time are spoken too, so every row is read with the same series in the
        // same order.
        parts.append(
            s.name + QStringLiteral(": ") +
            (seconds > 0 ? DashboardTexts::duration(seconds) : QStringLiteral("sem registro")));
    }
    return row.taskName + QStringLiteral(", ") + row.projectName + QStringLiteral(". ") +
           parts.join(QStringLiteral("; ")) + QStringLiteral(". Total ") +
           DashboardTexts::duration(row.seconds);
}

QString legendAccessibleName(const AppSeries& series)
{
    if (!series.isOther)
        return series.name;
    return series.name +
           QStringLiteral(" aplicativos, faixa hachurada; nomes e durações nos detalhes");
}

} // namespace DashboardContextMatrix
