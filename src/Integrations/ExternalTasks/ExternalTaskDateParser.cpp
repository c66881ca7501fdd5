#include "Integrations/ExternalTasks/ExternalTaskDateParser.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace {

// The date and time fields of a match in captures 1 to 6, the fraction in 7 and the zone in 8.
std::optional<QDateTime> dateTimeOf(const QRegularExpressionMatch& match)
{
    if (!match.hasMatch())
        return std::nullopt;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    const QString fraction = (match.captured(7) + QStringLiteral("000")).left(3);
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(),
                     match.captured(6).toInt(), fraction.toInt());
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QString zone = match.captured(8);
    int offsetSeconds = 0;
    if (zone != QLatin1String("Z")) {
        const QString digits = QString(zone.mid(1)).remove(QLatin1Char(':'));
        const int hours = digits.left(2).toInt();
        const int minutes = digits.mid(2).toInt();
        if (hours > 23 || minutes > 59)
            return std::nullopt;
        offsetSeconds =
            (hours * 3600 + minutes * 60) * (zone.startsWith(QLatin1Char('-')) ? -1 : 1);
    }
    return QDateTime(date, time, QTimeZone(offsetSeconds)).toUTC();
}

} // namespace

namespace ExternalTaskDateParser {

std::optional<QDateTime> internetDateTime(const QString& text)
{
    static const QRegularExpression form(QStringLiteral(
        R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})(?:\.(\d+))?(Z|[+-]\d{2}:\d{2})$)"));
    return dateTimeOf(form.match(text));
}

std::optional<QDateTime> parse(const QString& text)
{
    if (auto date = internetDateTime(text))
        return date;
    static const QRegularExpression fixedForm(
        QStringLiteral(R"(^(\d{4})-(\d{2})-(\d{2})T(\d{2}):(\d{2}):(\d{2})\.(\d{3})([+-]\d{4})$)"));
    return dateTimeOf(fixedForm.match(text));
}

} // namespace ExternalTaskDateParser
