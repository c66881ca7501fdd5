#include "Calendar/Microsoft/MicrosoftGraphDates.h"

#include "Integrations/Microsoft/BlankTrimmed.h"
#include "Platform/Json/JsonForms.h"

#include <QRegularExpression>

using Platform::JsonForms::FractionalSeconds;

namespace MicrosoftGraphDates {

namespace {

// Whether a time part ends with a zone designator.
bool endsWithZone(QStringView time)
{
    static const QRegularExpression offset(QStringLiteral("[+-]\\d{2}:?\\d{2}$"));
    return time.endsWith(QLatin1Char('Z')) || offset.match(time).hasMatch();
}

} // namespace

QString isoText(const QDateTime& instant)
{
    return Platform::JsonForms::iso8601Text(instant);
}

QString secondsText(const QDateTime& instant)
{
    return instant.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss"));
}

std::optional<QDateTime> parseGraphDate(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const QString trimmed = blankTrimmed(*text);
    if (trimmed.isEmpty())
        return std::nullopt;
    if (auto internet = Platform::JsonForms::dateFromIso8601(trimmed, FractionalSeconds::Accepted))
        return internet;
    const qsizetype separator = trimmed.indexOf(QLatin1Char('T'));
    if (separator > 0 && separator + 1 < trimmed.size() &&
        endsWithZone(QStringView(trimmed).mid(separator + 1)))
        return std::nullopt;
    // No zone left: the wall-clock seconds are UTC, the form Graph writes when asked for UTC.
    const QString seconds = trimmed.left(trimmed.indexOf(QLatin1Char('.')));
    return Platform::JsonForms::dateFromIso8601(QString(seconds + QLatin1Char('Z')));
}

std::optional<QDateTime> localDayStart(QStringView text)
{
    static const QRegularExpression dayPattern(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})"));
    const QRegularExpressionMatch match = dayPattern.match(text.left(10));
    if (!match.hasMatch())
        return std::nullopt;
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(),
                    match.captured(3).toInt());
    if (!day.isValid())
        return std::nullopt;
    // The day's first moment, also where midnight falls in a daylight-saving gap.
    return day.startOfDay();
}

} // namespace MicrosoftGraphDates
