// The rules of the "Contexto do trabalho" section: the application series (the five with most
// time, each in its own tone, and one hatched series for all the others), each series' share
// of a row, the choice between the matrix (760 points or more) and the bars, the column width,
// the bars' common time scale, which rows are listed, and the texts a screen reader hears.
#pragma once

#include "ActivityScreens/Dashboard/DashboardMetrics.h"
#include "DesignSystem/Tokens/AnalyticsColor.h"

#include <QList>
#include <QSet>
#include <QString>

struct AppSeries {
    int id = 0; // 0 to 4 in rank order, 5 for the grouped series
    QString name;
    QSet<QString> appIDs;
    DesignSystem::AnalyticsColor::Tone tone = DesignSystem::AnalyticsColor::Tone::azure;
    bool isOther = false;
};

namespace DashboardContextMatrix {

inline const QString title = QStringLiteral("Contexto do trabalho");
inline const QString emptyText =
    QStringLiteral("Sem registros automáticos disponíveis neste período.");
inline const QString contextHeader = QStringLiteral("Tarefa / projeto");
inline const QString observedTotal = QStringLiteral("Total observado");
inline const QString showMore = QStringLiteral("Mostrar mais");
inline const QString expanded = QStringLiteral("Expandido");
inline const QString collapsed = QStringLiteral("Recolhido");
inline const QString rowHint = QStringLiteral("Mostrar ou ocultar durações por aplicativo");
inline const QString noRecord = QStringLiteral("Sem registro");
inline const QString noShare = QStringLiteral("—");

constexpr qreal matrixMinimumWidth = 760;
constexpr qreal totalColumnWidth = 70;
constexpr qreal chevronWidth = 12;
constexpr qreal itemSpacing = 12;

QList<AppSeries> appSeries(const QList<DashboardMetrics::AppTime>& apps);
// The seconds of the entries the series covers.
double share(const AppSeries& series, const QList<DashboardMetrics::AppTime>& times);

bool usesMatrix(qreal width);
QString subtitle(bool matrix);
QString footnote(bool matrix);
// The width of each series column, 64 to 112 points.
qreal columnWidth(qreal width, qsizetype seriesCount);
// The row's share of all observed time, as "45%".
QString rowPercent(double rowSeconds, double totalSeconds);

// Where a row's parts stand across a row (or the header, or the totals) `width` wide, inset 8
// on both sides: the names take what the columns leave. Matrix: one column per series, then
// the total (70) and the chevron (12); bars: the total (54), the percentage (38), the chevron.
struct Columns {
    qreal namesX = 8;
    qreal namesWidth = 0;
    qreal seriesWidth = 0;
    QList<qreal> seriesX;
    qreal totalX = 0;
    qreal totalWidth = 0;
    qreal percentX = 0;
    qreal chevronX = 0;
};
Columns columns(qreal width, qsizetype seriesCount, bool matrix);

// The common scale of the bars: the seconds of the first row, at least 1.
double barScale(const DashboardMetrics& metrics);
// The stacked bar's segments in a bar `barWidth` wide, in series order, with no gaps; a series
// without time in the row has none.
struct BarSegment {
    int series = 0; // position in the series list
    qreal x = 0;
    qreal width = 0;
};
QList<BarSegment> barSegments(const DashboardMetrics::ContextRow& row,
                              const QList<AppSeries>& series, qreal barWidth, double scale);

// How many rows are listed, and what the hidden ones add up to.
struct Listing {
    qsizetype listed = 0;
    qsizetype hidden = 0;
    double hiddenSeconds = 0;
};
Listing listing(const QList<DashboardMetrics::ContextRow>& rows, int visibleCount);
// "2 outros contextos · 1h 5m".
QString hiddenSummary(const Listing& listing);

// "Revisar contrato, Jurídico. Notas: 1h 5m; Outros (3): sem registro. Total 1h 5m".
QString rowAccessibleName(const DashboardMetrics::ContextRow& row, const QList<AppSeries>& series);
// A legend item's accessible name: the series' name, more for the grouped series.
QString legendAccessibleName(const AppSeries& series);

} // namespace DashboardContextMatrix
