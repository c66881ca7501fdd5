// The hour of the day an instant falls in, in a zone, for many instants in turn. A zone keeps
// one offset from UTC between two of its transitions, so the offset is looked up once for each
// stretch the instants fall in (the last few are kept) rather than converting each instant.
#pragma once

#include <QDateTime>
#include <QTimeZone>
#include <array>

namespace IssueCommands {

class LocalHours {
public:
    // What `instant.toTimeZone(zone).time().hour()` is.
    int hourOf(const QDateTime& instant, const QTimeZone& zone);

private:
    struct Stretch {
        qint64 from = 0;  // in milliseconds since the epoch, the first included
        qint64 until = 0; // the first excluded
        int offsetSeconds = 0;
    };
    static constexpr size_t keptStretches = 4;

    QTimeZone m_zone;
    bool m_zoneHasTransitions = false;
    std::array<Stretch, keptStretches> m_stretches{};
    size_t m_stretchCount = 0;
    size_t m_nextReplaced = 0;
};

} // namespace IssueCommands
