// Wakes its owner at the next of a set of moments, and only then: the owner hands it the
// moments its display changes at (an edit window closing, a relative time moving on), it arms
// one timer for the earliest still ahead, and `due` fires when that moment comes. The owner
// recomputes and hands the moments again; a wait armed before that is dropped.
#pragma once

#include <QDateTime>
#include <QObject>
#include <vector>

namespace Platform {
class Clock;
class Timers;
} // namespace Platform

class ForumRefreshSchedule final : public QObject {
    Q_OBJECT

public:
    ForumRefreshSchedule(const Platform::Clock& clock, Platform::Timers& timers,
                         QObject* parent = nullptr);

    void setMoments(const std::vector<QDateTime>& moments);
    // The moment the armed wait ends; none when nothing lies ahead.
    const std::optional<QDateTime>& armedFor() const { return m_armedFor; }

signals:
    void due();

private:
    const Platform::Clock& m_clock;
    Platform::Timers& m_timers;
    std::optional<QDateTime> m_armedFor;
    quint64 m_generation = 0;
};
