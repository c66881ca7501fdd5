/*
 * Turns the date texts of mail into QDateTime values that keep their own UTC offset. A header date
 * is trimmed, loses a trailing comment and is tried against one strict pattern; text that the
 * pattern or the month table does not know goes to the mail format module. Internet date-times are
 * handed straight to the platform reader. An empty optional means no date could be read.
 */
#include "Inbox/MailDates.h"

#include "Platform/Core/InternetDateTime.h"

#include "Integrations/Mail/MailFormatModule.h"
#include "Integrations/Microsoft/BlankTrimmed.h"

#include <QRegularExpression>
#include <QTimeZone>

namespace MailDates {

namespace {

std::optional<QDateTime> dateTime(int year, int month, int day, int hour, int minute, int second,
                                  int offsetSeconds)
{
    // Field ranges are checked here because the pattern checks digit counts alone: "31 Feb" or
    // "25:00:00" gets this far and yields no date.
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid() || offsetSeconds <= -24 * 3600 ||
        offsetSeconds >= 24 * 3600)
        return std::nullopt;
    return QDateTime(date, time, QTimeZone(offsetSeconds));
}

int monthNumber(const QString& abbreviation)
{
    static const QStringList months{"jan", "feb", "mar", "apr", "may", "jun",
                                    "jul", "aug", "sep", "oct", "nov", "dec"};
    // A missing name has index -1 and so gives 0, which the caller takes as "no month"; "Mar" has
    // index 2 and gives 3.
    return int(months.indexOf(abbreviation.toLower())) + 1;
}

} // namespace

std::optional<QDateTime> fromHeader(const QString& text)
{
    static const QRegularExpression comment(QStringLiteral("\\s*\\([^()]*\\)$"));
    static const QRegularExpression pattern(
        QStringLiteral("^(?:(?:mon|tue|wed|thu|fri|sat|sun),\\s*)?(\\d{1,2})\\s+([a-z]{3})\\s+"
                       "(\\d{4})\\s+(\\d{2}):(\\d{2}):(\\d{2})\\s+([+-])(\\d{2})(\\d{2})$"),
        QRegularExpression::CaseInsensitiveOption);
    QString trimmed = spaceAndTabTrimmed(text);
    trimmed.remove(comment);
    if (trimmed.isEmpty())
        return std::nullopt;
    const QRegularExpressionMatch match = pattern.match(trimmed);
    const int month = match.hasMatch() ? monthNumber(match.captured(2)) : 0;
    // Zero covers both a failed match and an unknown month name. A matched date with impossible
    // numbers does not come this way; dateTime() refuses it.
    if (month == 0)
        return MailFormatModule::shared().date(trimmed);
    const int sign = match.captured(7) == u"-" ? -1 : 1;
    // The sign applies to hours and minutes together: "-0330" gives -(3 * 3600 + 30 * 60) = -12600
    // seconds.
    const int offset = sign * (match.captured(8).toInt() * 3600 + match.captured(9).toInt() * 60);
    return dateTime(match.captured(3).toInt(), month, match.captured(1).toInt(),
                    match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt(),
                    offset);
}

std::optional<QDateTime> fromInternetDateTime(const QString& text)
{
    return Platform::InternetDateTime::read(text);
}

} // namespace MailDates
