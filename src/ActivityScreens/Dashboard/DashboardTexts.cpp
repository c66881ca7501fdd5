/*
 * Turns computed metrics into the Portuguese strings the dashboard shows. The functions keep no
 * state between calls and need no particular order; what they print comes from the arguments and
 * fixed wording. Clock times and dates are shown in the zone handed in, whatever zone the instant
 * was stored with. The trend summary is built from the bucket label and the duration text, so a
 * change to either shows there too.
 */
#include "ActivityScreens/Dashboard/DashboardTexts.h"

#include "Model/Common/DateFormatting.h"
#include "Model/Tasks/TaskLogic.h"
#include "Platform/Core/CountPhrase.h"

#include <QLocale>
#include <cmath>

namespace DashboardTexts {

namespace {

// The zone's offset at the instant in the short ISO 8601 form: "Z", "-03" or "+05:30".
QString isoZone(const QDateTime& instant, const QTimeZone& zone)
{
    // The offset is asked for at this instant, so a zone with daylight saving yields different
    // texts in summer and winter.
    const int offset = zone.offsetFromUtc(instant);
    if (offset == 0)
        return QStringLiteral("Z");
    // The sign is written separately, so the divisions below work on a positive number: -12600
    // seconds gives 210 minutes, then 3 and 30, hence "-03:30".
    const int minutes = std::abs(offset) / 60;
    QString text = QString(offset < 0 ? u'-' : u'+') +
                   QStringLiteral("%1").arg(minutes / 60, 2, 10, QLatin1Char('0'));
    if (minutes % 60 != 0)
        text += QStringLiteral(":%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return text;
}

} // namespace

QString duration(double seconds)
{
    // Truncation goes toward zero: 59.9 stays 59 seconds and never rounds up to a full minute.
    return TaskLogic::formatDuration(qint64(std::trunc(seconds)));
}

QString coverageSummary(const DashboardMetrics& metrics)
{
    const QString base = QStringLiteral("Registros locais disponíveis no intervalo");
    // The negated comparison sends NaN to the plain line together with zero and negative values.
    if (!(metrics.overlapSeconds > 0))
        return base;
    return base + QStringLiteral(" · ") + duration(metrics.overlapSeconds) +
           QStringLiteral(" de sobreposição excluídos");
}

QString bucketLabel(const DashboardMetrics::Bucket& bucket, bool hourly, const QTimeZone& zone)
{
    if (!hourly)
        return formattedPTBR(bucket.start, DateStyle::abbreviated, TimeStyle::omitted, zone);
    // The offset follows the start, which tells apart the two hours that read the same when clocks
    // are set back.
    return formattedPTBR(bucket.start, DateStyle::omitted, TimeStyle::shortened, zone) +
           QLatin1Char(' ') + isoZone(bucket.start, zone) + QStringLiteral(" – ") +
           formattedPTBR(bucket.end, DateStyle::omitted, TimeStyle::shortened, zone);
}

QString axisLabel(const QDateTime& date, bool hourly, const QTimeZone& zone)
{
    // The locale is fixed, so the system's language has no effect. The date is converted first
    // because formatting prints the clock fields of the zone it carries.
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toString(date.toTimeZone(zone),
                  hourly ? QStringLiteral("HH:mm") : QStringLiteral("dd/MM/yy"));
}

QString minutesLabel(double minutes)
{
    // Rounds to the nearest minute, halves away from zero: 29.5 gives "30 min", whereas durations
    // drop their fraction.
    return QString::number(qint64(std::llround(minutes))) + QStringLiteral(" min");
}

QString trendTitle(bool hourly)
{
    return hourly ? QStringLiteral("Registro por hora") : QStringLiteral("Registro por dia");
}

QString trendSummary(const DashboardMetrics& metrics, bool hourly, const QTimeZone& zone)
{
    // Points into the metrics' own buckets and stays null when there are none. With 60, 90 and 90
    // seconds the strict comparison keeps the second bucket.
    const DashboardMetrics::Bucket* largest = nullptr;
    for (const DashboardMetrics::Bucket& bucket : metrics.buckets)
        if (!largest || bucket.seconds > largest->seconds)
            largest = &bucket;
    // The null test must come first; no buckets and buckets without time then share one sentence.
    if (!largest || !(largest->seconds > 0))
        return QStringLiteral("Sem projeções para o restante do período.");
    return QStringLiteral("Maior registro: ") + bucketLabel(*largest, hourly, zone) +
           QStringLiteral(" · ") + duration(largest->seconds) + QStringLiteral(". Sem projeções.");
}

QString percentText(std::optional<int> percent)
{
    // A known zero prints "0%"; the dash is kept for an absent value.
    return percent ? QString::number(*percent) + QLatin1Char('%') : QStringLiteral("—");
}

QString completedStatus(const DashboardMetrics& metrics)
{
    return CountPhrase::of(metrics.completedCount, QStringLiteral("concluída no período"),
                           QStringLiteral("concluídas no período"));
}

QString currentStatus(const DashboardMetrics& metrics)
{
    // The count in progress is joined directly because "em andamento" reads the same for one and
    // many; the other two need a singular and a plural.
    return QStringLiteral("Agora: ") +
           CountPhrase::of(metrics.openCount, QStringLiteral("aberta"), QStringLiteral("abertas")) +
           QStringLiteral(" · ") + QString::number(metrics.doingCount) +
           QStringLiteral(" em andamento · ") +
           CountPhrase::of(metrics.blockedCount, QStringLiteral("bloqueada"),
                           QStringLiteral("bloqueadas"));
}

const QStringList& methodologyParagraphs()
{
    // Built on the first call and shared from then on, so the returned reference stays valid for
    // callers that keep it while the program runs.
    static const QStringList paragraphs{
        QStringLiteral(
            "Registros automáticos disponíveis, recortados ao período. Trabalho manual, offline e pausas não são estimados aqui."),
        QStringLiteral(
            "Vincular a uma tarefa ou projeto não comprova foco. Intervalos sobrepostos são excluídos por ambiguidade."),
        QStringLiteral(
            "O histórico fica neste computador, sem exclusão automática por idade. Registros removidos anteriormente podem não estar disponíveis. Sem projeções ou comparação histórica."),
        QStringLiteral(
            "Concluídas no período considera tarefas ainda concluídas e presentes no app. Agora mostra o estoque atual, independente do período selecionado."),
        QStringLiteral(
            "A nota anterior não é apresentada como Score de foco. O novo cálculo aguarda dados verificáveis; nenhuma pontuação é inferida da duração da jornada."),
    };
    return paragraphs;
}

} // namespace DashboardTexts
