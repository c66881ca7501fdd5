/*
 * Works out local hours by adding a remembered offset to the instant, and falls back to Qt's full
 * conversion where no stretch can be used. The remembered stretches belong to one zone at a time
 * and are filled in as instants arrive. Calls change this state without locking, so an instance
 * must not be shared between threads unguarded.
 */
#include "Commands/LocalHours.h"

#include <algorithm>
#include <limits>

namespace IssueCommands {

namespace {

constexpr qint64 earliestMsecs = std::numeric_limits<qint64>::min();
constexpr qint64 latestMsecs = std::numeric_limits<qint64>::max();

int hourByConversion(const QDateTime& instant, const QTimeZone& zone)
{
    return instant.toTimeZone(zone).time().hour();
}

} // namespace

int LocalHours::hourOf(const QDateTime& instant, const QTimeZone& zone)
{
    // Staying within half the 64-bit range leaves room for the millisecond and the offset added
    // further down.
    const qint64 msecs = instant.toMSecsSinceEpoch();
    // An invalid instant has no hour; one near the ends of time is left to the conversion.
    if (!instant.isValid() || msecs < earliestMsecs / 2 || msecs > latestMsecs / 2)
        return hourByConversion(instant, zone);
    // Offsets of another zone would give wrong hours, so a change of zone drops them all;
    // alternating between zones on one instance loses the benefit.
    if (zone != m_zone) {
        m_zone = zone;
        m_stretchCount = 0;
        m_zoneHasTransitions = zone.hasTransitions();
        // UTC and the zones named by their offset from it ("UTC+03:00") keep that one offset.
        if (!m_zoneHasTransitions && zone.isValid() && zone.id().startsWith("UTC"))
            m_stretches[m_stretchCount++] = {earliestMsecs, latestMsecs,
                                             zone.offsetFromUtc(instant)};
    }
    // The end is excluded, so an instant exactly on a transition belongs to the stretch that
    // begins there.
    const auto holds = [msecs](const Stretch& stretch) {
        return stretch.from <= msecs && msecs < stretch.until;
    };
    const auto kept = m_stretches.cbegin() + qsizetype(m_stretchCount);
    const auto known = std::find_if(m_stretches.cbegin(), kept, holds);
    const Stretch* stretch = known != kept ? &*known : nullptr;
    if (!stretch) {
        if (!m_zoneHasTransitions)
            return hourByConversion(instant, zone);
        // previousTransition looks strictly before its argument; the extra millisecond lets it
        // find a transition at the instant itself. A side without a transition is left open to the
        // end of the range.
        const QTimeZone::OffsetData before = zone.previousTransition(instant.addMSecs(1));
        const QTimeZone::OffsetData after = zone.nextTransition(instant);
        const Stretch found{before.atUtc.isValid() ? before.atUtc.toMSecsSinceEpoch()
                                                   : earliestMsecs,
                            after.atUtc.isValid() ? after.atUtc.toMSecsSinceEpoch() : latestMsecs,
                            zone.offsetFromUtc(instant)};
        if (!holds(found))
            return hourByConversion(instant, zone);
        // Free slots are filled first, then the kept ones are overwritten in turn.
        Stretch& slot = m_stretchCount < keptStretches
                            ? m_stretches[m_stretchCount++]
                            : m_stretches[m_nextReplaced++ % keptStretches];
        slot = found;
        stretch = &slot;
    }
    constexpr qint64 msecsPerDay = 86'400'000;
    // The remainder is negative before 1970, so a day is added and the remainder taken again: -1
    // ms at offset 0 becomes 86,399,999, which is hour 23.
    const qint64 local = msecs + qint64(stretch->offsetSeconds) * 1000;
    return int((local % msecsPerDay + msecsPerDay) % msecsPerDay / 3'600'000);
}

} // namespace IssueCommands
