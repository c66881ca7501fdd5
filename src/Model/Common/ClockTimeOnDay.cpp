#include "Model/Common/ClockTimeOnDay.h"

#include <QList>

namespace {

// No zone's offset moves by more than a day, so the changes that can touch a wall-clock time of
// the day lie within two days of it.
constexpr int transitionWindowDays = 2;
constexpr qint64 msecsPerSecond = 1000;

} // namespace

ClockTimesOnDay::ClockTimesOnDay(QDate day, const QTimeZone& timeZone)
    : m_day(day), m_timeZone(timeZone), m_valid(day.isValid() && timeZone.isValid())
{
    if (!m_valid)
        return;
    const QDateTime from =
        QDateTime(day, QTime(0, 0), QTimeZone::utc()).addDays(-transitionWindowDays);
    const QDateTime to =
        QDateTime(day, QTime(23, 59), QTimeZone::utc()).addDays(transitionWindowDays);
    m_offsetBefore = timeZone.offsetFromUtc(from.addSecs(-1));
    m_transitions = timeZone.transitions(from, to);
}

int ClockTimesOnDay::offsetAt(qint64 msecsSinceEpoch) const
{
    int offset = m_offsetBefore;
    for (const QTimeZone::OffsetData& change : m_transitions) {
        if (change.atUtc.toMSecsSinceEpoch() > msecsSinceEpoch)
            break;
        offset = change.offsetFromUtc;
    }
    return offset;
}

std::optional<qint64> ClockTimesOnDay::skipHolding(qint64 wallClockAsUtc) const
{
    int before = m_offsetBefore;
    for (const QTimeZone::OffsetData& change : m_transitions) {
        const qint64 at = change.atUtc.toMSecsSinceEpoch();
        const qint64 skipStart = at + before * msecsPerSecond;
        const qint64 skipEnd = at + change.offsetFromUtc * msecsPerSecond;
        if (skipStart <= wallClockAsUtc && wallClockAsUtc < skipEnd)
            return at;
        before = change.offsetFromUtc;
    }
    return std::nullopt;
}

std::optional<QDateTime> ClockTimesOnDay::at(int hour, int minute) const
{
    const QTime time(hour, minute);
    if (!m_valid || !time.isValid())
        return std::nullopt;
    // The wall-clock reading taken as if it were UTC; each offset the zone uses around it gives
    // one candidate instant, which is real when the zone has that offset at that instant.
    const qint64 wallClockAsUtc = QDateTime(m_day, time, QTimeZone::utc()).toMSecsSinceEpoch();
    QList<int> offsets{m_offsetBefore};
    for (const QTimeZone::OffsetData& change : m_transitions)
        offsets.append(change.offsetFromUtc);
    std::optional<qint64> earliest;
    for (const int offset : offsets) {
        const qint64 candidate = wallClockAsUtc - offset * msecsPerSecond;
        if (offsetAt(candidate) == offset && (!earliest || candidate < *earliest))
            earliest = candidate;
    }
    if (!earliest)
        earliest = skipHolding(wallClockAsUtc);
    if (!earliest)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*earliest, m_timeZone);
}

std::optional<QDateTime> clockTimeOnDay(QDate day, int hour, int minute, const QTimeZone& timeZone)
{
    return ClockTimesOnDay(day, timeZone).at(hour, minute);
}
