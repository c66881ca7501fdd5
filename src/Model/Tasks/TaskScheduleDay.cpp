#include "Model/Tasks/TaskScheduleDay.h"

#include <QHashFunctions>
#include <limits>

namespace {

bool isAsciiDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool fitsInt(qint64 value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// Noon that the clocks skipped (Khartoum moved them at noon, Apia dropped a whole day) is read
// with the offset in force before the change, as the wall clocks that skipped it would.
std::optional<QDateTime> skippedNoon(QDate day, const QTimeZone& timeZone)
{
    const QDateTime wallClockAsUtc{day, QTime(12, 0), QTimeZone::utc()};
    // No offset is a day away from UTC, so the change lies before this instant.
    const QTimeZone::OffsetData change = timeZone.previousTransition(wallClockAsUtc.addDays(1));
    if (!change.atUtc.isValid())
        return std::nullopt;
    const int offsetBefore = timeZone.offsetFromUtc(change.atUtc.addSecs(-1));
    const QDateTime noon = wallClockAsUtc.addSecs(-offsetBefore).toTimeZone(timeZone);
    if (!noon.isValid())
        return std::nullopt;
    return noon;
}

} // namespace

TaskScheduleDay::TaskScheduleDay(qint64 year, qint64 month, qint64 day)
    : m_year(year), m_month(month), m_day(day)
{
}

TaskScheduleDay::TaskScheduleDay(const QDateTime& date, const QTimeZone& timeZone)
    : TaskScheduleDay(1, 1, 1)
{
    const QDate local = date.toTimeZone(timeZone).date();
    if (!local.isValid())
        return;
    m_year = local.year();
    m_month = local.month();
    m_day = local.day();
}

std::optional<TaskScheduleDay> TaskScheduleDay::fromRaw(QStringView dayKey)
{
    // "YYYY-MM-DD", read in place: a pass over thousands of tasks reads as many keys.
    if (dayKey.size() != 10 || dayKey[4] != u'-' || dayKey[7] != u'-')
        return std::nullopt;
    const auto number = [dayKey](qsizetype from, qsizetype length) -> std::optional<qint64> {
        const QStringView digits = dayKey.sliced(from, length);
        if (!isAsciiDigits(digits))
            return std::nullopt;
        qint64 value = 0;
        for (const QChar c : digits)
            value = value * 10 + (c.unicode() - u'0');
        return value;
    };
    const auto year = number(0, 4), month = number(5, 2), day = number(8, 2);
    if (!year || !month || !day || !isValid(*year, *month, *day))
        return std::nullopt;
    return TaskScheduleDay(*year, *month, *day);
}

QString TaskScheduleDay::rawValue() const
{
    return QString::asprintf("%04lld-%02lld-%02lld", static_cast<long long>(m_year),
                             static_cast<long long>(m_month), static_cast<long long>(m_day));
}

std::optional<QDateTime> TaskScheduleDay::date(const QTimeZone& timeZone) const
{
    if (!fitsInt(m_year) || !fitsInt(m_month) || !fitsInt(m_day))
        return std::nullopt;
    const QDate day{int(m_year), int(m_month), int(m_day)};
    if (!day.isValid())
        return std::nullopt;
    const QDateTime noon{day, QTime(12, 0), timeZone};
    if (!noon.isValid())
        return skippedNoon(day, timeZone);
    return noon;
}

// A month or day out of range would roll over into another date, so the day must exist as
// given; QDate's calendar is the proleptic Gregorian one.
bool TaskScheduleDay::isValid(qint64 year, qint64 month, qint64 day)
{
    if (year < 1 || year > 9999 || !fitsInt(month) || !fitsInt(day))
        return false;
    return QDate::isValid(int(year), int(month), int(day));
}

size_t qHash(const TaskScheduleDay& day, size_t seed)
{
    return qHash(day.rawValue(), seed);
}
