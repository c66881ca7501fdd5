#include "Model/Common/ClockTimeOnDay.h"

#include <QList>

namespace {

// No zone's offset moves by more than a day, so the transitions that can touch one wall-clock
// time lie within two days of it.
constexpr int transitionWindowDays = 2;

// The start of the skip that holds the wall-clock time, read as UTC; none when the clocks do
// not skip it.
std::optional<QDateTime> skipHolding(const QDateTime& wallClockAsUtc,
                                     const QTimeZone::OffsetDataList& transitions,
                                     const QTimeZone& timeZone)
{
    for (const QTimeZone::OffsetData& change : transitions) {
        const int before = timeZone.offsetFromUtc(change.atUtc.addSecs(-1));
        const QDateTime skipStart = change.atUtc.addSecs(before);
        const QDateTime skipEnd = change.atUtc.addSecs(change.offsetFromUtc);
        if (skipStart <= wallClockAsUtc && wallClockAsUtc < skipEnd)
            return change.atUtc;
    }
    return std::nullopt;
}

} // namespace

std::optional<QDateTime> clockTimeOnDay(QDate day, int hour, int minute, const QTimeZone& timeZone)
{
    const QTime time(hour, minute);
    if (!day.isValid() || !time.isValid() || !timeZone.isValid())
        return std::nullopt;
    // The wall-clock reading taken as if it were UTC; each offset the zone uses around it gives
    // one candidate instant, which is real when the zone has that offset at that instant.
    const QDateTime wallClockAsUtc(day, time, QTimeZone::utc());
    const QTimeZone::OffsetDataList transitions =
        timeZone.transitions(wallClockAsUtc.addDays(-transitionWindowDays),
                             wallClockAsUtc.addDays(transitionWindowDays));
    QList<int> offsets{timeZone.offsetFromUtc(wallClockAsUtc.addDays(-transitionWindowDays))};
    for (const QTimeZone::OffsetData& change : transitions)
        offsets.append(change.offsetFromUtc);
    std::optional<QDateTime> earliest;
    for (const int offset : offsets) {
        const QDateTime candidate = wallClockAsUtc.addSecs(-offset);
        if (timeZone.offsetFromUtc(candidate) == offset && (!earliest || candidate < *earliest))
            earliest = candidate;
    }
    if (!earliest)
        earliest = skipHolding(wallClockAsUtc, transitions, timeZone);
    if (!earliest)
        return std::nullopt;
    return earliest->toTimeZone(timeZone);
}
