/*
 * Turns an age in seconds into a text and works out when that text next differs. Both functions
 * rest on the same unit limits, so a limit moved in one has to move in the other.
 */
#include "Forum/ForumRelativeTime.h"

#include <QLocale>

namespace ForumRelativeTime {

namespace {

constexpr qint64 minute = 60;
constexpr qint64 hour = 60 * minute;
constexpr qint64 day = 24 * hour;
constexpr qint64 week = 7 * day;

} // namespace

QString text(const QDateTime& at, const QDateTime& now)
{
    const qint64 elapsed = at.secsTo(now);
    // A moment in the future gives a negative age and lands here too.
    if (elapsed < minute)
        return QStringLiteral("agora");
    if (elapsed < hour)
        return QStringLiteral("há %1 min").arg(elapsed / minute);
    if (elapsed < day)
        return QStringLiteral("há %1 h").arg(elapsed / hour);
    if (elapsed < week) {
        const qint64 days = elapsed / day;
        return days == 1 ? QStringLiteral("há 1 dia") : QStringLiteral("há %1 dias").arg(days);
    }
    return QLocale(QLocale::Portuguese, QLocale::Brazil)
        .toString(at.toLocalTime().date(), QLocale::ShortFormat);
}

std::optional<QDateTime> nextChange(const QDateTime& at, const QDateTime& now)
{
    const qint64 elapsed = std::max<qint64>(0, at.secsTo(now));
    if (elapsed >= week)
        return std::nullopt;
    const qint64 step = elapsed < hour ? minute : elapsed < day ? hour : day;
    // Steps are counted from `at`, not from `now`: at 150 s the step is 60, so (2 + 1) * 60 gives
    // `at` + 180 s, when "há 2 min" becomes "há 3 min".
    return at.addSecs((elapsed / step + 1) * step);
}

} // namespace ForumRelativeTime
