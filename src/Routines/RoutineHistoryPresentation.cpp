/*
 * Filters and orders the history's records and words them for display. The one-line detail
 * branches on the record's state and relies on the shared time and duration formatting, so a
 * lateness reads like any other length of time.
 */
#include "Routines/RoutineHistoryPresentation.h"

#include "Model/Common/DateFormatting.h"

#include <algorithm>
#include <cmath>

namespace RoutineHistoryPresentation {

namespace {

QString timeOf(const QDateTime& date, const QTimeZone& timeZone)
{
    return formattedPTBR(date, DateStyle::omitted, TimeStyle::shortened, timeZone);
}

} // namespace

QList<RoutineNotificationRecord> visibleRecords(const RoutineResponseArchive& archive,
                                                const QDateTime& from, const QDateTime& through)
{
    QList<RoutineNotificationRecord> records;
    for (const RoutineNotificationRecord& record : archive.records) {
        if (record.originalScheduledAt >= from && record.originalScheduledAt <= through)
            records.append(record);
    }
    std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
        return a.originalScheduledAt > b.originalScheduledAt;
    });
    return records;
}

QString duration(double seconds)
{
    // Seconds are rounded first and the minutes then cut: 59.6 becomes 60 and gives 1 minute,
    // while 119 also gives 1. Negative lengths become 0.
    const qint64 minutes = std::max<qint64>(0, qint64(std::round(seconds)) / 60);
    if (minutes < 60)
        return QString::number(minutes) + QStringLiteral(" min");
    QString text = QString::number(minutes / 60) + QStringLiteral(" h");
    if (minutes % 60 != 0)
        text += QLatin1Char(' ') + QString::number(minutes % 60) + QStringLiteral(" min");
    return text;
}

QString detail(const RoutineNotificationRecord& record, const QTimeZone& timeZone)
{
    QString text = QStringLiteral("Aviso às ") + timeOf(record.originalScheduledAt, timeZone);
    switch (record.state) {
    case RoutineResponseState::pending:
        // A pending record that was snoozed shows the time it is now due instead of the waiting
        // text.
        if (!record.snoozedAt.isEmpty())
            return text + QStringLiteral(" · adiada para ") +
                   timeOf(record.currentScheduledAt, timeZone);
        return text + QStringLiteral(" · aguardando confirmação");
    case RoutineResponseState::done: {
        // Lateness runs from the original time, not the snoozed one: announced at 07:00, snoozed
        // to 07:10 and done at 07:12 is 12 minutes late. An early completion counts as 0, and a
        // missing completion time shows a dash with 0 minutes.
        const double lateness =
            record.completedAt
                ? std::max<double>(0,
                                   record.originalScheduledAt.msecsTo(*record.completedAt) / 1000.0)
                : 0;
        return text + QStringLiteral(" · feito às ") +
               (record.completedAt ? timeOf(*record.completedAt, timeZone) : QStringLiteral("—")) +
               QStringLiteral(" · atraso ") + duration(lateness);
    }
    case RoutineResponseState::ignored:
        return text + QStringLiteral(" · sem resposta");
    }
    return text;
}

} // namespace RoutineHistoryPresentation
