/*
 * Reduces the given moments to the earliest one still ahead and keeps one current wait for it. A
 * superseded wait is not cancelled: it still runs out, finds that its generation is no longer the
 * current one and ends without a signal.
 */
#include "Forum/ForumRefreshSchedule.h"

#include "Platform/Async/Timers.h"
#include "Platform/Core/Clock.h"

#include <algorithm>

ForumRefreshSchedule::ForumRefreshSchedule(const Platform::Clock& clock, Platform::Timers& timers,
                                           QObject* parent)
    : QObject(parent), m_clock(clock), m_timers(timers)
{
}

void ForumRefreshSchedule::setMoments(const std::vector<QDateTime>& moments)
{
    const QDateTime now = m_clock.now();
    std::optional<QDateTime> next;
    for (const QDateTime& moment : moments)
        if (moment > now && (!next || moment < *next))
            next = moment;
    // The same next moment keeps the running wait, so recomputing often does not restart it.
    if (next == m_armedFor)
        return;
    m_armedFor = next;
    const quint64 generation = ++m_generation;
    if (!next)
        return;
    const auto wait = std::chrono::milliseconds(std::max<qint64>(0, now.msecsTo(*next)));
    m_timers.after(wait, this, [this, generation] {
        if (generation != m_generation)
            return;
        // Cleared before the signal, so a slot that calls setMoments from `due` starts from an
        // unarmed schedule.
        m_armedFor.reset();
        emit due();
    });
}

#include "moc_ForumRefreshSchedule.cpp"
