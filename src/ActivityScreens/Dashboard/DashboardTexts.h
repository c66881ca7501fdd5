// The dashboard's texts, beside the rules that pick them: durations (whole seconds, the
// fraction dropped), the coverage line, bucket names and axis marks, the trend's summary, the
// status strip's lines and the methodology's fixed paragraphs.
#pragma once

#include "ActivityScreens/Dashboard/DashboardMetrics.h"

#include <QStringList>
#include <QTimeZone>

namespace DashboardTexts {

inline const QString attributed = QStringLiteral("Atribuído");
inline const QString unattributed = QStringLiteral("Sem atribuição");
inline const QString hatchedSuffix = QStringLiteral(", faixa hachurada");

// "1h 5m", "5m 3s" or "3s" of the whole seconds, the fraction dropped.
QString duration(double seconds);

// "Registros locais disponíveis no intervalo", with the overlap left out when there was some.
QString coverageSummary(const DashboardMetrics& metrics);

// An hour bucket as its start with the zone, an en dash and its end; a day as its date.
QString bucketLabel(const DashboardMetrics::Bucket& bucket, bool hourly, const QTimeZone& zone);
// The text under an x mark: "HH:mm" by hour, "dd/MM/yy" by day.
QString axisLabel(const QDateTime& date, bool hourly, const QTimeZone& zone);
// "30 min".
QString minutesLabel(double minutes);
QString trendTitle(bool hourly);
// The largest bucket, the earliest among equals; or that nothing is projected.
QString trendSummary(const DashboardMetrics& metrics, bool hourly, const QTimeZone& zone);

inline const QString chartAccessibleName =
    QStringLiteral("Tempo observado por intervalo, em minutos");
inline const QString emptyTrendTitle = QStringLiteral("Sem atividade disponível");
inline const QString emptyTrendDescription =
    QStringLiteral("Ausência de registro não significa ausência de trabalho.");
inline const QString chartDataTitle = QStringLiteral("Dados do gráfico");
inline const QString closeChartData = QStringLiteral("Fechar dados do gráfico");
inline const QString chartDataLegend =
    QStringLiteral("Durações por intervalo · atribuído + sem atribuição = total");
inline const QString total = QStringLiteral("Total");

inline const QString compositionTitle = QStringLiteral("Onde o tempo ficou");
inline const QString compositionNote =
    QStringLiteral("Atribuição a tarefa ou projeto não equivale a foco.");
inline const QString observed = QStringLiteral("observados");
inline const QString ringName = QStringLiteral("Tempo observado");
// "42%", or "—" without time.
QString percentText(std::optional<int> percent);

QString completedStatus(const DashboardMetrics& metrics);
inline const QString completedHint = QStringLiteral(
    "Ainda concluídas e presentes no app; reaberturas e exclusões alteram a contagem.");
QString currentStatus(const DashboardMetrics& metrics);
inline const QString focusTitle = QStringLiteral("Score de foco: dados insuficientes");
inline const QString focusText = QStringLiteral(
    "Em preparação. Faltam plano versionado, cobertura verificável e episódios contextualizados. Pausas e tempo sem atribuição não comprovam distração.");

inline const QString methodologyTitle = QStringLiteral("Metodologia e limites");
inline const QString closeMethodology = QStringLiteral("Fechar metodologia");
const QStringList& methodologyParagraphs();

} // namespace DashboardTexts
