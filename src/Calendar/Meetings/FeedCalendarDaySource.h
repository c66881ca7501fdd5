// The calendars the Today timeline and the upcoming planner show: the desktop's calendar, read
// when asked, and the connected Google and Microsoft calendars through the external calendar
// feed. The feed answers later, so each window asked for is read in the background and its
// last snapshot kept; until the first read of a window lands it answers pending, with no events,
// and a snapshot older than two minutes is read again while it is still given. A connection
// change, a local reset or a saved or moved meeting drops every snapshot; each kept read or
// drop, and each change of the desktop calendar's events, tells the readers to ask again. Main
// thread only.
#pragma once

#include "Timeline/IntegrationMarkersLoad.h"

#include <QHash>
#include <QSet>

class EventKitClient;
class ExternalCalendarFeed;
namespace Platform {
class Clock;
}

class FeedCalendarDaySource final : public QObject, public CalendarDaySource {
    Q_OBJECT
public:
    static constexpr qint64 freshSeconds = 120;

    // `apple` is none where the desktop has no calendar.
    FeedCalendarDaySource(ExternalCalendarFeed& feed, EventKitClient* apple,
                          const Platform::Clock& clock, QObject* parent = nullptr);

    bool configuredCalendarReadIsComplete() const override;
    bool showsAppleCalendar() const override;
    QList<AppleTimelineItem> todayEvents(const QDateTime& now) const override;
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

    template <class Read> Snapshot kept(const QString& key, Read read) const;
    void dropAll();

    ExternalCalendarFeed& m_feed;
    EventKitClient* m_apple;
    const Platform::Clock& m_clock;
    // What a read's answer lands in; reads start from the const readers.
    mutable QObject m_reads;
    mutable QHash<QString, Kept> m_kept;
    mutable QSet<QString> m_reading;
    quint64 m_generation = 0;
};
