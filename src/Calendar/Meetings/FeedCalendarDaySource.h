// The calendars the Today timeline and the upcoming planner show: the desktop's calendar and
// the connected Google and Microsoft calendars through the external calendar feed. Both answer
// later, so each day or range asked for is read in the background and its last answers kept;
// until the first read of a range lands it answers pending, with no events. A feed snapshot
// older than two minutes is read again while it is still given; a change of the desktop
// calendar's events marks its answers stale, to be read again while they are still given, and
// drops every desktop read begun before it. A connection change, a local reset or a saved or
// moved meeting drops every answer; each kept read or drop, and each desktop change, tells the
// readers to ask again. While the last feed read found no connected account and is fresh, a day
// or range not read yet answers at once from it, with no events, instead of waiting for the
// keyring to say so again. Main thread only.
#pragma once

#include "Timeline/IntegrationMarkersLoad.h"

#include <QHash>
#include <QSet>

#include <optional>

class SystemCalendarClient;
class ExternalCalendarFeed;
namespace Platform {
class Clock;
}

class FeedCalendarDaySource final : public QObject, public CalendarDaySource {
    Q_OBJECT
public:
    static constexpr qint64 freshSeconds = 120;

    // `systemCalendar` is none where the desktop has no calendar.
    FeedCalendarDaySource(ExternalCalendarFeed& feed, SystemCalendarClient* systemCalendar,
                          const Platform::Clock& clock, QObject* parent = nullptr);

    bool configuredCalendarReadIsComplete() const override;
    bool showsSystemCalendar() const override;
    QList<SystemCalendarTimelineItem> todayEvents(const QDateTime& now) const override;
    Snapshot todaySnapshot(const QDateTime& now) const override;
    Snapshot snapshot(const QDateTime& from, const QDateTime& to) const override;
    void whenRead(QObject* context, std::function<void()> reread) const override;

signals:
    void readsChanged() const;

private:
    struct Kept {
        Snapshot snapshot;
        QDateTime readAt;
    };

    // The desktop's last answer for a day or a range, and whether it must be read again.
    template <class Answer> struct DesktopKept {
        QHash<QString, Answer> answers;
        QSet<QString> stale;
        QSet<QString> reading;

        // Every answer is to be read again; the reads under way are dropped.
        void markStale()
        {
            stale = QSet<QString>(answers.keyBegin(), answers.keyEnd());
            reading.clear();
        }
    };

    template <class Read> Snapshot kept(const QString& key, Read read) const;
    template <class Answer, class Read>
    std::optional<Answer> desktopKept(DesktopKept<Answer>& kept, const QString& key,
                                      Read read) const;
    void desktopChanged();
    void dropAll();

    ExternalCalendarFeed& m_feed;
    SystemCalendarClient* m_systemCalendar;
    const Platform::Clock& m_clock;
    // What a read's answer lands in; reads start from the const readers.
    mutable QObject m_reads;
    mutable QHash<QString, Kept> m_kept;
    mutable QSet<QString> m_reading;
    // When the last feed read that found no connected account was made; none after one that
    // found some, and after every drop.
    mutable std::optional<QDateTime> m_noAccountReadAt;
    mutable DesktopKept<QList<SystemCalendarTimelineItem>> m_desktopDays;
    mutable DesktopKept<QList<CalendarEventSummary>> m_desktopRanges;
    quint64 m_generation = 0;
    // Raised by every desktop change and drop: a desktop read begun before it is dropped.
    quint64 m_desktopGeneration = 0;
};
