#include "Platform/Notifications/NotificationTrigger.h"

#include <cmath>

namespace Platform {

namespace {

constexpr double minimumRepeatingSeconds = 60;
// Far enough for a yearly match on 29 February.
constexpr int searchYears = 8;

QDateTime startOfMinute(const QDateTime& date)
{
    const QDateTime local = date.toLocalTime();
    const QTime time = local.time();
    return QDateTime(local.date(), QTime(time.hour(), time.minute()), Qt::LocalTime);
}

bool matches(const std::optional<int>& field, int value)
{
    return !field || *field == value;
}

NotificationError outOfRange(const char* field)
{
    return {QStringLiteral("O campo %1 do horário da notificação está fora do intervalo.")
                .arg(QLatin1String(field))};
}

} // namespace

CalendarMatch CalendarMatch::minuteOf(const QDateTime& date)
{
    const QDateTime local = date.toLocalTime();
    return {local.date().year(), local.date().month(), local.date().day(), local.time().hour(),
            local.time().minute()};
}

NotificationTrigger NotificationTrigger::calendar(const CalendarMatch& match, bool repeats)
{
    NotificationTrigger trigger;
    trigger.m_kind = Kind::Calendar;
    trigger.m_match = match;
    trigger.m_repeats = repeats;
    return trigger;
}

NotificationTrigger NotificationTrigger::timeInterval(double seconds, bool repeats)
{
    NotificationTrigger trigger;
    trigger.m_kind = Kind::TimeInterval;
    trigger.m_seconds = seconds;
    trigger.m_repeats = repeats;
    return trigger;
}

std::optional<NotificationError> NotificationTrigger::validationError() const
{
    if (m_kind == Kind::TimeInterval) {
        if (!std::isfinite(m_seconds) || m_seconds <= 0)
            return NotificationError{
                QStringLiteral("O intervalo da notificação precisa ser maior que zero.")};
        if (m_repeats && m_seconds < minimumRepeatingSeconds)
            return NotificationError{QStringLiteral(
                "O intervalo de uma notificação que se repete precisa ser de pelo menos 60 segundos.")};
        return std::nullopt;
    }
    if (m_match.year && (*m_match.year < 1 || *m_match.year > 9999))
        return outOfRange("ano");
    if (m_match.month && (*m_match.month < 1 || *m_match.month > 12))
        return outOfRange("mês");
    if (m_match.day && (*m_match.day < 1 || *m_match.day > 31))
        return outOfRange("dia");
    if (m_match.hour < 0 || m_match.hour > 23)
        return outOfRange("hora");
    if (m_match.minute < 0 || m_match.minute > 59)
        return outOfRange("minuto");
    return std::nullopt;
}

QDateTime NotificationTrigger::firstFireDate(const QDateTime& addedAt) const
{
    if (m_kind == Kind::TimeInterval)
        return addedAt.addMSecs(qint64(std::llround(m_seconds * 1000)));
    // A one-shot trigger added within its minute fires at once. A repeating one is searched
    // from after the moment it was added: planned again within the minute it matched (a switch
    // or time changed in settings, a start), it was delivered then and waits for its next match.
    const QDateTime minute = startOfMinute(addedAt);
    return calendarMatchFrom(m_repeats ? minute.addSecs(60) : minute);
}

QDateTime NotificationTrigger::fireDateAfter(const QDateTime& fired, const QDateTime& now) const
{
    if (m_kind == Kind::TimeInterval) {
        // Intervals missed while the application was closed are skipped, not caught up.
        const qint64 step = qint64(std::llround(m_seconds * 1000));
        const qint64 behind = std::max<qint64>(0, fired.msecsTo(now));
        return fired.addMSecs((behind / step + 1) * step);
    }
    // Never the minute that just fired, however quickly the next search runs.
    return calendarMatchFrom(std::max(startOfMinute(fired).addSecs(60), startOfMinute(now)));
}

QDateTime NotificationTrigger::calendarMatchFrom(const QDateTime& from) const
{
    QDate first = from.date();
    if (m_match.year && *m_match.year > first.year())
        first = QDate(*m_match.year, 1, 1);
    const QDate last = first.addYears(searchYears);
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (m_match.year && day.year() > *m_match.year)
            break;
        if (!matches(m_match.year, day.year()) || !matches(m_match.month, day.month()) ||
            !matches(m_match.day, day.day()))
            continue;
        // A clock time inside a daylight-saving gap moves to the first time after it.
        const QDateTime candidate(day, QTime(m_match.hour, m_match.minute), Qt::LocalTime);
        if (candidate.isValid() && candidate >= from)
            return candidate;
    }
    return {};
}

} // namespace Platform
